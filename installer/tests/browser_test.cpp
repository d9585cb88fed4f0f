// The suite-directory browser behind "&Przeglądaj" on step 2: its window,
// the drive and directory it opens on, what "OK" writes into step 2, what
// "&Anuluj" and a close by the frame discard, and a drive with no disk.
#include "installer/look.h"
#include "list_user.h"
#include "wizard_fixture.h"

#include <QDir>
#include <QPointer>
#include <QTest>

using namespace installer;
using testsupport::ShownBox;
using testsupport::WizardFixture;

using ControlOf = QWidget* (*)();
Q_DECLARE_METATYPE(ControlOf)

namespace {

Form4& browser()
{
    return forms().form4.get();
}

Form2& stepTwo()
{
    return forms().form2.get();
}

// What the browser shows: drive list, text box and directory list.
QString shown()
{
    Form4& b = browser();
    return QStringList {b.Drive1->drive(), b.Text1->text(), b.Dir1->path()}.join(QStringLiteral(" | "));
}

// Step 2's suite directory and suite drive.
QString suite()
{
    return stepTwo().Text1->text() + QStringLiteral(" | ") + stepTwo().Drive1->drive();
}

void press(QPushButton* button)
{
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class BrowserTest : public QObject {
    Q_OBJECT

    WizardFixture wizard;

    // Drives A:, C: and D: hold disks, B: has none. C: is the current drive,
    // on C:\Programy, not on the suite directory; D:'s current directory is
    // D:\Biuro. Then step 2 is shown with its presets.
    void reachStepTwo()
    {
        wizard.start(QStringLiteral("ACD"), QStringLiteral("B"), u'C');
        auto& d = wizard.drives();
        for (const char* dir : {"OsKelmar/Szablony", "OsKelmar/Dane", "Programy"})
            d.mkdir(u'C', QString::fromUtf8(dir));
        for (const char* dir : {"Biuro/Dokumenty", "Zażółć gęślą"})
            d.mkdir(u'D', QString::fromUtf8(dir));
        QVERIFY(platform::fileSystem().changeDirectory(QStringLiteral("C:\\Programy")));
        QVERIFY(platform::fileSystem().changeDirectory(QStringLiteral("D:\\Biuro")));
        startWizard();
        forms().form1->Command2->click();
        forms().form8->Command1->click();
        QCOMPARE(suite(), QStringLiteral("C:\\OsKelmar | C:"));
    }

    // Opens the named entries of the directory list one after another.
    static void open(const QStringList& entries)
    {
        for (const QString& name : entries) {
            QTreeWidgetItem* entry = testsupport::entryNamed(*browser().Dir1, name);
            QVERIFY2(entry, qPrintable(name));
            testsupport::doubleClick(*browser().Dir1, entry);
        }
    }

private slots:
    void initTestCase() { WizardFixture::setUpApplication(); }
    void cleanup() { wizard.finish(); }

    void theWindowHasItsCaptionPlaceAndLook()
    {
        reachStepTwo();
        press(stepTwo().Command1);
        Form4& b = browser();
        QCOMPARE(b.windowTitle(), QStringLiteral("Przeglądaj - Wybór ścieżki OsKelmar 97"));
        const QRect pixels = platform::twipsRect(2505, 1845, 4515, 3750);
        QCOMPARE(b.pos(), pixels.topLeft());
        QCOMPARE(b.minimumSize(), pixels.size());
        QCOMPARE(b.maximumSize(), pixels.size());
        QVERIFY(!(b.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(b.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(b.windowIcon().pixmap(32).toImage(), windowIcon().pixmap(32).toImage());
        QVERIFY(!b.isModal());
    }

    void eachControlHasItsCaptionAndPlace_data()
    {
        QTest::addColumn<ControlOf>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place"); // in twips
        auto row = [](const char* name, ControlOf control, const QString& caption, QRect place) {
            QTest::newRow(name) << control << caption << place;
        };
        row("Text1", [] { return static_cast<QWidget*>(browser().Text1); }, "", {120, 120, 3015, 375});
        row("Drive1", [] { return static_cast<QWidget*>(browser().Drive1); }, "", {120, 3240, 3015, 315});
        row("Dir1", [] { return static_cast<QWidget*>(browser().Dir1); }, "", {120, 600, 3015, 2505});
        row("Command1", [] { return static_cast<QWidget*>(browser().Command1); }, "OK", {3360, 2760, 975, 375});
        row("Command2", [] { return static_cast<QWidget*>(browser().Command2); }, "&Anuluj", {3360, 3240, 975, 375});
    }
    void eachControlHasItsCaptionAndPlace()
    {
        QFETCH(ControlOf, control);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        reachStepTwo();
        press(stepTwo().Command1);
        QWidget* c = control();
        if (auto* b = qobject_cast<QPushButton*>(c))
            QCOMPARE(b->text(), caption);
        QCOMPARE(c->geometry(), platform::twipsRect(place.left(), place.top(), place.width(), place.height()));
        QCOMPARE(c->font(), QApplication::font());
    }

    void okIsTheOnlyDefaultButtonAndTabFollowsTheTable()
    {
        reachStepTwo();
        press(stepTwo().Command1);
        Form4& b = browser();
        QVERIFY(b.Command1->isDefault());
        QVERIFY(!b.Command2->isDefault());
        QVERIFY(WizardFixture::activate(b));
        QList<QWidget*> walked {b.focusWidget()}; // it opens on the text box
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(b.focusWidget(), Qt::Key_Tab);
            walked << b.focusWidget();
        }
        QCOMPARE(walked, (QList<QWidget*> {b.Text1, b.Drive1, b.Dir1, b.Command1, b.Command2, b.Text1}));
    }

    void theFirstBrowseOpensOnTheCurrentDirectoryAndDisablesStepTwo()
    {
        reachStepTwo();
        wizard.windowEvents.clear();
        press(stepTwo().Command1);
        QCOMPARE(wizard.windowEvents, QStringList {"show Form4"});
        QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form4 shown, Form8 hidden"));
        QCOMPARE(shown(), QStringLiteral("C: | C:\\Programy | C:\\Programy"));
        QVERIFY(QTest::qWaitForWindowActive(&browser()));
        QVERIFY(!stepTwo().isEnabled());
        // Step 2 takes no input while the browser is open.
        QTest::mouseClick(stepTwo().Command2, Qt::LeftButton);
        QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form4 shown, Form8 hidden"));
        QCOMPARE(suite(), QStringLiteral("C:\\OsKelmar | C:"));
        QVERIFY(wizard.boxes.isEmpty());
    }

    // While the browser is open, step 2 takes no close by its frame either:
    // "&Anuluj" comes back to the same step 2, with what the user typed and
    // without a second Load.
    void stepTwoIgnoresACloseByItsFrameWhileTheBrowserIsOpen()
    {
        reachStepTwo();
        const QPointer<Form2> step2 = &stepTwo();
        QVERIFY(WizardFixture::activate(*step2));
        step2->Text1->selectAll();
        WizardFixture::type(step2->Text1, QStringLiteral("D:\\Biuro\\Zażółć"));
        QTest::keyClick(step2, Qt::Key_P, Qt::AltModifier); // "&Przeglądaj"
        QTRY_VERIFY(forms().form4.isShown());
        wizard.windowEvents.clear();

        QVERIFY(!step2->close()); // what its close button and Alt+F4 do
        QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form4 shown, Form8 hidden"));
        QVERIFY(!step2->isEnabled());

        QVERIFY(WizardFixture::activate(browser()));
        QTest::keyClick(&browser(), Qt::Key_A, Qt::AltModifier); // "&Anuluj"
        QTRY_COMPARE(wizard.states(), QStringLiteral("Form2 shown, Form8 hidden"));
        QCOMPARE(wizard.windowEvents, QStringList {"hide Form4"});
        QVERIFY(step2);
        QCOMPARE(suite(), QStringLiteral("D:\\Biuro\\Zażółć | D:"));
        QVERIFY(stepTwo().isEnabled());
        QVERIFY(!platform::programEnded());
    }

    // Another drive: its current directory, not where the list was before.
    void pickingADriveOpensItsCurrentDirectory()
    {
        reachStepTwo();
        press(stepTwo().Command1);
        Form4& b = browser();
        testsupport::pick(*b.Drive1, QStringLiteral("D:"));
        QCOMPARE(shown(), QStringLiteral("D: | D:\\Biuro | D:\\Biuro"));
        open({"D:\\"});
        QCOMPARE(shown(), QStringLiteral("D: | D:\\ | D:\\"));
        testsupport::pick(*b.Drive1, QStringLiteral("C:"));
        QCOMPARE(shown(), QStringLiteral("C: | C:\\Programy | C:\\Programy"));
        testsupport::pick(*b.Drive1, QStringLiteral("A:"));
        QCOMPARE(shown(), QStringLiteral("A: | A:\\ | A:\\"));
        QVERIFY(wizard.boxes.isEmpty());
    }

    void openingAnEntryShowsItsPathHighlightingDoesNot()
    {
        reachStepTwo();
        press(stepTwo().Command1);
        Form4& b = browser();
        open({"C:\\", "OsKelmar"});
        QCOMPARE(shown(), QStringLiteral("C: | C:\\OsKelmar | C:\\OsKelmar"));
        testsupport::click(*b.Dir1, testsupport::entryNamed(*b.Dir1, QStringLiteral("Szablony")));
        QCOMPARE(b.Dir1->currentItem()->text(0), QStringLiteral("Szablony"));
        QCOMPARE(shown(), QStringLiteral("C: | C:\\OsKelmar | C:\\OsKelmar"));
        open({"Szablony"});
        QCOMPARE(shown(), QStringLiteral("C: | C:\\OsKelmar\\Szablony | C:\\OsKelmar\\Szablony"));
        open({"OsKelmar"}); // an ancestor
        QCOMPARE(shown(), QStringLiteral("C: | C:\\OsKelmar | C:\\OsKelmar"));
    }

    // "OK" writes the path as it stands, then the browser's drive; the
    // browser stays open behind step 2, which is enabled and active.
    void okWritesThePathCharacterForCharacter_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("suiteAfter");
        QTest::newRow("a root keeps its backslash") << "D:" << QStringList {"D:\\"} << "D:\\ | D:";
        QTest::newRow("case as on disk") << "D:" << QStringList {"Dokumenty"} << "D:\\Biuro\\Dokumenty | D:";
        QTest::newRow("Polish letters and a blank") << "D:" << QStringList {"D:\\", "Zażółć gęślą"}
                                                    << "D:\\Zażółć gęślą | D:";
        QTest::newRow("the suite directory itself") << "C:" << QStringList {"C:\\", "OsKelmar"} << "C:\\OsKelmar | C:";
    }
    void okWritesThePathCharacterForCharacter()
    {
        QFETCH(QString, drive);
        QFETCH(QStringList, entries);
        QFETCH(QString, suiteAfter);
        reachStepTwo();
        press(stepTwo().Command1);
        testsupport::pick(*browser().Drive1, drive);
        open(entries);
        wizard.windowEvents.clear();
        press(browser().Command1);
        QCOMPARE(suite(), suiteAfter);
        QVERIFY(stepTwo().isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(&stepTwo()));
        QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form4 shown, Form8 hidden"));
        QCOMPARE(wizard.windowEvents, QStringList());
        QCOMPARE(shown().section(QStringLiteral(" | "), 1, 1), suiteAfter.section(QStringLiteral(" | "), 0, 0));
        // Step 2 moves on with it.
        press(stepTwo().Command2);
        QCOMPARE(wizard.states(), QStringLiteral("Form2 hidden, Form4 shown, Form5 shown, Form8 hidden"));
        QVERIFY(wizard.boxes.isEmpty());
    }

    // The typed B:\ named a drive with no disk, so the suite drive stayed
    // C:. With a disk in B: the browser opens B:\; "OK" leaves the text as
    // it was, so step 2's own tracking does not run, and the suite drive
    // still becomes B:.
    void okSetsTheSuiteDriveWhenTheTextNamesNone()
    {
        reachStepTwo();
        stepTwo().Text1->setText(QStringLiteral("B:\\"));
        QCOMPARE(suite(), QStringLiteral("B:\\ | C:"));
        QVERIFY(QDir().mkpath(wizard.drives().root(u'B'))); // a disk goes in
        press(stepTwo().Command1);
        testsupport::pick(*browser().Drive1, QStringLiteral("B:"));
        QCOMPARE(shown(), QStringLiteral("B: | B:\\ | B:\\"));
        press(browser().Command1);
        QCOMPARE(suite(), QStringLiteral("B:\\ | B:"));
    }

    // After "OK" the browser is only shown again, as it was left, also from
    // step 3; a change of the drive's current directory is not read.
    void afterOkTheBrowserIsShownAgainAsLeft()
    {
        reachStepTwo();
        press(stepTwo().Command1);
        open({"C:\\", "OsKelmar", "Dane"});
        press(browser().Command1);
        QVERIFY(platform::fileSystem().changeDirectory(QStringLiteral("C:\\OsKelmar\\Szablony")));

        wizard.windowEvents.clear();
        press(stepTwo().Command1);
        QCOMPARE(wizard.windowEvents, QStringList());
        QCOMPARE(shown(), QStringLiteral("C: | C:\\OsKelmar\\Dane | C:\\OsKelmar\\Dane"));
        QVERIFY(QTest::qWaitForWindowActive(&browser()));
        QVERIFY(!stepTwo().isEnabled());

        // On to step 3 with the browser open; its "OK" brings step 2 back.
        press(browser().Command1);
        press(stepTwo().Command2);
        open({"OsKelmar", "Szablony"});
        press(browser().Command1);
        QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form4 shown, Form5 shown, Form8 hidden"));
        QCOMPARE(suite(), QStringLiteral("C:\\OsKelmar\\Szablony | C:"));
        QVERIFY(QTest::qWaitForWindowActive(&stepTwo()));
    }

    // "&Anuluj", and a close by the window frame, discard the browser and
    // write nothing; step 2 is enabled and shown, and the next browse
    // starts afresh on the current directory.
    void cancellingDiscardsTheBrowser_data()
    {
        QTest::addColumn<bool>("byFrame");
        QTest::addColumn<bool>("fromStepThree");
        QTest::addColumn<QString>("statesAfter");
        const QString onStepTwo = QStringLiteral("Form2 shown, Form8 hidden");
        const QString fromStepThree = QStringLiteral("Form2 shown, Form5 shown, Form8 hidden");
        QTest::newRow("&Anuluj") << false << false << onStepTwo;
        QTest::newRow("the frame") << true << false << onStepTwo;
        QTest::newRow("&Anuluj from step 3") << false << true << fromStepThree;
        QTest::newRow("the frame from step 3") << true << true << fromStepThree;
    }
    void cancellingDiscardsTheBrowser()
    {
        QFETCH(bool, byFrame);
        QFETCH(bool, fromStepThree);
        QFETCH(QString, statesAfter);
        reachStepTwo();
        press(stepTwo().Command1);
        if (fromStepThree) {
            press(browser().Command1); // "OK" on C:\Programy
            press(stepTwo().Command2);
        }
        const QString suiteBefore = suite();
        testsupport::pick(*browser().Drive1, QStringLiteral("D:"));
        open({"Dokumenty"});

        if (byFrame)
            browser().close();
        else
            press(browser().Command2);
        QCOMPARE(wizard.states(), statesAfter);
        QCOMPARE(suite(), suiteBefore);
        QVERIFY(stepTwo().isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(&stepTwo()));
        QVERIFY(!platform::programEnded());

        press(stepTwo().Command1);
        QCOMPARE(shown(), QStringLiteral("C: | C:\\Programy | C:\\Programy"));
    }

    // Enter presses "OK" unless the focus is on "&Anuluj", also with an
    // entry of the directory list only highlighted: "OK" then writes the
    // open directory. Space opens the highlighted entry; Escape presses
    // nothing.
    void enterAndEscape_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("Enter in the text box") << "Text1" << int(Qt::Key_Return) << "OK";
        QTest::newRow("Enter in the drive list") << "Drive1" << int(Qt::Key_Return) << "OK";
        QTest::newRow("Enter on the open directory") << "Dir1" << int(Qt::Key_Return) << "OK";
        QTest::newRow("keypad Enter on OK") << "Command1" << int(Qt::Key_Enter) << "OK";
        QTest::newRow("Enter on &Anuluj") << "Command2" << int(Qt::Key_Return) << "&Anuluj";
        QTest::newRow("Enter on a highlighted entry") << "Dir1 Dane" << int(Qt::Key_Return) << "OK";
        QTest::newRow("keypad Enter on a highlighted entry") << "Dir1 Dane" << int(Qt::Key_Enter) << "OK";
        QTest::newRow("Space on a highlighted entry") << "Dir1 Dane" << int(Qt::Key_Space) << "opened";
        QTest::newRow("Escape in the text box") << "Text1" << int(Qt::Key_Escape) << "nothing";
        QTest::newRow("Escape in the directory list") << "Dir1" << int(Qt::Key_Escape) << "nothing";
        QTest::newRow("Escape on &Anuluj") << "Command2" << int(Qt::Key_Escape) << "nothing";
    }
    void enterAndEscape()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, outcome);
        reachStepTwo();
        stepTwo().Text1->setText(QStringLiteral("D:\\Biuro"));
        press(stepTwo().Command1);
        Form4& b = browser();
        open({"C:\\", "OsKelmar"});
        QVERIFY(WizardFixture::activate(b));
        const QList<std::pair<QString, QWidget*>> controls {
            {"Text1", b.Text1}, {"Drive1", b.Drive1}, {"Dir1", b.Dir1}, {"Command1", b.Command1}, {"Command2", b.Command2}};
        QWidget* target = nullptr;
        for (const auto& [name, control] : controls) {
            if (name == focus.section(u' ', 0, 0))
                target = control;
        }
        QVERIFY(target);
        target->setFocus();
        if (focus == u"Dir1 Dane")
            b.Dir1->setCurrentItem(testsupport::entryNamed(*b.Dir1, QStringLiteral("Dane")));

        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTest::qWait(150); // what a key might press arrives this late
        if (outcome == u"OK") {
            QCOMPARE(suite(), QStringLiteral("C:\\OsKelmar | C:"));
            QVERIFY(stepTwo().isEnabled());
            QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form4 shown, Form8 hidden"));
        } else if (outcome == u"&Anuluj") {
            QCOMPARE(suite(), QStringLiteral("D:\\Biuro | D:"));
            QVERIFY(stepTwo().isEnabled());
            QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form8 hidden"));
        } else {
            const QString path = outcome == u"opened" ? QStringLiteral("C:\\OsKelmar\\Dane") : QStringLiteral("C:\\OsKelmar");
            QCOMPARE(shown(), QStringLiteral("C: | %1 | %1").arg(path));
            QCOMPARE(suite(), QStringLiteral("D:\\Biuro | D:"));
            QVERIFY(!stepTwo().isEnabled());
            QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form4 shown, Form8 hidden"));
        }
    }

