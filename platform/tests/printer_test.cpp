// The printer object: one job for the run, released when the program ends;
// the layout of the text on paper; the printer dialog.
#include "platform/forms.h"
#include "platform/printer.h"
#include "print_user.h"
#include "printedpages.h"
#include "recordingprinter.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFile>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using testing_support::PrintedPages;
using testing_support::RecordingPrinter;
using testing_support::ScopedRecordingPrinter;

// Drives the run's print job, the system printer's page layout and the modal dialog, each by a
// different route. Job tests print to a RecordingPrinter, whose lists show what is still pending
// and what was released, and then end the run through endProgram() or by leaving the event loop.
// Layout tests print into a temporary PDF file, read it back with pdftotext and compare words and
// their boxes. The dialog test answers from a timer, because showPrinterDialog() returns only once
// the dialog is closed. The program state is shared by the whole process, so it is reset before
// and after each test.
Q_DECLARE_METATYPE(platform::PrinterDialogAnswer)

class PrinterTest : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::resetProgramForTests(); }
    // Qt Test calls this after a failed test too, so a job left open by a failed check does not
    // reach the next test.
    void cleanup()
    {
        platform::resetProgramForTests();
        platform::setPrinterDialogScript({});
    }

    // The run's one job.
    void printsGoIntoOneJobReleasedAtTheEnd();
    void nothingPrintedReleasesNothing();
    void noPrinterTakesNothing();
    void leavingTheEventLoopReleasesTheJob();
    void aPrinterGoneBeforeTheEndIsLeftAlone();
    void testsReplaceTheRunsPrinter();

    // The system printer, laid out into a PDF file.
    void textsComeOutInOrderWithPolishLetters();
    void eachTextStartsOnTheLineAfterThePrevious();
    void longLinesWrapWithinTheMargins();
    void aFullPageBeginsANewOne();
    void withNoPrinterTheJobCannotBegin();

    // The printer dialog.
    void dialogTellsWhichButtonClosedIt_data();
    void dialogTellsWhichButtonClosedIt();
    void theFileChosenFirstTakesTheWholeJob();
};

void PrinterTest::printsGoIntoOneJobReleasedAtTheEnd()
{
    RecordingPrinter printer;
    QVERIFY(printer.print(QStringLiteral("pierwszy")));
    QVERIFY(printer.print(QStringLiteral("drugi")));
    // Two prints but one beginJob(): the first print opens the job and the second joins it.
    QCOMPARE(printer.jobsBegun, 1);
    QCOMPARE(printer.pending, QStringList({"pierwszy", "drugi"}));
    QVERIFY(printer.released.empty()); // nothing reaches the printer before the end

    platform::endProgram();
    // Ending the program moves both items from pending to released as one job, not as one job for
    // each text.
    QCOMPARE(printer.released.size(), std::size_t(1));
    QCOMPARE(printer.released[0], QStringList({"pierwszy", "drugi"}));
    QVERIFY(!printer.jobOpen());
}

// finishJob() pushes even an empty list, so a job finished without having begun would show up in
// released.
void PrinterTest::nothingPrintedReleasesNothing()
{
    RecordingPrinter printer;
    platform::endProgram();
    QCOMPARE(printer.jobsBegun, 0);
    QVERIFY(printer.released.empty());
}

void PrinterTest::noPrinterTakesNothing()
{
    RecordingPrinter printer;
    // The two refusals come from different steps: here beginJob() fails and no job opens, while
    // further down the job can begin but addItem() turns the text away.
    printer.installed = false;
    QVERIFY(!printer.print(QStringLiteral("tekst")));
    QVERIFY(!printer.jobOpen());
    printer.installed = true;
    printer.takesText = false;
    QVERIFY(!printer.print(QStringLiteral("tekst")));
    QVERIFY(printer.pending.isEmpty());
}

void PrinterTest::leavingTheEventLoopReleasesTheJob()
{
    RecordingPrinter printer;
    QVERIFY(printer.print(QStringLiteral("tekst")));
    // The zero timer fires only once exec() runs, so the loop is left without a call to
    // endProgram().
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    QCOMPARE(printer.released.size(), std::size_t(1));
}

// The inner block destroys the printer while its job is open. Both ways of ending the run are then
// tried; there is no value to compare, and the test passes when neither touches the dead object.
void PrinterTest::aPrinterGoneBeforeTheEndIsLeftAlone()
{
    {
        RecordingPrinter printer;
        QVERIFY(printer.print(QStringLiteral("tekst")));
    }
    platform::endProgram(); // its ending hook must not reach the destroyed printer
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
}

