// The print form and the document store: what "&Drukuj" hands to the
// printer and which boxes it shows, "&Koniec", and the form's look.
#include "installer/documents/documents_testing.h"
#include "installer/look.h"
#include "platform/printer.h"
#include "platform/richtext.h"
#include "recordingprinter.h"
#include "wizard_fixture.h"

#include <QTest>

#include <optional>

using namespace installer;
using platform::PrinterDialogAnswer;
using testing_support::RecordingPrinter;
using testing_support::ScopedRecordingPrinter;
using testsupport::ShownBox;
using testsupport::WizardFixture;

// Lets addColumn and QFETCH carry the type through a test's data table. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(PrinterDialogAnswer)

namespace {

const QString Title = QStringLiteral("Setup");
// Boxes are compared by text, style and title together, so a change to any of the three fails the
// tests that expect this box.
const ShownBox Notice {QStringLiteral("Drukowanie Rozpocznie się po zakończeniu programu"), 65, Title};
const ShownBox NoPrinter {QStringLiteral("Nie można drukować: nie znaleziono drukarki."), 16, Title};

// Takes n from 1 to 5; 0 would index outside the array, which is why print() tests for it first.
// The form is looked up on every call, so the button belongs to the current print form even after
// an earlier one was closed.
QRadioButton* option(int n)
{
    Form9& f = forms().form9.get();
    const std::array<QRadioButton*, 5> options = {f.Option1, f.Option2, f.Option3, f.Option4, f.Option5};
    return options[std::size_t(n - 1)];
}

// The print form as the completion form opens it.
void openPrintForm()
{
    forms().form7.show();
    forms().form7->Command1->click();
}

// How the recording printer is set for a row of drukuj(): Missing clears its installed flag,
// Refusing leaves it installed but clears takesText. Both are expected to end in the NoPrinter
// box.
enum class PrinterState { Installed, Missing, Refusing };

} // namespace

Q_DECLARE_METATYPE(PrinterState)

class PrintingTest : public QObject {
    Q_OBJECT

    WizardFixture wizard;
    // Filled by init() and emptied by cleanup(), so no test sees the jobs of the one before.
    // printer() may be called only between the two.
    std::optional<ScopedRecordingPrinter> recording;
    QList<PrinterDialogAnswer> dialogAnswers; // the next answers of the printer dialog
    QList<QWidget*> dialogOwners;             // the window of each dialog shown

    RecordingPrinter& printer() { return recording->printer; }

    // Sets option n (0: none) and presses "&Drukuj".
    void print(int n, PrinterDialogAnswer answer = PrinterDialogAnswer::Ok)
    {
        // With 0 no option is clicked, but one set earlier stays set: print(3) followed by
        // print(0) prints document 3 twice.
        if (n > 0)
            option(n)->click();
        // The answer must be queued before the click, because the dialog script takes it while the
        // click is being handled.
        dialogAnswers << answer;
        forms().form9->Command1->click();
    }

private slots:
    void initTestCase() { WizardFixture::setUpApplication(); }
    // Runs before each test function and again before each row of a data table. The wizard starts
    // first, since that resets the program's state; the recorder and the dialog script are then
    // put in place for the new run.
    void init()
    {
        wizard.start();
        recording.emplace();
        dialogAnswers.clear();
        dialogOwners.clear();
        platform::setPrinterDialogScript([this](QWidget* owner) {
            dialogOwners << owner;
            // An empty queue answers Ok, so a press of the button that bypasses print() still gets
            // an answer.
            return dialogAnswers.isEmpty() ? PrinterDialogAnswer::Ok : dialogAnswers.takeFirst();
        });
    }
    // Qt Test calls this after a failed test too. The forms go first, while the recorder still
    // stands, and the script is removed because it refers to this object's lists.
    void cleanup()
    {
        wizard.finish();
        platform::setPrinterDialogScript({});
        recording.reset();
    }

