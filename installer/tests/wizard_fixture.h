// What the wizard's tests share: a run of the wizard on a drive table of
// temporary directories, a scripted message box that records each box, the
// state of every form, and the windows' show and hide events in order.
#pragma once

#include "installer/wizard.h"
#include "platform/forms.h"
#include "platform/messagebox.h"
#include "test_drives.h"

#include <QApplication>
#include <QEvent>
#include <QTest>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace testsupport {

// One message box as the program asked for it.
struct ShownBox {
    QString text;
    int style = 0;
    QString title;
    bool operator==(const ShownBox&) const = default;
};

inline char* toString(const ShownBox& box)
{
    return QTest::toString(QStringLiteral("[%1 | %2 | %3]").arg(box.text).arg(box.style).arg(box.title));
}

class WizardFixture : public QObject {
public:
    // Call once, as main() does, before the first run.
    static void setUpApplication() { installer::setUpApplication(); }

    // Starts a run with no form loaded. Drives of `present` are directories
    // (C: holding "OsKelmar"), drives of `empty` have no disk; `current` is
    // the current drive when it is present.
    void start(const QString& present = QStringLiteral("ACD"), const QString& empty = QStringLiteral("B"),
        QChar current = u'C')
    {
        platform::resetProgramForTests();
        drives_ = std::make_unique<TestDrives>(present, empty);
        if (present.contains(u'C'))
            drives_->mkdir(u'C', QStringLiteral("OsKelmar"));
        if (present.contains(current))
            QVERIFY(platform::fileSystem().changeDrive(QString(current) + u':').ok);
        boxes.clear();
        answers.clear();
        windowEvents.clear();
        platform::setMessageBoxScript([this](const QString& text, int style, const QString& title) {
            boxes.append({text, style, title});
            return answers.isEmpty() ? 0 : answers.takeFirst();
        });
        qApp->installEventFilter(this);
        run_.emplace();
    }

    // Ends the run: discards the forms and puts the machine's services back.
    void finish()
    {
        run_.reset();
        qApp->removeEventFilter(this);
        platform::setMessageBoxScript({});
        drives_.reset();
        platform::resetProgramForTests();
    }

    TestDrives& drives() { return *drives_; }

    // Every box shown, in order; each answers with the next of `answers`
    // (0 when none is left).
    QList<ShownBox> boxes;
    QList<int> answers;

    // "show Form8", "hide Form1" ...: the forms' windows coming and going.
    QStringList windowEvents;

    // The loaded forms in number order, each shown or hidden:
    // "Form2 shown, Form8 hidden". Empty when none is loaded.
    QString states() const
    {
        QStringList states;
        for (const auto& [name, slot] : formSlots()) {
            if (slot->isLoaded())
                states << QStringLiteral("%1 %2").arg(QLatin1String(name), slot->isShown() ? u"shown" : u"hidden");
        }
        return states.join(QStringLiteral(", "));
    }

    // The one form shown, made the active window (a key press needs it);
    // nullptr unless exactly one form is shown.
    static platform::Form* activePage()
    {
        platform::Form* page = nullptr;
        for (const auto& [name, slot] : formSlots()) {
            if (slot->isShown()) {
                if (page)
                    return nullptr;
                page = &slot->load();
            }
        }
        if (page && !activate(*page))
            return nullptr;
        return page;
    }

    // Makes a form the active window, as a key press needs.
    static bool activate(QWidget& form)
    {
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }

    // Types a text into the focused control of the active window, Polish
    // letters included.
    static void type(QWidget* control, const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool show = event->type() == QEvent::Show, hide = event->type() == QEvent::Hide;
        if ((show || hide) && !event->spontaneous()) {
            if (auto* form = qobject_cast<platform::Form*>(watched)) {
                QString name = QString::fromLatin1(form->metaObject()->className());
                name = name.mid(name.lastIndexOf(u':') + 1);
                windowEvents << (show ? QStringLiteral("show ") : QStringLiteral("hide ")) + name;
            }
        }
        return false;
    }

private:
    static std::array<std::pair<const char*, platform::FormSlotBase*>, 9> formSlots()
    {
        installer::Forms& f = installer::forms();
        return {{{"Form1", &f.form1}, {"Form2", &f.form2}, {"Form3", &f.form3}, {"Form4", &f.form4},
            {"Form5", &f.form5}, {"Form6", &f.form6}, {"Form7", &f.form7}, {"Form8", &f.form8},
            {"Form9", &f.form9}}};
    }

    std::unique_ptr<TestDrives> drives_;
    std::optional<installer::WizardRun> run_;
};

} // namespace testsupport