void PrinterTest::testsReplaceTheRunsPrinter()
{
    {
        ScopedRecordingPrinter recording;
        QCOMPARE(&platform::printer(), &recording.printer);
        QVERIFY(platform::printer().print(QStringLiteral("x")));
        QCOMPARE(recording->pending, QStringList({"x"}));
    }
    // Leaving the block ran the destructor, which passes nullptr to setPrinterForTests();
    // printer() must then give the system printer again. The cast works on a pointer, so a wrong
    // type yields null instead of an exception.
    QVERIFY(dynamic_cast<platform::SystemPrinter*>(&platform::printer()) != nullptr);
}

namespace {

// Prints the texts into a PDF file through the system printer's layout and
// returns the printed pages.
PrintedPages printToPdf(const QStringList& texts, QTemporaryDir& dir)
{
    const QString file = dir.filePath(QStringLiteral("job.pdf"));
    {
        platform::SystemPrinter printer(file);
        for (const QString& text : texts) {
            // The empty result has 0 pages and no words, so a refused print fails the caller's
            // checks.
            if (!printer.print(text))
                return {};
        }
        // The job is ended here and the printer destroyed with its block, so that the PDF file is
        // complete before pdftotext reads it.
        printer.endJob();
    }
    return testing_support::printedPages(file);
}

QStringList textOf(const PrintedPages& pages)
{
    QStringList words;
    for (const auto& w : pages.words)
        words << w.text;
    return words;
}

// The distinct tops of the printed lines, page by page, in order.
std::vector<std::pair<int, double>> lineTops(const PrintedPages& pages)
{
    std::vector<std::pair<int, double>> tops;
    // A word opens a new line when its page changes or its top is more than one point from the
    // last recorded top. Tops of 57.0, 57.3 and 71.0 on one page give two lines, 57.0 and 71.0.
    // This relies on the words coming in reading order.
    for (const auto& w : pages.words) {
        if (tops.empty() || tops.back().first != w.page || qAbs(tops.back().second - w.yMin) > 1.0)
            tops.emplace_back(w.page, w.yMin);
    }
    return tops;
}

} // namespace

void PrinterTest::textsComeOutInOrderWithPolishLetters()
{
    QTemporaryDir dir;
    const QStringList texts = {QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ drugi")};
    const PrintedPages pages = printToPdf(texts, dir);
    QCOMPARE(pages.pages, 1);
    // Comparing words ignores line breaks and spacing, so only order and letters count here.
    QCOMPARE(textOf(pages), testing_support::wordsOf(texts.join(u' ')));
}

void PrinterTest::eachTextStartsOnTheLineAfterThePrevious()
{
    // A text that ends in a line break leaves one empty line before the next.
    QTemporaryDir dir;
    const PrintedPages pages = printToPdf({QStringLiteral("jeden"), QStringLiteral("dwa\ntrzy\n"),
                                           QStringLiteral("cztery")},
                                          dir);
    QCOMPARE(textOf(pages), QStringList({"jeden", "dwa", "trzy", "cztery"}));
    const auto tops = lineTops(pages);
    // Four tops, not five: the empty line holds no words and shows only as a wider gap.
    QCOMPARE(tops.size(), std::size_t(4));
    // The distance between the first two lines serves as the unit for the others. With a pitch of
    // 14 points and a first top at 60, the tops are 60, 74, 88 and 116.
    const double line = tops[1].second - tops[0].second;
    QVERIFY(line > 5.0);
    QVERIFY(qAbs((tops[2].second - tops[1].second) - line) < 1.0);
    QVERIFY(qAbs((tops[3].second - tops[2].second) - 2 * line) < 1.0);
    // The first line stands below the top margin.
    QVERIFY(tops[0].second > 40.0);
}

void PrinterTest::longLinesWrapWithinTheMargins()
{
    QStringList words;
    // Each word carries its own number, so one lost, doubled or swapped at a wrap makes the
    // comparison fail.
    for (int i = 0; i < 300; ++i)
        words << QStringLiteral("słowo%1").arg(i);
    QTemporaryDir dir;
    const PrintedPages pages = printToPdf({words.join(u' ')}, dir);
    QCOMPARE(textOf(pages), words);
    QVERIFY(lineTops(pages).size() > 5);
    // About 56.7 points. The checks below allow one point more for rounding in the boxes.
    const double margin = 20.0 / 25.4 * 72.0; // 20 mm in points
    for (const auto& w : pages.words) {
        QVERIFY2(w.xMin >= margin - 1.0, qPrintable(w.text));
        QVERIFY2(w.xMax <= pages.pageWidth - margin + 1.0, qPrintable(w.text));
    }
}

void PrinterTest::aFullPageBeginsANewOne()
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Wiersz %1").arg(i);
    QTemporaryDir dir;
    const PrintedPages pages = printToPdf({lines.join(u'\n')}, dir);
    // The exact number of pages depends on font and paper size, so only a second page is required.
    QVERIFY(pages.pages >= 2);
    QCOMPARE(textOf(pages), testing_support::wordsOf(lines.join(u' ')));
    const double margin = 20.0 / 25.4 * 72.0;
    for (const auto& w : pages.words)
        QVERIFY2(w.yMax <= pages.pageHeight - margin + 1.0, qPrintable(w.text));
    // The second page starts at the top again.
    const auto tops = lineTops(pages);
    // printedPages() counts pages from 1, and lineTops() keeps that number beside each top.
    const auto firstOnPage2 = std::find_if(tops.begin(), tops.end(), [](const auto& t) { return t.first == 2; });
    QVERIFY(firstOnPage2 != tops.end());
    QVERIFY(qAbs(firstOnPage2->second - tops.front().second) < 1.0);
}