    void printFormLooksAsItShould();
    void printFormOpensWithNoOptionSet();
    void optionsAreOneGroup();

    void drukuj_data();
    void drukuj();
    void noticeAnswerChangesNothing_data();
    void noticeAnswerChangesNothing();
    void documentStoreIsLoadedHiddenByTheFirstPrint();
    void documentsArePrintedAsTheirPlainText_data();
    void documentsArePrintedAsTheirPlainText();

    void twoPrintsGoIntoOneJobInOrder();
    void koniecAfterPrintingReleasesTheJob();
    void koniecWithNothingPrintedPrintsNothing();
    void closingThePrintFormKeepsTheJobPending();
};

void PrintingTest::printFormLooksAsItShould()
{
    openPrintForm();
    Form9& f = forms().form9.get();
    QCOMPARE(f.windowTitle(), QStringLiteral("Drukowanie..."));
    // Places are given in twips, 1440 to the inch, and converted by the platform's own function,
    // so the expected pixels are worked out rather than written here.
    const QRect place = platform::twipsRect(1905, 1530, 5490, 4140);
    QCOMPARE(f.pos(), place.topLeft());
    QCOMPARE(f.size(), place.size());
    // Equal minimum and maximum sizes are what keep the user from resizing the form.
    QCOMPARE(f.minimumSize(), place.size());
    QCOMPARE(f.maximumSize(), place.size());
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.windowIcon().pixmap(32).toImage(), windowIcon().pixmap(32).toImage());

    struct Control {
        QWidget* widget;
        QString caption;
        QRect place; // twips, inside the form or the frame
    };
    // Places are relative to the parent, as geometry() reports them, so the options count from the
    // frame's corner. They start 360 twips apart (240, 600, 960, 1320, 1680) but are 375 tall, so
    // neighbours overlap by 15 twips.
    const Control controls[] = {
        {f.Picture1, {}, {120, 120, 1815, 3735}},
        {f.Frame1, QStringLiteral("Co chcesz drukować?"), {2160, 480, 3135, 2295}},
        {f.Option1, QStringLiteral("Dane personalne"), {120, 240, 2295, 375}},
        {f.Option2, QStringLiteral("Charakterystyki rozszerzeń"), {120, 600, 2895, 375}},
        {f.Option3, QStringLiteral("Oświadczenie"), {120, 960, 2895, 375}},
        {f.Option4, QStringLiteral("Sposób instalacji"), {120, 1320, 2895, 375}},
        {f.Option5, QStringLiteral("Uwaga do OsKelmar 97"), {120, 1680, 2895, 375}},
        {f.Command1, QStringLiteral("&Drukuj"), {2160, 3480, 1095, 495}},
        {f.Command2, QStringLiteral("&Koniec"), {4320, 3480, 1095, 495}},
    };
    for (const Control& c : controls) {
        // The picture has no caption, so it gets a name of its own for the failure message below.
        const QString name = c.widget == f.Picture1 ? QStringLiteral("Picture1") : c.caption;
        QCOMPARE(c.widget->geometry(), platform::twipsRect(c.place.left(), c.place.top(), c.place.width(), c.place.height()));
        // The casts pick out the controls that have a caption: buttons and options here, the frame
        // next. The picture matches neither.
        if (auto* b = qobject_cast<QAbstractButton*>(c.widget))
            QCOMPARE(b->text(), c.caption);
        if (auto* g = qobject_cast<QGroupBox*>(c.widget))
            QCOMPARE(g->title(), c.caption);
        // True only when the parents are visible as well, so this also covers the frame around the
        // options.
        QVERIFY2(c.widget->isVisible(), qPrintable(name));
        QCOMPARE(c.widget->font(), QApplication::font()); // the default dialog font throughout
    }
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(option(n)->parentWidget(), f.Frame1);
    QCOMPARE(f.Picture1->picture().toImage(), sidePicture().toImage());
    // Neither button is the default one: Enter on an option presses nothing.
    QVERIFY(!f.Command1->isDefault() && !f.Command1->autoDefault());
    QVERIFY(!f.Command2->isDefault() && !f.Command2->autoDefault());
    // A key press reaches the option only when its window is active.
    QVERIFY(WizardFixture::activate(f));
    option(2)->setFocus();
    QTest::keyClick(option(2), Qt::Key_Return);
    // An empty list shows that Enter did not press "&Drukuj", which would have opened the printer
    // dialog; the next line shows the same for "&Koniec", which ends the program.
    QVERIFY(dialogOwners.isEmpty());
    QVERIFY(!platform::programEnded());
}

