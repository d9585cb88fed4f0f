// The road from the welcome form through steps 1 to 3 and back: the forms
// loaded, hidden and shown after each move, the presets, the source drive
// and the suite drive.
#include "wizard_fixture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace installer;
using testsupport::ShownBox;
using testsupport::WizardFixture;

namespace {

// The buttons a user presses on the road, by form and caption.
QPushButton* button(const QString& press)
{
    // A name is the form, a space and the button's caption with its '&'. A name that is not listed
    // gives null, which press() reports as a failure.
    Forms& f = forms();
    if (press == u"Form1 &Dalej") return f.form1->Command2;
    if (press == u"Form8 &Dalej") return f.form8->Command1;
    if (press == u"Form2 &Dalej") return f.form2->Command2;
    if (press == u"Form2 &Wstecz") return f.form2->Command4;
    if (press == u"Form5 &Wstecz") return f.form5->Command2;
    return nullptr;
}

void press(const QString& name)
{
    // Clicks as a user would, after checking that a user could. A failed check returns from this
    // helper alone: the test is marked as failed, but the caller runs on.
    QPushButton* b = button(name);
    QVERIFY2(b, qPrintable(name));
    // A click sent to a hidden or disabled button would have no effect, and the fault would show
    // up later as a wrong page.
    QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(name));
    // section() drops the first word and keeps the rest, so "Form1 &Dalej" leaves "&Dalej". This
    // ties the name in the test to the caption on the screen.
    QCOMPARE(b->text(), name.section(u' ', 1));
    // Sends real mouse events to the middle of the button, where click() would call it directly.
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

class NavigationTest : public QObject {
    Q_OBJECT

    WizardFixture wizard;

    void walk(const QStringList& presses)
    {
        for (const QString& p : presses)
            press(p);
    }

    // From the start of the program to step 2, with its buttons.
    Form2& walkToStepTwo()
    {
        // The caller must have called wizard.start() before, because the drives have to be set up
        // when the program starts.
        startWizard();
        walk({"Form1 &Dalej", "Form8 &Dalej"});
        return forms().form2.get();
    }

private slots:
    void initTestCase() { WizardFixture::setUpApplication(); }
    void cleanup() { wizard.finish(); }

    void theProgramStartsOnTheWelcomeFormAlone()
    {
        wizard.start();
        // Setting up the fixture loads no form; the welcome form comes with startWizard().
        QCOMPARE(wizard.states(), QString());
        startWizard();
        QCOMPARE(wizard.states(), QStringLiteral("Form1 shown"));
        QVERIFY(wizard.boxes.isEmpty());
    }

