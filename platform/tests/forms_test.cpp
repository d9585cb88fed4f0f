// The form layer: loading on first use, show, hide, unload, enable and
// disable, closing by the frame, ending the program, keys and places.
#include "platform/controls.h"
#include "platform/forms.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using platform::Border;
using platform::CommandButton;
using platform::FormSlot;

namespace {

// What the Load handlers of the sample forms saw.
struct LoadRecord {
    // Counts loads over both slots together, so showing each of two forms for the first time gives
    // 2, and unloading one and using it again adds another.
    int loads = 0;
    bool visibleAtLoad = false;
    QString textAtLoad;
};
// Shared by every SampleForm, whichever slot it belongs to. The count adds up within one test,
// while the other two fields describe the latest load only.
LoadRecord record;
// What the next Load handler does besides recording, once.
std::function<void()> duringNextLoad;

// A form whose constructor and Load handler can be told apart: the text is set in the constructor,
// and FormLoad records what it finds there.
class SampleForm : public platform::Form {
    Q_OBJECT
public:
    SampleForm()
    {
        // The form is the Qt parent of the three controls and deletes them, so these pointers are
        // good only as long as the form itself.
        Text1 = new QLineEdit(QStringLiteral("preset"), this);
        Command1 = new CommandButton(QStringLiteral("&Jeden"), this);
        Command2 = new CommandButton(QStringLiteral("&Dwa"), this);
        // The Enter test looks its target up by these names with findChild, so they have to match
        // the names in its data rows.
        Text1->setObjectName(QStringLiteral("Text1"));
        Command1->setObjectName(QStringLiteral("Command1"));
        Command2->setObjectName(QStringLiteral("Command2"));
        // Left, top, width and height in twips. At 96 dpi a pixel is 15 twips, so the form stands
        // at 91, 100 and measures 446 by 276 pixels.
        setPlace(1365, 1500, 6690, 4140, Border::FixedSingle);
    }
    void FormLoad() override
    {
        ++record.loads;
        record.visibleAtLoad = isVisible();
        record.textAtLoad = Text1->text();
        // The hook is emptied before it runs, so a load that it sets off itself does not run it
        // again. It comes after the recording, because it may unload this very form.
        if (auto extra = std::exchange(duringNextLoad, nullptr))
            extra();
    }
    QLineEdit* Text1;
    CommandButton* Command1;
    CommandButton* Command2;
};

// Two slots of the same form type, enough to check that loading, showing or ending one form has
// the right effect on the other.
struct SampleForms {
    FormSlot<SampleForm> first;
    FormSlot<SampleForm> second;
};

} // namespace

class FormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SampleForms> forms;

    // Typed keys and focus depend on the active window, so the key tests stop here with a failed
    // QVERIFY if the window does not become active in time.
    static bool activate(QWidget& window)
    {
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

private slots:
    void init()
    {
        // QTest calls init before and cleanup after each test function and each data row, so no
        // count, hook or loaded form carries over.
        record = {};
        duringNextLoad = nullptr;
        // A program that has ended shows no forms any more, so that state is cleared before a test
        // gets its new slots.
        platform::resetProgramForTests();
        forms = std::make_unique<SampleForms>();
    }
    void cleanup()
    {
        forms.reset();
        // Forms waiting for deleteLater would otherwise live on into the next test, as no event
        // loop runs here. They are deleted by naming the event type outright.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::resetProgramForTests();
    }

    void readingAControlLoadsTheFormHiddenOnce()
    {
        // Asking isLoaded does not load the form; the arrow operator below is the first use that
        // does.
        QVERIFY(!forms->first.isLoaded());
        QCOMPARE(record.loads, 0);
        QCOMPARE(forms->first->Text1->text(), QStringLiteral("preset"));
        QVERIFY(forms->first.isLoaded());
        QVERIFY(!forms->first.isShown());
        QCOMPARE(record.loads, 1);
        QCOMPARE(record.textAtLoad, QStringLiteral("preset")); // presets before the Load handler
        forms->first->Text1->setText(QStringLiteral("typed"));
        QCOMPARE(record.loads, 1);
        // Using one slot leaves the other alone, even though both hold the same form type.
        QVERIFY(!forms->second.isLoaded());
    }

    void showLoadsFirstThenShowsTheFormActive()
    {
        forms->first.show();
        QCOMPARE(record.loads, 1);
        QVERIFY(!record.visibleAtLoad);
        QVERIFY(forms->first.isShown());
        QVERIFY(!forms->first->isModal());
        QVERIFY(QTest::qWaitForWindowActive(&forms->first.get()));
        // The second form takes the activation away, so the next show has something to prove when
        // the first form becomes active again.
        forms->second.show();
        QVERIFY(QTest::qWaitForWindowActive(&forms->second.get()));
        forms->first.show(); // shown already: to the front again, not loaded again
        QVERIFY(QTest::qWaitForWindowActive(&forms->first.get()));
        // One load for each form; the repeated show of the first added none.
        QCOMPARE(record.loads, 2);
    }

    void hideKeepsTheValues()
    {
        forms->first.show();
        forms->first->Text1->setText(QStringLiteral("typed"));
        forms->first.hide();
        QVERIFY(forms->first.isLoaded());
        QVERIFY(!forms->first.isShown());
        forms->first.show();
        QCOMPARE(forms->first->Text1->text(), QStringLiteral("typed"));
        QCOMPARE(record.loads, 1);
    }

    void unloadDiscardsTheValuesAndTheNextUseLoadsAnew()
    {
        forms->first.show();
        forms->first->Text1->setText(QStringLiteral("typed"));
        forms->first.unload();
        // Has to be checked before the text is read, since the arrow on the next lines loads a new
        // form.
        QVERIFY(!forms->first.isLoaded());
        QVERIFY(!forms->first.isShown());
        QCOMPARE(forms->first->Text1->text(), QStringLiteral("preset"));
        QCOMPARE(record.loads, 2);
    }

    void aFormMayUnloadItselfInItsOwnHandler()
    {
        forms->first.show();
        // A QPointer turns null when the form is destroyed, which lets the test tell an unloaded
        // form from a deleted one.
        QPointer<SampleForm> form = &forms->first.get();
        QString readAfterUnload;
        connect(form->Command1, &QPushButton::clicked, form, [&] {
            forms->first.unload();
            // Goes through the pointer and not the slot, because the slot would load a second form
            // and the test would read that one.
            readAfterUnload = form->Text1->text(); // the handler goes on with its form
        });
        form->Command1->click();
        QCOMPARE(readAfterUnload, QStringLiteral("preset"));
        QVERIFY(!forms->first.isLoaded());
        // Unloading leaves the object alive until its deferred deletion is delivered, which is
        // what keeps the handler's form valid. Only after this line is it gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form.isNull());
    }

    void aFormUnloadedByItsLoadHandlerIsNotShown()
    {
        // Runs inside FormLoad, so the form disappears from its slot while show is still at work
        // on it.
        duringNextLoad = [this] { forms->first.unload(); };
        forms->first.show();
        QVERIFY(!forms->first.isLoaded());
        // The slot no longer knows the form, so the search goes through all top-level windows for
        // one that was left on the screen.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.begin(), windows.end(),
                             [](const QWidget* w) { return qobject_cast<const SampleForm*>(w) && w->isVisible(); }));
    }

    void aDisabledFormTakesNoInput()
    {
        forms->first.show();
        int clicks = 0;
        connect(forms->first->Command1, &QPushButton::clicked, [&] { ++clicks; });
        forms->first.disable();
        QTest::mouseClick(forms->first->Command1, Qt::LeftButton);
        QTest::keyClicks(forms->first->Text1, QStringLiteral("x"));
        QCOMPARE(clicks, 0);
        QCOMPARE(forms->first->Text1->text(), QStringLiteral("preset"));
        // The same click counts once the form is enabled, so the zero above was due to disabling.
        // A total of 1 also shows that the earlier click was not kept and delivered late.
        forms->first.enable();
        QTest::mouseClick(forms->first->Command1, Qt::LeftButton);
        QCOMPARE(clicks, 1);
    }

    // A close by the frame is input too: a disabled form stays loaded and
    // shown with its values, and nothing ends; enabled again, it closes.
    void aDisabledFormIgnoresACloseByItsFrame()
    {
        forms->first.show();
        forms->first->Text1->setText(QStringLiteral("typed"));
        forms->first.disable();
        QVERIFY(!forms->first->close()); // what the close button and Alt+F4 do
        QVERIFY(forms->first.isShown());
        QCOMPARE(forms->first->Text1->text(), QStringLiteral("typed"));
        QCOMPARE(record.loads, 1);
        QVERIFY(!platform::programEnded());
        forms->first.enable();
        QVERIFY(forms->first->close());
        QVERIFY(!forms->first.isLoaded());
        QVERIFY(platform::programEnded());
    }

    void closingByTheFrameUnloadsAndEndsWhenNoFormIsShown_data()
    {
        QTest::addColumn<bool>("otherShown");
        QTest::addColumn<bool>("otherHidden");
        QTest::addColumn<bool>("ends");
        // Only a form that is shown keeps the program going. One that is loaded but hidden does
        // not, so the second row ends just like the first.
        QTest::newRow("last form shown") << false << false << true;
        QTest::newRow("another form hidden") << false << true << true;
        QTest::newRow("another form shown") << true << false << false;
    }
    void closingByTheFrameUnloadsAndEndsWhenNoFormIsShown()
    {
        QFETCH(bool, otherShown);
        QFETCH(bool, otherHidden);
        QFETCH(bool, ends);
        forms->first.show();
        if (otherShown)
            forms->second.show();
        // Loads the second form without showing it.
        if (otherHidden)
            forms->second.get();
        forms->first->close(); // what the close button and Alt+F4 do
        QVERIFY(!forms->first.isLoaded());
        QCOMPARE(platform::programEnded(), ends);
        // Ending discards every form. For the hidden one this gives (false || true) && !true, so
        // not loaded; for the shown one (true || false) && !false, so still loaded.
        QCOMPARE(forms->second.isLoaded(), (otherShown || otherHidden) && !ends);
    }

    void endingTheProgramRunsTheHooksThenDiscardsEveryForm()
    {
        forms->first.show();
        forms->second.get();
        int hookRuns = 0;
        bool formsThereForTheHook = false;
        platform::addEndingHook([&] {
            ++hookRuns;
            // Hooks run while the forms are still loaded, so that they can read values from them.
            formsThereForTheHook = forms->first.isLoaded() && qApp;
        });
        platform::endProgram();
        QVERIFY(platform::programEnded());
        QCOMPARE(hookRuns, 1);
        QVERIFY(formsThereForTheHook);
        QVERIFY(!forms->first.isLoaded());
        QVERIFY(!forms->second.isLoaded());
        // Ending a second time must not run the hook again.
        platform::endProgram();
        QCOMPARE(hookRuns, 1);
        forms->first.show(); // nothing shows after the end
        QVERIFY(!forms->first.isShown());
    }

    void endingTheProgramLeavesTheRunningLoop()
    {
        forms->first.show();
        QEventLoop loop;
        QTimer::singleShot(0, [] { platform::endProgram(); });
        // A guard against hanging: if ending does not leave the loop, it exits with 1 after five
        // seconds and the comparison with 0 fails.
        QTimer::singleShot(5000, &loop, [&] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        QVERIFY(!forms->first.isLoaded());
        platform::resetProgramForTests();
        QEventLoop later; // a later test's loop runs as usual
        QTimer::singleShot(10, &later, [&] { later.exit(7); });
        // The 7 can come only from this test's own timer. A quit left over from the ended program
        // would give another code.
        QCOMPARE(later.exec(), 7);
    }

    void endingWithNoLoopRunningLeavesLaterLoopsAlone()
    {
        // No event loop is running yet, so a quit request kept for later would hit the loop below
        // and spoil its 7.
        platform::endProgram();
        QEventLoop loop;
        QTimer::singleShot(10, &loop, [&] { loop.exit(7); });
        QCOMPARE(loop.exec(), 7);
    }

    void enterPressesTheFocusedButtonOrElseTheDefaultOne_data()
    {
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("default, focus in text") << true << "Text1" << "Command2";
        QTest::newRow("default, focus on the other button") << true << "Command1" << "Command1";
        QTest::newRow("default, focus on it") << true << "Command2" << "Command2";
        // Without a default button, Enter in the text field presses nothing, so the expected
        // string stays empty.
        QTest::newRow("no default, focus in text") << false << "Text1" << "";
        QTest::newRow("no default, focus on a button") << false << "Command1" << "Command1";
    }
    void enterPressesTheFocusedButtonOrElseTheDefaultOne()
    {
        QFETCH(bool, withDefault);
        QFETCH(QString, focus);
        QFETCH(QString, pressed);
        SampleForm& form = forms->first.get();
        form.Command2->setDefault(withDefault);
        // Names are appended, not assigned, so a button pressed twice or both buttons pressed
        // would fail the comparison too.
        QString clicked;
        connect(form.Command1, &QPushButton::clicked, [&] { clicked += QStringLiteral("Command1"); });
        connect(form.Command2, &QPushButton::clicked, [&] { clicked += QStringLiteral("Command2"); });
        forms->first.show();
        QVERIFY(activate(form));
        QWidget* target = form.findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(clicked, pressed);
    }

    void escapeDoesNothing()
    {
        SampleForm& form = forms->first.get();
        form.Command2->setDefault(true);
        int clicks = 0;
        connect(form.Command1, &QPushButton::clicked, [&] { ++clicks; });
        connect(form.Command2, &QPushButton::clicked, [&] { ++clicks; });
        forms->first.show();
        QVERIFY(activate(form));
        // Tried from the text field and from a button, with a default button set, as Escape must
        // neither press a button nor close the form.
        for (QWidget* w : {static_cast<QWidget*>(form.Text1), static_cast<QWidget*>(form.Command1)}) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Escape);
        }
        QVERIFY(forms->first.isShown());
        QCOMPARE(clicks, 0);
        QVERIFY(!platform::programEnded());
    }

    void twipsFollowTheLogicalDpi_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<double>("inches");
        QTest::newRow("a pixel at 96 dpi") << 15 << 15 / 1440.0;
        QTest::newRow("an inch") << 1440 << 1.0;
        QTest::newRow("a form's width") << 6690 << 6690 / 1440.0;
    }
    void twipsFollowTheLogicalDpi()
    {
        QFETCH(int, twips);
        QFETCH(double, inches);
        const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
        QCOMPARE(platform::twipsToPixels(twips), qRound(inches * dpi));
        // All rows are multiples of 15, so at 96 dpi the division is exact: 1, 96 and 446 pixels.
        if (qFuzzyCompare(dpi, 96.0))
            QCOMPARE(platform::twipsToPixels(twips), twips / 15);
    }

    void aFormStandsAtItsPlaceWithItsClientSize_data()
    {
        QTest::addColumn<Border>("border");
        QTest::addColumn<bool>("resizable");
        QTest::newRow("fixed single") << Border::FixedSingle << false;
        QTest::newRow("sizable") << Border::Sizable << true;
    }
    void aFormStandsAtItsPlaceWithItsClientSize()
    {
        QFETCH(Border, border);
        QFETCH(bool, resizable);
        platform::Form form;
        form.setPlace(1365, 1500, 6690, 4140, border);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // pos includes the window frame while size leaves it out, so the place is that of the
        // frame and the measure that of the client area.
        QCOMPARE(form.pos(), platform::twipsRect(1365, 1500, 1, 1).topLeft());
        QCOMPARE(form.size(), platform::twipsRect(0, 0, 6690, 4140).size());
        // A fixed form has equal minimum and maximum sizes; a sizable one leaves a range between
        // them.
        QCOMPARE(form.minimumSize() != form.maximumSize(), resizable);
        const Qt::WindowFlags flags = form.windowFlags();
        QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), resizable);
        QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), resizable);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }
};

// Creates the QApplication that the widgets need. The moc output is included below because the
// Q_OBJECT classes are defined in this source file.
QTEST_MAIN(FormsTest)
#include "forms_test.moc"