void PrintingTest::printFormOpensWithNoOptionSet()
{
    openPrintForm();
    // The string names every loaded form, so the absence of Form6 also shows that opening the
    // print form does not load the document store.
    QCOMPARE(wizard.states(), QStringLiteral("Form7 shown, Form9 shown"));
    for (int n = 1; n <= 5; ++n)
        QVERIFY(!option(n)->isChecked());
    // The completion form stays usable beneath the print form.
    QVERIFY(forms().form7->isEnabled());
}

void PrintingTest::optionsAreOneGroup()
{
    openPrintForm();
    option(2)->click();
    option(4)->click();
    QVERIFY(!option(2)->isChecked());
    QVERIFY(option(4)->isChecked());
    option(4)->click(); // clicking the set option keeps it set
    QVERIFY(option(4)->isChecked());
}

// Each row gives the option to set, the dialog's answer and the printer's condition, then whether
// the text is printed and which boxes appear. Document 1 is the one that prints without a notice.
void PrintingTest::drukuj_data()
{
    QTest::addColumn<int>("document");       // the option set; 0 none
    QTest::addColumn<PrinterDialogAnswer>("answer");
    QTest::addColumn<PrinterState>("state");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<QList<ShownBox>>("boxes");

    using A = PrinterDialogAnswer;
    using P = PrinterState;
    const QList<ShownBox> none;
    QTest::newRow("no option: nothing printed, no message") << 0 << A::Ok << P::Installed << false << none;
    QTest::newRow("document 1: printed, no notice") << 1 << A::Ok << P::Installed << true << none;
    for (int n = 2; n <= 5; ++n) {
        QTest::addRow("document %d: printed, then the notice", n) << n << A::Ok << P::Installed << true
                                                                 << QList<ShownBox>{Notice};
    }
    QTest::newRow("Cancel in the dialog, document 1: nothing") << 1 << A::Cancel << P::Installed << false << none;
    QTest::newRow("Cancel in the dialog, document 3: nothing") << 3 << A::Cancel << P::Installed << false << none;
    // NotShown counts as consent, unlike Cancel: the text is printed and the notice follows.
    QTest::newRow("dialog not shown: printed all the same") << 2 << A::NotShown << P::Installed << true
                                                             << QList<ShownBox>{Notice};
    QTest::newRow("no printer, document 1: the critical box") << 1 << A::Ok << P::Missing << false
                                                               << QList<ShownBox>{NoPrinter};
    QTest::newRow("no printer, document 4: the critical box, no notice") << 4 << A::Ok << P::Missing << false
                                                                          << QList<ShownBox>{NoPrinter};
    // Here a printer exists but does not take the text; the user gets the same box as with no
    // printer, and no notice.
    QTest::newRow("printer refuses the text, document 5") << 5 << A::Ok << P::Refusing << false
                                                           << QList<ShownBox>{NoPrinter};
    // With no option set there is nothing to print, so the missing printer is not reported either.
    QTest::newRow("no printer and no option: no message") << 0 << A::Ok << P::Missing << false << none;
    QTest::newRow("no printer, Cancel: no message") << 2 << A::Cancel << P::Missing << false << none;
}