void PrinterTest::withNoPrinterTheJobCannotBegin()
{
    // With a default printer, print() could open a real job on it.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this machine has a default printer");
    platform::SystemPrinter printer;
    QVERIFY(!printer.print(QStringLiteral("tekst")));
    QVERIFY(!printer.jobOpen());
}

void PrinterTest::dialogTellsWhichButtonClosedIt_data()
{
    QTest::addColumn<bool>("pressOk");
    // The Q_DECLARE_METATYPE above makes this type known to Qt's metatype system, which the column
    // and QFETCH rely on.
    QTest::addColumn<platform::PrinterDialogAnswer>("answer");
    QTest::newRow("OK") << true << platform::PrinterDialogAnswer::Ok;
    QTest::newRow("Cancel") << false << platform::PrinterDialogAnswer::Cancel;
}

void PrinterTest::dialogTellsWhichButtonClosedIt()
{
    QFETCH(bool, pressOk);
    QFETCH(platform::PrinterDialogAnswer, answer);

    QWidget owner;
    owner.show();
    bool sawDialog = false;
    bool modal = false;
    // Must be set before the dialog opens: the dialog's own event loop runs this lambda while
    // showPrinterDialog() is still waiting. The locals captured by reference are therefore still
    // alive.
    QTimer::singleShot(200, &owner, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        sawDialog = true;
        modal = dialog->isModal();
        if (pressOk) {
            // Without a printer the dialog's own Print button would first ask
            // for an output file; what matters here is the accepted dialog.
            dialog->done(QDialog::Accepted);
            return;
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        for (QAbstractButton* b : buttons->buttons()) {
            // The button is found by its role, since its label changes with the language.
            if (buttons->buttonRole(b) == QDialogButtonBox::RejectRole) {
                b->click();
                return;
            }
        }
        dialog->reject();
    });
    QCOMPARE(platform::showPrinterDialog(&owner), answer);
    // The right answer alone would not prove that a dialog was shown; these flags are set only
    // from inside the open dialog.
    QVERIFY(sawDialog);
    QVERIFY(modal);
}

// Printing to a file, chosen in the real dialog: the job begins in that
// file, and a file chosen once the job has begun takes nothing.
void PrinterTest::theFileChosenFirstTakesTheWholeJob()
{
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("wybrany.pdf"));
    const QString later = dir.filePath(QStringLiteral("później.pdf"));
    QWidget owner;
    owner.show();
    testing_support::PrintUser user;
    user.choices = {QStringLiteral("file:") + chosen, QStringLiteral("file:") + later};
    {
        platform::SystemPrinter printer;
        QCOMPARE(printer.showDialog(&owner), platform::PrinterDialogAnswer::Ok);
        QVERIFY(printer.print(QStringLiteral("pierwszy")));
        QCOMPARE(printer.showDialog(&owner), platform::PrinterDialogAnswer::Ok);
        QVERIFY(printer.print(QStringLiteral("drugi")));
        printer.endJob();
    }
    QCOMPARE(user.openedOn.size(), 2);
    QCOMPARE(textOf(testing_support::printedPages(chosen)), QStringList({"pierwszy", "drugi"}));
    QVERIFY(!QFile::exists(later));
}

QTEST_MAIN(PrinterTest)
#include "printer_test.moc"
