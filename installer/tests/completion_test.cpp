// The completion form: its look, the check box's captions after each click,
// and "&Dalej" both ways.
#include "installer/look.h"
#include "recordingprinter.h"
#include "wizard_fixture.h"

#include <QTest>

#include <optional>

using namespace installer;
using testing_support::ScopedRecordingPrinter;
using testsupport::WizardFixture;

namespace {

// Adjacent literals join into one string, and the long run of blanks before UWAGA belongs to it.
// formOpensWithTheBoxSet compares it character by character and pins its length at 260. The "&" in
// "&PLIK" matters too: it is the P that Alt+P uses in labelAccessKeyMovesTheFocusToTheCheckBox.
const QString CompletionText = QStringLiteral(
    "Program zakończył instalację pomyślnie. Szablony dostępne są po wybraniu &PLIK -> NOWY na zakładce Nowe."
    "               UWAGA! Teraz program umożliwi wydrukowanie zagubionych stron lub wydrukowanie kopii "
    "istniejących. Jeśli nie chcesz drukować odznacz tą opcję.");
// Differs from SetCaption only by its closing dots. The form opens with this one; once the box has
// been cleared and set again it reads SetCaption, so the two must not be merged.
const QString FirstCaption = QStringLiteral("Chcę wydrukować zagubione strony...");
const QString SetCaption = QStringLiteral("Chcę wydrukować zagubione strony");
const QString ClearedCaption = QStringLiteral("Nie chcę nic drukować i chcę wyjść z programu");

// Shows the form directly, without walking the wizard's pages, which is why wizard.states() then
// lists "Form7 shown" and nothing else.
Form7& completionForm()
{
    forms().form7.show();
    return forms().form7.get();
}

} // namespace

class CompletionTest : public QObject {
    Q_OBJECT

    WizardFixture wizard;
    // Optional, so that each test gets a fresh recorder: init() builds it after wizard.start() and
    // cleanup() destroys it.
    std::optional<ScopedRecordingPrinter> recording;

private slots:
    void initTestCase() { WizardFixture::setUpApplication(); }
    void init()
    {
        wizard.start();
        recording.emplace();
        // Answers the printer dialog with Ok from the script, so that a test that prints does not
        // wait for a person.
        platform::setPrinterDialogScript([](QWidget*) { return platform::PrinterDialogAnswer::Ok; });
    }
    void cleanup()
    {
        // The recorder goes last, so it is still in place while wizard.finish() runs.
        wizard.finish();
        platform::setPrinterDialogScript({});
        recording.reset();
    }

    void formOpensWithTheBoxSet();
    void controlsHaveTheirPlacesAndFonts();
    void clicksRewordTheCheckBox();
    void theKeyboardTogglesTheBoxLikeAClick();
    void greyedBoxChangesNothing();
    void dalejWithTheBoxSetOpensThePrintForm();
    void dalejAgainShowsTheSamePrintForm();
    void dalejWithTheBoxClearedEndsTheProgram_data();
    void dalejWithTheBoxClearedEndsTheProgram();
    void enterPressesDalejOnlyWhenItHasTheFocus();
    void labelAccessKeyMovesTheFocusToTheCheckBox();
    void windowResizesAndControlsStayPut();
};