void PrintingTest::drukuj()
{
    QFETCH(int, document);
    QFETCH(PrinterDialogAnswer, answer);
    QFETCH(PrinterState, state);
    QFETCH(bool, printed);
    QFETCH(QList<ShownBox>, boxes);

    // Both flags are set before the form is opened and used, so the printer has its condition when
    // the button is pressed.
    printer().installed = state != PrinterState::Missing;
    printer().takesText = state != PrinterState::Refusing;
    openPrintForm();
    print(document, answer);

    // The printer dialog comes first, over the print form, whatever is set.
    QCOMPARE(dialogOwners, QList<QWidget*>({&forms().form9.get()}));
    // Document 0 has no stored text, so the text is asked for only in rows that expect printing.
    QCOMPARE(printer().pending, printed ? QStringList({storedDocumentText(document)}) : QStringList());
    QCOMPARE(wizard.boxes, boxes);
    QVERIFY(printer().released.empty()); // nothing reaches the printer before the end
    QVERIFY(!platform::programEnded());
    // The document is read, loading the store hidden, once an option is set
    // and the dialog was not cancelled.
    const bool read = document != 0 && answer != PrinterDialogAnswer::Cancel;
    // This does not depend on the printing having worked: with document 4 and no printer nothing
    // is pending, yet Form6 is loaded.
    QCOMPARE(wizard.states(), read ? QStringLiteral("Form6 hidden, Form7 shown, Form9 shown")
                                   : QStringLiteral("Form7 shown, Form9 shown"));
}

void PrintingTest::noticeAnswerChangesNothing_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << platform::AnswerOk;
    QTest::newRow("Cancel") << platform::AnswerCancel;
}

void PrintingTest::noticeAnswerChangesNothing()
{
    QFETCH(int, answer);
    openPrintForm();
    // Two answers, because the two prints below show one notice each and every box takes the next
    // answer from the list.
    wizard.answers = {answer, answer};
    print(3);
    // Presses the button again without touching the options, which shows that option 3 is still
    // set and still prints after the notice was answered.
    print(0);
    QCOMPARE(wizard.boxes, QList<ShownBox>({Notice, Notice}));
    QCOMPARE(printer().pending, QStringList({storedDocumentText(3), storedDocumentText(3)}));
    QVERIFY(option(3)->isChecked());
    QCOMPARE(wizard.states(), QStringLiteral("Form6 hidden, Form7 shown, Form9 shown"));
}

void PrintingTest::documentStoreIsLoadedHiddenByTheFirstPrint()
{
    openPrintForm();
    print(0, PrinterDialogAnswer::Ok);
    QVERIFY(!forms().form6.isLoaded()); // no option set: no document read
    print(1);
    QVERIFY(forms().form6.isLoaded());
    QVERIFY(!forms().form6.isShown());
    // isShown() tells only the present state; the recorded events would also reveal a store that
    // appeared briefly and was hidden again.
    QVERIFY(!wizard.windowEvents.contains(QStringLiteral("show Form6")));
    Form6& store = forms().form6.get();
    QCOMPARE(store.windowTitle(), QStringLiteral("Form6"));
    QVERIFY(store.windowIcon().isNull());
    // The boxes are taken in number order so that index n - 1 holds document n.
    const std::array<platform::RichTextBox*, 5> boxes = {store.RTB1, store.RTB2, store.RTB3, store.RTB4, store.RTB5};
    for (int n = 1; n <= 5; ++n)
        QCOMPARE(boxes[std::size_t(n - 1)]->text(), storedDocumentText(n));
}

// The opening words tie each number to its document. Documents 1, 2 and 4 begin with two empty
// lines, 3 and 5 directly with their title.
void PrintingTest::documentsArePrintedAsTheirPlainText_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<QString>("start"); // how the printed text begins
    QTest::newRow("1") << 1 << "\n\nDane personalne\n";
    QTest::newRow("2") << 2 << "\n\nCharakterystyki rozszerzeń\n";
    QTest::newRow("3") << 3 << "Oświadczenie\n";
    QTest::newRow("4") << 4 << "\n\nSposób instalacji i użycia\n";
    QTest::newRow("5") << 5 << "Uwaga do Ostrena Kelmar 97\n";
}

