#include "messagebox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

MessageBoxScript& script()
{
    static MessageBoxScript s;
    return s;
}

QMessageBox::Icon iconOf(int style)
{
    // Bits 4 to 7 pick the icon and bits 0 to 3 the buttons: style 20 gives 16 here, Critical, and
    // 4 in MsgBox, Yes and No.
    switch (style & 0xF0) {
    case IconCritical: return QMessageBox::Critical;
    case IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A box that, for a Yes/No question, is answered only by its buttons:
// Escape and a close by its frame leave it up. Other boxes take Escape and
// the frame as their last button.
class Box final : public QMessageBox {
public:
    Box(Icon icon, const QString& title, const QString& text, bool buttonsOnly)
        : QMessageBox(icon, title, text)
        , buttonsOnly_(buttonsOnly)
    {
        setTextFormat(Qt::PlainText); // the text as it stands, never markup
        setWindowModality(Qt::ApplicationModal);
        // The title bar has no close button where the window manager obeys.
        // (Setting the modality resets the flags, so this comes after it.)
        if (buttonsOnly_)
            setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (buttonsOnly_ && event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (buttonsOnly_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool buttonsOnly_;
};

} // namespace

void setMessageBoxScript(MessageBoxScript s)
{
    script() = std::move(s);
}

int MsgBox(const QString& text, int style, const QString& title)
{
    if (script())
        return script()(text, style, title);

    const int buttons = style & 0x0F;
    Box box(iconOf(style), title, text, buttons == StyleYesNo);

    struct Choice { QMessageBox::StandardButton button; int answer; };
    std::vector<Choice> choices;
    switch (buttons) {
    case StyleOkCancel:
        choices = {{QMessageBox::Ok, AnswerOk}, {QMessageBox::Cancel, AnswerCancel}};
        break;
    case StyleYesNo:
        choices = {{QMessageBox::Yes, AnswerYes}, {QMessageBox::No, AnswerNo}};
        break;
    default:
        choices = {{QMessageBox::Ok, AnswerOk}};
        break;
    }
    for (const Choice& c : choices)
        box.addButton(c.button);
    box.setDefaultButton(choices.front().button);
    box.setEscapeButton(choices.back().button);

    box.exec();
    const auto* pressed = box.clickedButton();
    for (const Choice& c : choices) {
        if (pressed == box.button(c.button))
            return c.answer;
    }
    return choices.back().answer;
}

} // namespace platform
