// Printing two stored documents from the print form through the system's
// print service, with the real printer dialog and message boxes. Runs inside
// tests/cups/pdf-queue.sh, which provides a default queue that keeps each
// job as a PDF file.
//
// The test starts this same program with --wizard-child: the child opens the
// completion form, goes on to the print form, prints documents 2 and 4,
// says so, waits for the word to end, and then presses "&Koniec".
#include "installer/documents/documents_testing.h"
#include "installer/wizard.h"
#include "print_user.h"
#include "printedpages.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <iostream>
#include <string>

using namespace installer;

namespace {

int wizardChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    WizardRun run;
    testing_support::PrintUser user; // Print in the dialog as it opens, OK in a box
    forms().form7.show();
    forms().form7->Command1->click();
    forms().form9->Option2->click();
    forms().form9->Command1->click();
    forms().form9->Option4->click();
    forms().form9->Command1->click();
    const QString notice = QStringLiteral("Drukowanie Rozpocznie się po zakończeniu programu");
    if (user.openedOn.size() == 2 && user.boxes == QStringList({notice, notice}))
        std::cout << "printed" << std::endl;
    else
        std::cout << "dialogs " << user.openedOn.size() << ", boxes: " << user.boxes.join(" | ").toStdString() << std::endl;
    std::string word;
    std::getline(std::cin, word);
    QTimer::singleShot(0, [] { forms().form9->Command2->click(); });
    return QApplication::exec();
}

} // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT
private slots:
    void printedDocumentsReachThePrinterWhenTheProgramEnds();
};

void PrintCupsTest::printedDocumentsReachThePrinterWhenTheProgramEnds()
{
    if (testing_support::jobDirectory().isEmpty())
        QSKIP("needs the test print queue: run through tests/cups/pdf-queue.sh");

    QString printed;
    testing_support::printInChildThenEnd(QStringLiteral("--wizard-child"), &printed);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(printed.contains(QStringLiteral("Charakterystyki rozszerzeń")));
    QVERIFY(printed.contains(QStringLiteral("Sposób instalacji i użycia")));
    QCOMPARE(testing_support::wordsOf(printed), testing_support::wordsOf(storedDocumentText(2) + u'\n' + storedDocumentText(4)));
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--wizard-child")
        return wizardChild(argc, argv);
    QApplication app(argc, argv);
    PrintCupsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "print_cups_test.moc"