void PrintingTest::documentsArePrintedAsTheirPlainText()
{
    QFETCH(int, document);
    QFETCH(QString, start);
    openPrintForm();
    print(document);
    QCOMPARE(printer().pending.size(), 1);
    // A reference into the recorder's list, good while nothing more is printed in this test.
    const QString& text = printer().pending.front();
    QVERIFY2(text.startsWith(start), qPrintable(text.left(60)));
    QVERIFY(text.endsWith(u'\n'));
    // An opening brace starts a group in rich text and \' starts a coded character; either one in
    // the output would mean that markup reached the printer.
    QVERIFY(!text.contains(u'{') && !text.contains(QStringLiteral("\\'")));
}

// Prints made in one run share a single job, in the order they were asked for, and a repeated
// document is added again rather than dropped.
void PrintingTest::twoPrintsGoIntoOneJobInOrder()
{
    openPrintForm();
    print(2);
    print(4);
    print(4); // the same document again
    QCOMPARE(printer().jobsBegun, 1);
    QCOMPARE(printer().pending, QStringList({storedDocumentText(2), storedDocumentText(4), storedDocumentText(4)}));
    QVERIFY(printer().released.empty());
}

// "&Koniec" is what sends the job: the texts collected so far leave together as one released job,
// and the forms are discarded.
void PrintingTest::koniecAfterPrintingReleasesTheJob()
{
    openPrintForm();
    print(1);
    print(5);
    forms().form9->Command2->click();
    QVERIFY(platform::programEnded());
    QCOMPARE(wizard.states(), QString()); // every form went
    QCOMPARE(printer().released.size(), std::size_t(1));
    QCOMPARE(printer().released[0], QStringList({storedDocumentText(1), storedDocumentText(5)}));
    // The paper: the second text begins on the line after the first.
    QCOMPARE(RecordingPrinter::paperOf(printer().released[0]), storedDocumentText(1) + u'\n' + storedDocumentText(5) + u'\n');
}

// A job is begun by the first text, not by opening the form, so leaving at once must not produce
// an empty one.
void PrintingTest::koniecWithNothingPrintedPrintsNothing()
{
    openPrintForm();
    forms().form9->Command2->click();
    QVERIFY(platform::programEnded());
    QCOMPARE(wizard.states(), QString());
    QCOMPARE(printer().jobsBegun, 0);
    QVERIFY(printer().released.empty());
    QVERIFY(wizard.boxes.isEmpty());
}

// The pending job belongs to the run of the program, not to the print form, so it outlives the
// form and goes on growing from the next one.
void PrintingTest::closingThePrintFormKeepsTheJobPending()
{
    openPrintForm();
    print(3);
    QVERIFY(forms().form9->close()); // by its frame
    // Form9 is missing from the list because closing unloads it, while the store stays loaded and
    // hidden.
    QCOMPARE(wizard.states(), QStringLiteral("Form6 hidden, Form7 shown"));
    QVERIFY(!platform::programEnded());
    QCOMPARE(printer().pending, QStringList({storedDocumentText(3)}));
    QVERIFY(printer().released.empty());

    // "&Dalej" again: a fresh print form with no option set; the same job.
    forms().form7->Command1->click();
    QVERIFY(forms().form9.isShown());
    for (int n = 1; n <= 5; ++n)
        QVERIFY(!option(n)->isChecked());
    print(1);
    // Still one job, although its two texts came from two different print forms.
    QCOMPARE(printer().jobsBegun, 1);
    QCOMPARE(printer().pending, QStringList({storedDocumentText(3), storedDocumentText(1)}));
}

// Creates the application object before the test object, which owns the fixture, and then runs the
// slots.
QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
