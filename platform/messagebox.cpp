/*
 * Shows a message box and turns the button pressed into a number, unless a script is set, which
 * then answers in its place. One list of button and answer pairs drives both the buttons shown and
 * the translation back.
 */
#include "messagebox.h"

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

} // namespace

void setMessageBoxScript(MessageBoxScript s)
{
    script() = std::move(s);
}

int MsgBox(const QString& text, int style, const QString& title)
{
    if (script())
        return script()(text, style, title);

    QMessageBox box(iconOf(style), title, text);
    box.setTextFormat(Qt::PlainText); // the text as it stands, never markup
    box.setWindowModality(Qt::ApplicationModal);

    struct Choice { QMessageBox::StandardButton button; int answer; };
    std::vector<Choice> choices;
    switch (style & 0x0F) {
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
    // With OK alone, front and back are the same entry, so Escape answers 1 as well.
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