void CompletionTest::formOpensWithTheBoxSet()
{
    Form7& f = completionForm();
    QCOMPARE(wizard.states(), QStringLiteral("Form7 shown"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Instalacja zakończona "));
    QVERIFY(f.Check1->isChecked());
    QCOMPARE(f.Check1Value(), 1);
    QCOMPARE(f.Check1->text(), FirstCaption);
    QCOMPARE(f.Label1->text(), CompletionText);
    QCOMPARE(f.Label1->text().size(), 260);
    QCOMPARE(f.Command1->text(), QStringLiteral("&Dalej"));
    // QIcon and QPixmap have no equality of their own, so the pictures are rendered and compared
    // as images.
    QCOMPARE(f.windowIcon().pixmap(32).toImage(), windowIcon().pixmap(32).toImage());
    QCOMPARE(f.Picture1->picture().toImage(), sidePicture().toImage());
    QVERIFY(!f.isModal());
}

void CompletionTest::controlsHaveTheirPlacesAndFonts()
{
    Form7& f = completionForm();
    // Arguments are left, top, width and height in twips, 1440 to the inch. At 96 dpi 15 twips
    // make a pixel, so 6690 by 4140 would be 446 by 276.
    const QRect place = platform::twipsRect(1140, 1515, 6690, 4140);
    // For a window Qt's pos() counts the frame while size() leaves it out, so the place is that of
    // the frame and the size that of the client area.
    QCOMPARE(f.pos(), place.topLeft());
    QCOMPARE(f.size(), place.size());
    QCOMPARE(f.Picture1->geometry(), platform::twipsRect(120, 120, 1815, 3855));
    QCOMPARE(f.Label1->geometry(), platform::twipsRect(2160, 120, 4455, 1695));
    QCOMPARE(f.Check1->geometry(), platform::twipsRect(2160, 1920, 3975, 375));
    QCOMPARE(f.Command1->geometry(), platform::twipsRect(5160, 3480, 1215, 495));

    // Only the label departs from the application font, in size and weight; its family is still
    // the application's.
    QCOMPARE(f.Label1->font().pointSizeF(), 9.75);
    QVERIFY(f.Label1->font().bold());
    QCOMPARE(f.Label1->font().family(), QApplication::font().family());
    QCOMPARE(f.Check1->font(), QApplication::font());
    QCOMPARE(f.Command1->font(), QApplication::font());

    // Tab order: the check box, then the button; the label takes no focus.
    QCOMPARE(f.Check1->nextInFocusChain(), static_cast<QWidget*>(f.Command1));
    QCOMPARE(f.Label1->focusPolicy(), Qt::NoFocus);
}

void CompletionTest::clicksRewordTheCheckBox()
{
    Form7& f = completionForm();
    QTest::mouseClick(f.Check1, Qt::LeftButton);
    QCOMPARE(f.Check1Value(), 0);
    QCOMPARE(f.Check1->text(), ClearedCaption);
    QTest::mouseClick(f.Check1, Qt::LeftButton);
    QCOMPARE(f.Check1Value(), 1);
    QCOMPARE(f.Check1->text(), SetCaption); // without the dots
    QTest::mouseClick(f.Check1, Qt::LeftButton);
    QCOMPARE(f.Check1->text(), ClearedCaption);
    // Clicking the box rewords it and nothing more: no form opens until "&Dalej" is pressed.
    QCOMPARE(wizard.states(), QStringLiteral("Form7 shown"));
}

void CompletionTest::theKeyboardTogglesTheBoxLikeAClick()
{
    Form7& f = completionForm();
    // Keyboard focus takes effect only in an active window, so the window is activated before
    // setFocus().
    QVERIFY(WizardFixture::activate(f));
    f.Check1->setFocus();
    QTest::keyClick(f.Check1, Qt::Key_Space);
    QCOMPARE(f.Check1Value(), 0);
    QCOMPARE(f.Check1->text(), ClearedCaption);
}

void CompletionTest::greyedBoxChangesNothing()
{
    // Nothing in the program makes the box greyed; were it so, neither
    // handler would act.
    Form7& f = completionForm();
    f.Check1->setTristate(true);
    f.Check1->setCheckState(Qt::PartiallyChecked);
    // Check1Value() does not follow Qt's numbering: it gives 0 cleared, 1 set and 2 greyed,
    // whereas Qt::PartiallyChecked is 1 and Qt::Checked is 2.
    QCOMPARE(f.Check1Value(), 2);
    // The handlers are called directly because a real click would move a three-state box on from
    // greyed to set, and the case under test would be gone.
    f.Check1Click();
    QCOMPARE(f.Check1->text(), FirstCaption);
    f.Command1Click();
    QCOMPARE(wizard.states(), QStringLiteral("Form7 shown"));
    QVERIFY(!platform::programEnded());
}

void CompletionTest::dalejWithTheBoxSetOpensThePrintForm()
{
    Form7& f = completionForm();
    f.Command1->click();
    QCOMPARE(wizard.states(), QStringLiteral("Form7 shown, Form9 shown"));
    QVERIFY(f.isEnabled()); // the completion form stays usable beside it
    QCOMPARE(wizard.windowEvents.count(QStringLiteral("show Form9")), 1);
}

void CompletionTest::dalejAgainShowsTheSamePrintForm()
{
    Form7& f = completionForm();
    f.Command1->click();
    Form9* first = &forms().form9.get();
    // Marks the form by a choice the user could have made. A reloaded form might happen to get the
    // same address, but it would not keep this choice, so the check below needs both.
    first->Option3->click();
    f.Command1->click();
    QCOMPARE(&forms().form9.get(), first); // no second print form, no new loading
    QVERIFY(first->Option3->isChecked());
    QCOMPARE(wizard.windowEvents.count(QStringLiteral("show Form9")), 1);
}

void CompletionTest::dalejWithTheBoxClearedEndsTheProgram_data()
{
    QTest::addColumn<bool>("printFormOpen");
    QTest::newRow("print form not open") << false;
    QTest::newRow("print form open") << true;
}

void CompletionTest::dalejWithTheBoxClearedEndsTheProgram()
{
    QFETCH(bool, printFormOpen);
    Form7& f = completionForm();
    if (printFormOpen) {
        f.Command1->click();
        forms().form9->Option2->click();
        forms().form9->Command1->click(); // a pending job
        // Makes sure a job really is waiting before the program ends; otherwise the count of
        // released jobs at the end would prove little.
        QCOMPARE(recording->printer.pending.size(), 1);
    }
    QTest::mouseClick(f.Check1, Qt::LeftButton);
    f.Command1->click();
    QVERIFY(platform::programEnded());
    QCOMPARE(wizard.states(), QString()); // every form went
    // Ending the program releases the waiting job: one with the print form open, none without it.
    QCOMPARE(recording->printer.released.size(), std::size_t(printFormOpen ? 1 : 0));
}

void CompletionTest::enterPressesDalejOnlyWhenItHasTheFocus()
{
    Form7& f = completionForm();
    QVERIFY(WizardFixture::activate(f));
    // With both properties off, Return pressed on another control cannot reach the button, which
    // the check box case below confirms.
    QVERIFY(!f.Command1->isDefault() && !f.Command1->autoDefault());
    f.Check1->setFocus();
    QTest::keyClick(f.Check1, Qt::Key_Return);
    QCOMPARE(wizard.states(), QStringLiteral("Form7 shown"));
    f.Command1->setFocus();
    QTest::keyClick(f.Command1, Qt::Key_Return);
    QCOMPARE(wizard.states(), QStringLiteral("Form7 shown, Form9 shown"));
}

void CompletionTest::labelAccessKeyMovesTheFocusToTheCheckBox()
{
    Form7& f = completionForm();
    QVERIFY(WizardFixture::activate(f));
    // Starts on the button so that the move to the check box can be seen. The label takes no focus
    // itself.
    f.Command1->setFocus();
    QTest::keyClick(&f, Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Check1));
    QTest::qWait(400); // a click would land after the button's animation
    QVERIFY(f.Check1->isChecked()); // it moves the focus, it does not click
    QCOMPARE(f.Check1->text(), FirstCaption);
}

void CompletionTest::windowResizesAndControlsStayPut()
{
    Form7& f = completionForm();
    QVERIFY(f.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(f.windowFlags() & Qt::WindowCloseButtonHint);
    // The order here ties controls[i] to before[i] in both loops below.
    const QList<QWidget*> controls = {f.Picture1, f.Label1, f.Check1, f.Command1};
    QList<QRect> before;
    for (QWidget* c : controls)
        before << c->geometry();
    const QSize larger = f.size() + QSize(200, 150);
    f.resize(larger);
    // The window system may apply a new size later, so this polls until it has.
    QTRY_COMPARE(f.size(), larger);
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
    // Ends 100 by 100 below the opening size, as 200 - 300 and 150 - 250 are both -100. At 96 dpi
    // that leaves a height of 176, while the button starts at 232: it must keep its place even
    // when out of view.
    f.resize(f.size() - QSize(300, 250));
    for (qsizetype i = 0; i < controls.size(); ++i)
        QCOMPARE(controls[i]->geometry(), before[i]);
}

// QTEST_MAIN supplies main() with a QApplication. The moc output is included below because a class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(CompletionTest)
#include "completion_test.moc"
