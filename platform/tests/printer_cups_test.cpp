// The printer object through the system's print service: a program prints
// two texts and ends; the one job reaches the queue only then. Runs inside
// tests/cups/pdf-queue.sh, which provides a default queue that keeps each
// job as a PDF file.
//
// The test starts this same program with --print-child: that child prints,
// says so, waits for the word to end, and ends the program as the wizard does.
#include "platform/forms.h"
#include "platform/printer.h"
#include "printedpages.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

const QString FirstText = QStringLiteral("Zażółć gęślą jaźń");
const QString SecondText = QStringLiteral("ZAŻÓŁĆ GĘŚLĄ JAŹŃ i koniec");

int printChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool taken = platform::printer().print(FirstText) && platform::printer().print(SecondText);
    std::cout << (taken ? "printed" : "not-taken") << std::endl;
    std::string word;
    std::getline(std::cin, word);
    QTimer::singleShot(0, [] { platform::endProgram(); });
    return app.exec();
}

} // namespace

class PrinterCupsTest : public QObject {
    Q_OBJECT
private slots:
    void theJobReachesTheQueueWhenTheProgramEnds();
};

void PrinterCupsTest::theJobReachesTheQueueWhenTheProgramEnds()
{
    if (testing_support::jobDirectory().isEmpty())
        QSKIP("needs the test print queue: run through tests/cups/pdf-queue.sh");

    QString text;
    testing_support::printInChildThenEnd(QStringLiteral("--print-child"), &text);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(testing_support::wordsOf(text), testing_support::wordsOf(FirstText + u' ' + SecondText));
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "--print-child")
        return printChild(argc, argv);
    QApplication app(argc, argv);
    PrinterCupsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "printer_cups_test.moc"
