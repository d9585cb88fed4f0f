// Reading printed PDF files and the CUPS test queue back, for tests.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>
#include <QtTest/QTest>

#include <vector>

namespace testing_support {

// The text of a PDF file as pdftotext gives it (UTF-8).
inline QString pdfText(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One word on a page with its box, in points from the page's top left.
struct PrintedWord {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

struct PrintedPages {
    std::vector<PrintedWord> words;
    int pages = 0;
    double pageWidth = 0, pageHeight = 0;
};

// Every word of a PDF file with its place, from pdftotext -bbox.
inline PrintedPages printedPages(const QString& file)
{
    PrintedPages result;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          file, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return result;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            ++result.pages;
            result.pageWidth = m.captured(1).toDouble();
            result.pageHeight = m.captured(2).toDouble();
            continue;
        }
        PrintedWord w;
        w.page = result.pages;
        w.xMin = m.captured(3).toDouble();
        w.yMin = m.captured(4).toDouble();
        w.xMax = m.captured(5).toDouble();
        w.yMax = m.captured(6).toDouble();
        w.text = m.captured(7).replace(QStringLiteral("&amp;"), QStringLiteral("&"))
                     .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                     .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                     .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        result.words.push_back(w);
    }
    return result;
}

// The words of a text in order, as pdftotext separates them.
inline QStringList wordsOf(const QString& text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The test queue's jobs (see tests/cups/pdf-queue.sh).
inline QString jobDirectory()
{
    return qEnvironmentVariable("SETUP_TEST_JOBS");
}

// The test queues' names, the default one first when there is one.
inline QStringList testQueues()
{
    return qEnvironmentVariable("SETUP_TEST_QUEUES").split(u' ', Qt::SkipEmptyParts);
}

// Job files that the queue's backend has written completely; with two test
// queues, those of the named one.
inline QStringList jobFiles(const QString& queue = {})
{
    const QFileInfoList files = QDir(jobDirectory() + u'/' + queue)
                                    .entryInfoList({QStringLiteral("job-*.pdf")}, QDir::Files, QDir::Name);
    QStringList paths;
    for (const QFileInfo& f : files)
        paths << f.absoluteFilePath();
    return paths;
}

// Every job that CUPS knows of, pending or done, one line each.
inline QStringList queuedJobs()
{
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
    if (!p.waitForFinished(30000))
        return {QStringLiteral("lpstat did not answer")};
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Waits until at least `count` job files of the queue are there, or the
// time is up.
inline QStringList waitForJobFiles(int count, const QString& queue = {}, int milliseconds = 60000)
{
    QElapsedTimer timer;
    timer.start();
    QStringList files = jobFiles(queue);
    while (files.size() < count && timer.elapsed() < milliseconds) {
        QThread::msleep(100);
        files = jobFiles(queue);
    }
    return files;
}

// Starts this test program again as a child with `arguments`; the child
// prints, reports one line and waits. Checks that nothing is queued while
// the child runs, tells it to end and waits until it has ended well. Gives
// the child's line. Check QTest::currentTestFailed() after the call.
inline void runChildThenEnd(const QStringList& arguments, QByteArray* report)
{
    const QStringList queuedBefore = queuedJobs(); // jobs of earlier cases
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(120000));
    *report = child.readLine().trimmed();

    // Everything is printed and the program still runs: nothing is queued yet.
    QTest::qWait(1000);
    QCOMPARE(queuedJobs(), queuedBefore);

    child.write("end\n");
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

// The same for a child that reports "printed" on the default test queue:
// gives the text of the one job that its end released.
inline void printInChildThenEnd(const QString& childArgument, QString* jobText)
{
    QByteArray report;
    runChildThenEnd({childArgument}, &report);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(report, QByteArray("printed"));
    const QStringList files = waitForJobFiles(1);
    QCOMPARE(files.size(), 1);
    QCOMPARE(queuedJobs().size(), 1);
    *jobText = pdfText(files.front());
}

} // namespace testing_support
