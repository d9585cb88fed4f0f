// Where the run's print job goes on a print system with two queues and no
// default one: the queue or the file chosen in the real printer dialog at
// the first print, with later prints in the same job. Runs inside
// tests/cups/pdf-queue.sh --two-queues.
//
// Each case starts this same program with --wizard-child and its prints:
// the child opens the print form from the completion form, prints, reports
// what the dialogs opened on and which boxes came up, waits for the word to
// end, and then presses "&Koniec".
#include "installer/documents/documents_testing.h"
#include "installer/wizard.h"
#include "platform/printer.h"
#include "print_user.h"
#include "printedpages.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <iostream>
#include <string>

using namespace installer;

namespace {

const QString Notice = QStringLiteral("Drukowanie Rozpocznie się po zakończeniu programu");
const QString NoPrinter = QStringLiteral("Nie można drukować: nie znaleziono drukarki.");

// One print as the child takes it: "N:CHOICE", document N, and what the user
// does in the printer dialog (see PrintUser), or "not-shown" for a dialog
// that cannot be shown.
int wizardChild(const QStringList& prints)
{
    testing_support::PrintUser user;
    forms().form7.show();
    forms().form7->Command1->click();
    Form9& f = forms().form9.get();
    const std::array<QRadioButton*, 5> options = {f.Option1, f.Option2, f.Option3, f.Option4, f.Option5};
    for (const QString& print : prints) {
        const QString choice = print.section(u':', 1);
        options[std::size_t(print.section(u':', 0, 0).toInt() - 1)]->click();
        platform::setPrinterDialogScript(choice == u"not-shown" ? platform::PrinterDialogScript(
                                             [](QWidget*) { return platform::PrinterDialogAnswer::NotShown; })
                                                                : platform::PrinterDialogScript());
        if (choice != u"not-shown")
            user.choices << choice;
        f.Command1->click();
    }
    std::cout << "dialogs: " << user.openedOn.join(", ").toStdString()
              << "; boxes: " << user.boxes.join(" | ").toStdString() << std::endl;
    std::string word;
    std::getline(std::cin, word);
    QTimer::singleShot(0, [] { forms().form9->Command2->click(); });
    return QApplication::exec();
}

// The words that the stored documents put on paper, one after another.
QStringList wordsOfDocuments(const QList<int>& documents)
{
    QString text;
    for (int n : documents)
        text += storedDocumentText(n) + u'\n';
    return testing_support::wordsOf(text);
}

} // namespace

class PrintChoiceCupsTest : public QObject {
    Q_OBJECT
private slots:
    void theJobGoesWhereTheFirstPrintsDialogSaid_data();
    void theJobGoesWhereTheFirstPrintsDialogSaid();
};

void PrintChoiceCupsTest::theJobGoesWhereTheFirstPrintsDialogSaid_data()
{
    QTest::addColumn<QStringList>("prints");
    QTest::addColumn<QString>("report");      // what the child saw
    QTest::addColumn<QString>("destination"); // a queue, "file" or none
    QTest::addColumn<QList<int>>("documents");

    const QStringList queues = testing_support::testQueues();
    if (queues.size() != 2)
        return; // the test itself says why it is skipped
    const QString& first = queues[0];
    const QString& second = queues[1];
    const QString file = testing_support::jobDirectory() + QStringLiteral("/wybrany.pdf");
    const auto report = [](const QStringList& dialogs, const QStringList& boxes) {
        return QStringLiteral("dialogs: %1; boxes: %2")
            .arg(dialogs.join(QStringLiteral(", ")), boxes.join(QStringLiteral(" | ")))
            .trimmed(); // as the child's line is read
    };

    QTest::newRow("the queue picked in the dialog")
        << QStringList {"2:" + second} << report({first}, {Notice}) << second << QList<int> {2};
    QTest::newRow("the queue the dialog opens on, left as it is")
        << QStringList {"1:"} << report({first}, {}) << first << QList<int> {1};
    QTest::newRow("another queue picked later: the same job")
        << QStringList {"2:" + second, "4:" + first} << report({first, second}, {Notice, Notice}) << second
        << QList<int> {2, 4};
    QTest::newRow("printing to a file")
        << QStringList {"5:file:" + file} << report({first}, {Notice}) << "file" << QList<int> {5};
    QTest::newRow("a file, then a queue picked: the same file")
        << QStringList {"3:file:" + file, "2:" + second} << report({first, first}, {Notice, Notice})
        << "file" << QList<int> {3, 2};
    QTest::newRow("Cancel prints nothing")
        << QStringList {"2:cancel"} << report({first}, {}) << "" << QList<int> {};
    QTest::newRow("no dialog and no default printer: no printer")
        << QStringList {"2:not-shown"} << report({}, {NoPrinter}) << "" << QList<int> {};
}

void PrintChoiceCupsTest::theJobGoesWhereTheFirstPrintsDialogSaid()
{
    if (testing_support::testQueues().size() != 2)
        QSKIP("needs two test print queues: run through tests/cups/pdf-queue.sh --two-queues");
    QFETCH(QStringList, prints);
    QFETCH(QString, report);
    QFETCH(QString, destination);
    QFETCH(QList<int>, documents);
    // What earlier cases printed is out of the way.
    const QString file = testing_support::jobDirectory() + QStringLiteral("/wybrany.pdf");
    QFile::remove(file);
    for (const QString& queue : testing_support::testQueues()) {
        for (const QString& job : testing_support::jobFiles(queue))
            QVERIFY(QFile::remove(job));
    }
    const qsizetype queuedBefore = testing_support::queuedJobs().size();

    QByteArray seen;
    testing_support::runChildThenEnd(QStringList {QStringLiteral("--wizard-child")} + prints, &seen);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(QString::fromUtf8(seen), report);

    QString printed;
    if (destination == u"file") {
        printed = testing_support::pdfText(file);
    } else if (!destination.isEmpty()) {
        const QStringList jobs = testing_support::waitForJobFiles(1, destination);
        QCOMPARE(jobs.size(), 1);
        printed = testing_support::pdfText(jobs.front());
    } else {
        QTest::qWait(1000); // a job would be there by now
    }
    QCOMPARE(testing_support::wordsOf(printed), wordsOfDocuments(documents));
    const bool queued = !destination.isEmpty() && destination != u"file";
    QCOMPARE(testing_support::queuedJobs().size() - queuedBefore, queued ? 1 : 0);
    for (const QString& queue : testing_support::testQueues())
        QCOMPARE(testing_support::jobFiles(queue).size(), queue == destination ? 1 : 0);
    QCOMPARE(QFile::exists(file), destination == u"file");
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--wizard-child") {
        setUpApplication();
        WizardRun run;
        return wizardChild(QApplication::arguments().mid(2));
    }
    PrintChoiceCupsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "print_choice_cups_test.moc"