    void accessKeyAltAPressesAnuluj()
    {
        reachStepTwo();
        press(stepTwo().Command1);
        QVERIFY(WizardFixture::activate(browser()));
        QTest::keyClick(&browser(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(wizard.states(), QStringLiteral("Form2 shown, Form8 hidden"));
    }

    // The text box shows the path and takes the focus, but no typing.
    void theTextBoxTakesNoTyping()
    {
        reachStepTwo();
        press(stepTwo().Command1);
        Form4& b = browser();
        QVERIFY(WizardFixture::activate(b));
        QCOMPARE(b.focusWidget(), b.Text1);
        b.Text1->end(false);
        WizardFixture::type(b.Text1, QStringLiteral("\\Zażółć"));
        QTest::keyClick(b.Text1, Qt::Key_Backspace);
        b.Text1->selectAll();
        QTest::keyClick(b.Text1, Qt::Key_Delete);
        QTest::keyClick(b.Text1, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(b.Text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(b.Text1->text(), QStringLiteral("C:\\Programy"));
        QCOMPARE(b.Dir1->path(), QStringLiteral("C:\\Programy"));
    }

    // Started outside every drive, the wizard starts on a drive that can be
    // selected: C:, else the first in letter order whose directory is there.
    // The first browse then opens on its root without a message, and "OK"
    // writes that root.
    void theFirstBrowseOpensOnADriveThatCanBeSelected_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("drive");
        QTest::newRow("A: missing, E: there") << "E" << "A" << "E:";
        QTest::newRow("A: and C: missing, D: and E: there") << "DE" << "AC" << "D:";
        QTest::newRow("A: and C: there") << "AC" << "" << "C:";
    }
    void theFirstBrowseOpensOnADriveThatCanBeSelected()
    {
        QFETCH(QString, present);
        QFETCH(QString, empty);
        QFETCH(QString, drive);
        wizard.start(present, empty, u'?'); // the test runs outside every drive
        startWizard();
        press(forms().form1->Command2);
        press(forms().form8->Command1);
        press(stepTwo().Command1);
        QCOMPARE(wizard.boxes, QList<ShownBox> {});
        const QString root = drive + u'\\';
        QCOMPARE(shown(), QStringList({drive, root, root}).join(QStringLiteral(" | ")));
        press(browser().Command1);
        QCOMPARE(suite(), root + QStringLiteral(" | ") + drive);
    }

    // A drive with no disk: one critical box, and the drive list goes back
    // to the drive it had; the directory list and the text box stay.
    void aDriveWithNoDiskIsReportedAndTheListGoesBack_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::newRow("no disk in B:") << "B:";
        QTest::newRow("D:'s disk taken out") << "D:";
    }
    void aDriveWithNoDiskIsReportedAndTheListGoesBack()
    {
        QFETCH(QString, drive);
        reachStepTwo();
        press(stepTwo().Command1);
        Form4& b = browser();
        open({"C:\\", "OsKelmar", "Szablony"});
        if (drive == u"D:")
            QVERIFY(QDir(wizard.drives().root(u'D')).removeRecursively());
        testsupport::pick(*b.Drive1, drive);
        const ShownBox notReady {QStringLiteral("Napęd %1 nie jest gotowy.").arg(drive), 16, QStringLiteral("Setup")};
        QCOMPARE(wizard.boxes, QList<ShownBox> {notReady});
        QCOMPARE(shown(), QStringLiteral("C: | C:\\OsKelmar\\Szablony | C:\\OsKelmar\\Szablony"));
        QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form4 shown, Form8 hidden"));

        // The browser goes on as before.
        testsupport::pick(*b.Drive1, QStringLiteral("A:"));
        QCOMPARE(shown(), QStringLiteral("A: | A:\\ | A:\\"));
        press(b.Command1);
        QCOMPARE(suite(), QStringLiteral("A:\\ | A:"));
        QCOMPARE(wizard.boxes.size(), 1);
    }
};

QTEST_MAIN(BrowserTest)
#include "browser_test.moc"