    // Entries of the drive table that cannot be read are named in one box at
    // the start, and the wizard goes on with the rest; when no drive can be
    // used, the box says so and the program does not go on.
    void theStartNamesTheDriveTableEntriesThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("table"); // %1 is a directory that is there
        QTest::addColumn<QStringList>("box"); // its paragraphs; none for no box
        QTest::addColumn<bool>("goesOn");
        const QString form = QStringLiteral(" Wpis ma postać litera:=katalog, np. C:=/home/ola/c.");
        const QString one = QStringLiteral("Pominięto wpis zmiennej SETUP_DRIVES, którego nie można odczytać: ");
        const QString many = QStringLiteral("Pominięto wpisy zmiennej SETUP_DRIVES, których nie można odczytać: ");
        const QString none = QStringLiteral(
            "SETUP_DRIVES nie podaje żadnego napędu, którego katalog istnieje. Program zostanie zakończony.");
        QTest::newRow("every entry read") << "A:=%1;C:=/missing" << QStringList {} << true;
        QTest::newRow("garbage beside a drive") << "garbage;C:=%1" << QStringList {one + "\"garbage\"." + form} << true;
        QTest::newRow("three that cannot be read")
            << "A:/x;C:=%1;1:=/tmp;C:=/tmp" << QStringList {many + "\"A:/x\", \"1:=/tmp\", \"C:=/tmp\"." + form} << true;
        QTest::newRow("only separators") << ";;;" << QStringList {none} << false;
        QTest::newRow("only garbage") << "garbage" << QStringList {one + "\"garbage\"." + form, none} << false;
        QTest::newRow("no equals sign") << "A:/x" << QStringList {one + "\"A:/x\"." + form, none} << false;
        QTest::newRow("no directory there") << "A:=/missing;E:=/missing/too" << QStringList {none} << false;
    }
    void theStartNamesTheDriveTableEntriesThatCannotBeRead()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, box);
        QFETCH(bool, goesOn);
        wizard.start();
        const QTemporaryDir there;
        QString warnings;
        QTextStream stream(&warnings);
        platform::setFileSystem(platform::FileSystem::fromTable(table.replace(QStringLiteral("%1"), there.path()), stream));
        QCOMPARE(checkDriveTable(), goesOn);
        QList<ShownBox> expected;
        if (!box.isEmpty())
            expected << ShownBox {box.join(QStringLiteral("\n\n")), 16, QStringLiteral("Setup")};
        QCOMPARE(wizard.boxes, expected);
        QCOMPARE(wizard.states(), QString());
    }

    // Each move, in the order of its two steps, and the forms after it.
    void theRoadThroughThePagesAndBack()
    {
        // One press, the window events it must cause in that order, and the forms loaded
        // afterwards.
        struct Move {
            const char* press;
            QStringList events;
            const char* states;
        };
        // The order of events differs between moves: Form1 shows the next page before it hides,
        // while Form8 hides first. Form1 is gone from the list once it is left, whereas the pages
        // stay loaded and hidden. The last two moves repeat earlier ones with Form5 already
        // loaded.
        const Move road[] = {
            {"Form1 &Dalej", {"show Form8", "hide Form1"}, "Form8 shown"},
            {"Form8 &Dalej", {"hide Form8", "show Form2"}, "Form2 shown, Form8 hidden"},
            {"Form2 &Dalej", {"show Form5", "hide Form2"}, "Form2 hidden, Form5 shown, Form8 hidden"},
            {"Form5 &Wstecz", {"show Form2", "hide Form5"}, "Form2 shown, Form5 hidden, Form8 hidden"},
            {"Form2 &Wstecz", {"hide Form2", "show Form8"}, "Form2 hidden, Form5 hidden, Form8 shown"},
            {"Form8 &Dalej", {"hide Form8", "show Form2"}, "Form2 shown, Form5 hidden, Form8 hidden"},
            {"Form2 &Dalej", {"show Form5", "hide Form2"}, "Form2 hidden, Form5 shown, Form8 hidden"},
        };
        wizard.start();
        startWizard();
        for (const Move& move : road) {
            // Leaves only the events of the coming press to compare.
            wizard.windowEvents.clear();
            press(QString::fromUtf8(move.press));
            QCOMPARE(wizard.windowEvents, move.events);
            QCOMPARE(wizard.states(), QString::fromUtf8(move.states));
        }
        QVERIFY(wizard.boxes.isEmpty());
        // Hiding one form after another must not count as closing the last window and end the
        // program.
        QVERIFY(!platform::programEnded());
    }

    void theNewPageIsTheActiveWindow()
    {
        wizard.start();
        startWizard();
        // The window system activates a window some time after it is shown, so this waits for it
        // instead of asking once.
        QVERIFY(QTest::qWaitForWindowActive(&forms().form1.get()));
        press(QStringLiteral("Form1 &Dalej"));
        QVERIFY(QTest::qWaitForWindowActive(&forms().form8.get()));
        press(QStringLiteral("Form8 &Dalej"));
        QVERIFY(QTest::qWaitForWindowActive(&forms().form2.get()));
        press(QStringLiteral("Form2 &Dalej"));
        QVERIFY(QTest::qWaitForWindowActive(&forms().form5.get()));
        press(QStringLiteral("Form5 &Wstecz"));
        QVERIFY(QTest::qWaitForWindowActive(&forms().form2.get()));
    }

    void stepOnePresetsTheSourceDrive_data()
    {
        // The letters in "present" are the drives there are, those in "empty" the drives without a
        // disk. The first row shows that A: with a disk wins over the current drive C:; the other
        // two end on C:.
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("sourceDrive");
        QTest::newRow("A: holds a disk") << "ACD" << "" << "A:";
        QTest::newRow("A: has no disk") << "CD" << "A" << "C:";
        QTest::newRow("no drive A:") << "CD" << "" << "C:";
    }
    void stepOnePresetsTheSourceDrive()
    {
        QFETCH(QString, present);
        QFETCH(QString, empty);
        QFETCH(QString, sourceDrive);
        wizard.start(present, empty, u'C');
        startWizard();
        press(QStringLiteral("Form1 &Dalej"));
        QCOMPARE(wizard.states(), QStringLiteral("Form8 shown"));
        QCOMPARE(forms().form8->Drive1->drive(), sourceDrive);
        // Trying A: without a disk must not bring up a message.
        QVERIFY(wizard.boxes.isEmpty());
    }

    void stepTwoPresetsTheSuiteDirectoryAndDrive_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QChar>("current");
        QTest::addColumn<QString>("suiteDrive");
        // The current drive is D: in both rows, so the C: expected here can come only from the
        // preset directory.
        QTest::newRow("drive C: there") << "ACD" << QChar(u'D') << "C:";
        // Without C: the preset's drive cannot be selected; the page opens
        // all the same, on the drive its list showed.
        QTest::newRow("no drive C:") << "AD" << QChar(u'D') << "D:";
    }
    void stepTwoPresetsTheSuiteDirectoryAndDrive()
    {
        QFETCH(QString, present);
        QFETCH(QChar, current);
        QFETCH(QString, suiteDrive);
        wizard.start(present, QString(), current);
        startWizard();
        walk({"Form1 &Dalej", "Form8 &Dalej"});
        QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form8 hidden"));
        // The text keeps the preset even where there is no drive C:, so text and drive list may
        // disagree.
        QCOMPARE(forms().form2->Text1->text(), QStringLiteral("C:\\OsKelmar"));
        QCOMPARE(forms().form2->Drive1->drive(), suiteDrive);
        QVERIFY(!forms().form2->Drive1->isVisible());
        QVERIFY(wizard.boxes.isEmpty());
    }

    void thePresetsApplyOncePerRun()
    {
        wizard.start();
        startWizard();
        press(QStringLiteral("Form1 &Dalej"));
        // D: is neither of the drives that step 1 presets, so a preset applied a second time would
        // be noticed.
        QVERIFY(forms().form8->Drive1->setDrive(QStringLiteral("D:")).ok); // the user picks D:
        press(QStringLiteral("Form8 &Dalej"));
        Form2& form2 = forms().form2.get();
        // With everything selected, the first key replaces the preset text instead of adding to
        // it.
        form2.Text1->selectAll();
        QTest::keyClicks(form2.Text1, QStringLiteral("D:\\Biuro"));
        // Leaves both pages and enters them again; the choices must survive, where a repeated
        // preset would bring back C:\OsKelmar.
        walk({"Form2 &Wstecz", "Form8 &Dalej"});
        QCOMPARE(forms().form8->Drive1->drive(), QStringLiteral("D:"));
        QCOMPARE(form2.Text1->text(), QStringLiteral("D:\\Biuro"));
        QCOMPARE(form2.Drive1->drive(), QStringLiteral("D:"));
        // Form2 is also shown again on the way back from step 3, and must keep its values there
        // too.
        walk({"Form2 &Dalej", "Form5 &Wstecz"});
        QCOMPARE(form2.Text1->text(), QStringLiteral("D:\\Biuro"));
        QCOMPARE(form2.Drive1->drive(), QStringLiteral("D:"));
        walk({"Form2 &Wstecz"});
        QCOMPARE(forms().form8->Drive1->drive(), QStringLiteral("D:"));
    }

    // The suite drive follows each change of the text; a text that names no
    // drive that can be selected leaves it on the last good one.
    void theSuiteDriveFollowsTheTypedDirectory_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suiteDrive");
        // The rows start from the preset C:. Where C: is expected again, the typed text either
        // names that drive or names none that can be selected. The directory itself need not
        // exist.
        QTest::newRow("another drive") << "D:\\Biuro\\OsKelmar" << "D:";
        QTest::newRow("small letter") << "d:\\osk" << "D:";
        QTest::newRow("a missing directory") << "C:\\Nie ma" << "C:";
        QTest::newRow("a drive not in the table") << "Q:\\OsKelmar" << "C:";
        QTest::newRow("a drive with no disk") << "B:\\" << "C:";
        QTest::newRow("no drive letter") << "\\OsKelmar" << "C:";
        QTest::newRow("Polish letters") << "D:\\Zażółć gęślą" << "D:";
    }
    void theSuiteDriveFollowsTheTypedDirectory()
    {
        QFETCH(QString, typed);
        QFETCH(QString, suiteDrive);
        wizard.start();
        Form2& form2 = walkToStepTwo();
        QVERIFY(WizardFixture::activate(form2));
        form2.Text1->setFocus();
        form2.Text1->selectAll();
        // QTest::keyClicks sends Latin-1 characters, so letters such as "ż" need the fixture's own
        // way of typing.
        WizardFixture::type(form2.Text1, typed);
        // Shows that the whole text arrived, before the drive derived from it is judged.
        QCOMPARE(form2.Text1->text(), typed);
        QCOMPARE(form2.Drive1->drive(), suiteDrive);
        press(QStringLiteral("Form2 &Dalej")); // no page checks its value
        QCOMPARE(wizard.states(), QStringLiteral("Form2 hidden, Form5 shown, Form8 hidden"));
        QCOMPARE(form2.Text1->text(), typed);
        QVERIFY(wizard.boxes.isEmpty());
    }

    void aPathOnAMissingDriveKeepsTheLastGoodSuiteDrive()
    {
        wizard.start();
        Form2& form2 = walkToStepTwo();
        form2.Text1->selectAll();
        QTest::keyClicks(form2.Text1, QStringLiteral("D:\\Biuro"));
        // Moves the drive away from the preset first. The last check can then tell "keeps the last
        // good drive" from "falls back to C:".
        QCOMPARE(form2.Drive1->drive(), QStringLiteral("D:"));
        form2.Text1->selectAll();
        QTest::keyClicks(form2.Text1, QStringLiteral("Q:\\Biuro"));
        QCOMPARE(form2.Text1->text(), QStringLiteral("Q:\\Biuro"));
        QCOMPARE(form2.Drive1->drive(), QStringLiteral("D:"));
    }

    void anEmptiedTextBoxLeavesTheSuiteDriveAndMovesOn()
    {
        wizard.start();
        Form2& form2 = walkToStepTwo();
        QVERIFY(WizardFixture::activate(form2));
        form2.Text1->setFocus();
        // Puts the cursor at the end without selecting, so that each Backspace takes away a single
        // letter.
        form2.Text1->end(false);
        // "C:\OsKelmar" has 11 letters. The drive list therefore sees each shorter text on the way
        // down to the empty one, and has to stay on C: throughout.
        for (int i = 0; i < 11; ++i)
            QTest::keyClick(form2.Text1, Qt::Key_Backspace);
        QCOMPARE(form2.Text1->text(), QString());
        QCOMPARE(form2.Drive1->drive(), QStringLiteral("C:"));
        press(QStringLiteral("Form2 &Dalej"));
        QCOMPARE(wizard.states(), QStringLiteral("Form2 hidden, Form5 shown, Form8 hidden"));
        press(QStringLiteral("Form5 &Wstecz"));
        // An empty text counts as the user's choice too: coming back does not fill in the preset
        // again.
        QCOMPARE(form2.Text1->text(), QString());
    }

    // Enter on each page, with the focus where the page puts it.
    void enterPressesDalejOnStepTwoOnly_data()
    {
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<QString>("statesAfterEnter");
        // For steps 1 and 3 the expected states are those the road already led to, so Enter must
        // change nothing there.
        QTest::newRow("step 1") << QStringList {"Form1 &Dalej"} << "Form8 shown";
        QTest::newRow("step 2") << QStringList {"Form1 &Dalej", "Form8 &Dalej"}
                                << "Form2 hidden, Form5 shown, Form8 hidden";
        QTest::newRow("step 3") << QStringList {"Form1 &Dalej", "Form8 &Dalej", "Form2 &Dalej"}
                                << "Form2 hidden, Form5 shown, Form8 hidden";
    }
    void enterPressesDalejOnStepTwoOnly()
    {
        QFETCH(QStringList, road);
        QFETCH(QString, statesAfterEnter);
        wizard.start();
        startWizard();
        walk(road);
        QWidget* page = WizardFixture::activePage();
        QVERIFY(page);
        QWidget* focus = page->focusWidget();
        QVERIFY(focus);
        // A button with the focus might take Enter for itself, and the test would no longer show
        // what the page does with the key.
        QVERIFY(!qobject_cast<QPushButton*>(focus)); // each page opens on its first control
        QTest::keyClick(focus, Qt::Key_Return);
        QCOMPARE(wizard.states(), statesAfterEnter);
        QVERIFY(wizard.boxes.isEmpty());
    }

    // Alt with the underlined letter presses the button, as a click does.
    void accessKeysPressTheButtons_data()
    {
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("statesAfter");
        QTest::newRow("welcome Alt+D") << QStringList {} << int(Qt::Key_D) << "Form8 shown";
        QTest::newRow("step 1 Alt+D") << QStringList {"Form1 &Dalej"} << int(Qt::Key_D) << "Form2 shown, Form8 hidden";
        QTest::newRow("step 2 Alt+D") << QStringList {"Form1 &Dalej", "Form8 &Dalej"} << int(Qt::Key_D)
                                      << "Form2 hidden, Form5 shown, Form8 hidden";
        // Form5 is missing from these states because this road has not loaded it yet.
        QTest::newRow("step 2 Alt+W") << QStringList {"Form1 &Dalej", "Form8 &Dalej"} << int(Qt::Key_W)
                                      << "Form2 hidden, Form8 shown";
        QTest::newRow("step 3 Alt+W") << QStringList {"Form1 &Dalej", "Form8 &Dalej", "Form2 &Dalej"} << int(Qt::Key_W)
                                      << "Form2 shown, Form5 hidden, Form8 hidden";
    }
    void accessKeysPressTheButtons()
    {
        QFETCH(QStringList, road);
        QFETCH(int, key);
        QFETCH(QString, statesAfter);
        wizard.start();
        startWizard();
        walk(road);
        QWidget* page = WizardFixture::activePage();
        QVERIFY(page);
        // Goes to the page and not to a button, since an access key has to work wherever the focus
        // is.
        QTest::keyClick(page, Qt::Key(key), Qt::AltModifier);
        // A button pressed by its access key is shown pressed for a moment before it clicks, so
        // the states are polled until they match or the time runs out.
        QTRY_COMPARE(wizard.states(), statesAfter);
    }

    void escapeLeavesEveryPageAsItIs_data()
    {
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<QString>("states");
        // The states are those from before the key, as Escape must neither hide a page nor go
        // back.
        QTest::newRow("welcome") << QStringList {} << "Form1 shown";
        QTest::newRow("step 1") << QStringList {"Form1 &Dalej"} << "Form8 shown";
        QTest::newRow("step 2") << QStringList {"Form1 &Dalej", "Form8 &Dalej"} << "Form2 shown, Form8 hidden";
        QTest::newRow("step 3") << QStringList {"Form1 &Dalej", "Form8 &Dalej", "Form2 &Dalej"}
                                << "Form2 hidden, Form5 shown, Form8 hidden";
    }
    void escapeLeavesEveryPageAsItIs()
    {
        QFETCH(QStringList, road);
        QFETCH(QString, states);
        wizard.start();
        startWizard();
        walk(road);
        QWidget* page = WizardFixture::activePage();
        QVERIFY(page);
        QTest::keyClick(page->focusWidget(), Qt::Key_Escape);
        QTest::qWait(150); // what a key might press arrives this late
        // Compared once, after the wait. Polling would pass at the first look, because the
        // expected states already hold before a late press could change them.
        QCOMPARE(wizard.states(), states);
        QVERIFY(wizard.boxes.isEmpty());
        QVERIFY(!platform::programEnded());
    }

    void stepThreeOffersOnlyTheStandardInstallation()
    {
        wizard.start();
        startWizard();
        walk({"Form1 &Dalej", "Form8 &Dalej", "Form2 &Dalej"});
        Form5& form5 = forms().form5.get();
        QVERIFY(form5.Option1->isChecked());
        QVERIFY(!form5.Option2->isEnabled());
        // A disabled option must ignore the click, so the choice stays with Option1.
        QTest::mouseClick(form5.Option2, Qt::LeftButton);
        QVERIFY(form5.Option1->isChecked());
        QVERIFY(!form5.Option2->isChecked());
        // Leaving the page and entering it again must not change the choice either.
        walk({"Form5 &Wstecz", "Form2 &Dalej"});
        QVERIFY(form5.Option1->isChecked());
    }
};

// Here too the application object exists before the test class and its fixture are built.
QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
