// "&Instaluj" on step 3: the two floppy prompts, the directories made in the
// suite directory, the five templates copied from the medium, and the
// completion form, on drive tables of temporary directories.
#include "wizard_fixture.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <map>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace installer;
using testsupport::ShownBox;
using testsupport::WizardFixture;

namespace {

// The templates as the program names them, in the order it copies them.
const QStringList CopyOrder {"CV.DOT", "Dyskietka.dot", "Laser.dot", "Umowa.dot", "Karta.dot"};

// How the sample medium spells them: the names ignore case.
QString onMedium(const QString& name)
{
    static const std::map<QString, QString> spelling {{"CV.DOT", "cv.dot"}, {"Dyskietka.dot", "DYSKIETKA.DOT"},
        {"Laser.dot", "laser.DOT"}, {"Umowa.dot", "Umowa.DOT"}, {"Karta.dot", "karta.dot"}};
    return spelling.at(name);
}

// Each template's bytes, all different: one spans several copy chunks and
// holds every byte value, one is empty.
QByteArray contents(const QString& name, const QByteArray& edition = "1")
{
    if (name == u"Dyskietka.dot") {
        QByteArray big;
        for (int i = 0; i < 200 * 1024; ++i)
            big.append(char((i * 7 + edition.size()) % 256));
        return big + edition;
    }
    if (name == u"Umowa.dot")
        return {};
    return "{\\rtf1 " + name.toUtf8() + " wydanie " + edition + "}\r\n\x1a";
}

QByteArray readFile(const QString& host)
{
    QFile f(host);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& host, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(host).path());
    QFile f(host);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Every directory and file below a directory, relative to it, sorted.
QStringList tree(const QString& host)
{
    QStringList entries;
    QDirIterator it(host, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << QDir(host).relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? "/" : "");
    }
    entries.sort();
    return entries;
}

// The names in a directory and the bytes of each file.
std::map<QString, QByteArray> filesIn(const QString& host)
{
    std::map<QString, QByteArray> files;
    for (const QFileInfo& f : QDir(host).entryInfoList(QDir::Files | QDir::Hidden))
        files[f.fileName()] = readFile(f.filePath());
    return files;
}

// The files a correct installation leaves, from a medium of one edition.
std::map<QString, QByteArray> installedFiles(const QStringList& names, const QByteArray& edition = "1")
{
    std::map<QString, QByteArray> files;
    for (const QString& name : names)
        files[name] = contents(name, edition);
    return files;
}

QStringList without(QStringList names, const QStringList& left)
{
    for (const QString& name : left)
        names.removeAll(name);
    return names;
}

// Which files are opened in a directory, in order, as inotify reports them.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& host)
        : fd_(inotify_init1(IN_NONBLOCK))
    {
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(host).constData(), IN_OPEN);
    }
    ~OpenedFiles()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    bool watching() const { return fd_ >= 0; }

    // The files opened since the last call.
    QStringList take()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0)
                return names;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    names << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
};

// The completion form's text after a good installation.
const QString Completed = QStringLiteral(
    "Program zakończył instalację pomyślnie. Szablony dostępne są po wybraniu &PLIK -> NOWY na zakładce Nowe."
    "               UWAGA! Teraz program umożliwi wydrukowanie zagubionych stron lub wydrukowanie kopii "
    "istniejących. Jeśli nie chcesz drukować odznacz tą opcję.");

// ... and after one that left templates out.
QString notInstalled(const QString& names)
{
    return "Instalacja nie powiodła się. Nie zainstalowano szablonów: " + names
        + ". Sprawdź dyskietki oraz ścieżkę programu Ostrena Kelmar 97 i uruchom instalator ponownie."
          "               UWAGA! Teraz program umożliwi wydrukowanie zagubionych stron lub wydrukowanie kopii "
          "istniejących. Jeśli nie chcesz drukować odznacz tą opcję.";
}

ShownBox prompt(const char* which, const QString& drive)
{
    return {QString::fromUtf8(which) + drive, 65, QStringLiteral("Setup")};
}

} // namespace

class InstallationTest : public QObject {
    Q_OBJECT

    WizardFixture wizard;

    QString host(QChar drive, const QString& path = {}) { return wizard.drives().root(drive) + u'/' + path; }

    // Puts the named templates on a drive's medium, as \data\szablony\.
    void putMedium(QChar drive, const QStringList& names, const QByteArray& edition = "1")
    {
        for (const QString& name : names)
            writeFile(host(drive, "data/szablony/" + onMedium(name)), contents(name, edition));
    }

    // Makes C:\OsKelmar\Szablony\Nowe, holding the first edition of the five
    // templates when an earlier installation is to stand there.
    QString makeNowe(bool earlierInstallation)
    {
        const QString nowe = wizard.drives().mkdir(u'C', QStringLiteral("OsKelmar/Szablony/Nowe"));
        if (earlierInstallation)
            for (const QString& name : CopyOrder)
                writeFile(nowe + u'/' + name, contents(name, "1"));
        return nowe;
    }

    // Walks from the welcome form to step 3; a suite directory is typed on
    // step 2 when given.
    void walkToStepThree(const std::optional<QString>& suiteDirectory = std::nullopt)
    {
        startWizard();
        QTest::mouseClick(forms().form1->Command2, Qt::LeftButton);
        QTest::mouseClick(forms().form8->Command1, Qt::LeftButton);
        if (suiteDirectory) {
            Form2& form2 = forms().form2.get();
            QVERIFY(WizardFixture::activate(form2));
            form2.Text1->setFocus();
            form2.Text1->selectAll();
            QTest::keyClick(form2.Text1, Qt::Key_Backspace);
            WizardFixture::type(form2.Text1, *suiteDirectory);
            QCOMPARE(form2.Text1->text(), *suiteDirectory);
        }
        QTest::mouseClick(forms().form2->Command2, Qt::LeftButton);
        QCOMPARE(wizard.states(), QStringLiteral("Form2 hidden, Form5 shown, Form8 hidden"));
    }

    void pressInstall()
    {
        QPushButton* install = forms().form5->Command1;
        QCOMPARE(install->text(), QStringLiteral("&Instaluj"));
        QTest::mouseClick(install, Qt::LeftButton);
    }

    // Every directory and file on every drive of the table.
    QStringList everyDrive()
    {
        QStringList all;
        for (const QChar drive : QStringLiteral("ABCD"))
            for (const QString& entry : tree(host(drive)))
                all << QString(drive) + ":/" + entry;
        return all;
    }

    void expectCompletionForm(const QString& text)
    {
        QCOMPARE(wizard.states(), QStringLiteral("Form2 hidden, Form3 hidden, Form5 hidden, Form7 shown, Form8 hidden"));
        QCOMPARE(forms().form7->Label1->text(), text);
        // The whole text can be read within the label, however many names it lists.
        const platform::Label* label = forms().form7->Label1;
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(!wizard.windowEvents.contains(QStringLiteral("show Form3")));
        QVERIFY(!platform::programEnded());
    }

private slots:
    void initTestCase() { WizardFixture::setUpApplication(); }
    void cleanup()
    {
        ::signal(SIGXFSZ, SIG_DFL);
        wizard.finish();
    }

    // Where the templates land for each state of the suite directory, and
    // what was there before stays.
    void theTemplatesLandInTheSuiteDirectory_data()
    {
        QTest::addColumn<QStringList>("before"); // below C:\OsKelmar; a trailing slash makes a directory
        QTest::addColumn<QString>("landing");    // below C:\OsKelmar
        QTest::addColumn<QStringList>("kept");   // files of `before` that stay as they were
        QTest::newRow("no Szablony yet") << QStringList {} << "Szablony/Nowe" << QStringList {};
        QTest::newRow("Szablony there, in capitals") << QStringList {"SZABLONY/"} << "SZABLONY/Nowe" << QStringList {};
        QTest::newRow("Szablony without Nowe") << QStringList {"Szablony/List.dot"} << "Szablony/Nowe"
                                               << QStringList {"Szablony/List.dot"};
        QTest::newRow("Nowe empty") << QStringList {"szablony/nowe/"} << "szablony/Nowe" << QStringList {};
        QTest::newRow("Nowe holds files of its own")
            << QStringList {"Szablony/NOWE/Faktura.dot", "Szablony/NOWE/cv.dot"} << "Szablony/NOWE"
            << QStringList {"Szablony/NOWE/Faktura.dot"};
    }
    void theTemplatesLandInTheSuiteDirectory()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, landing);
        QFETCH(QStringList, kept);
        wizard.start();
        putMedium(u'A', CopyOrder);
        for (const QString& entry : before) {
            if (entry.endsWith(u'/'))
                wizard.drives().mkdir(u'C', "OsKelmar/" + entry);
            else
                writeFile(host(u'C', "OsKelmar/" + entry), "stary " + entry.toUtf8());
        }
        walkToStepThree();
        pressInstall();

        std::map<QString, QByteArray> expected = installedFiles(CopyOrder);
        if (before.contains(QStringLiteral("Szablony/NOWE/cv.dot"))) {
            // The name on disk is kept; its bytes are the new template's.
            expected["cv.dot"] = expected["CV.DOT"];
            expected.erase("CV.DOT");
        }
        for (const QString& file : kept)
            if (file.startsWith(landing + u'/'))
                expected[file.section(u'/', -1)] = "stary " + file.toUtf8();
        QCOMPARE(filesIn(host(u'C', "OsKelmar/" + landing)), expected);
        for (const QString& file : kept)
            QCOMPARE(readFile(host(u'C', "OsKelmar/" + file)), "stary " + file.toUtf8());
        // One templates directory, whatever its case.
        QCOMPARE(QDir(host(u'C', "OsKelmar")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
        expectCompletionForm(Completed);
    }

    // An empty "Nowe" is removed and made again; one that holds files is
    // left as it is. The sticky bit, which making a directory never sets,
    // tells the two apart.
    void noweIsMadeAgainOnlyWhenEmpty_data()
    {
        QTest::addColumn<bool>("holdsFiles");
        QTest::addColumn<bool>("madeAgain");
        QTest::newRow("empty") << false << true;
        QTest::newRow("holding an earlier installation") << true << false;
    }
    void noweIsMadeAgainOnlyWhenEmpty()
    {
        QFETCH(bool, holdsFiles);
        QFETCH(bool, madeAgain);
        namespace fs = std::filesystem;
        wizard.start();
        putMedium(u'A', CopyOrder, "2");
        const QString nowe = makeNowe(holdsFiles);
        const fs::path path = QFile::encodeName(nowe).toStdString();
        fs::permissions(path, fs::perms::sticky_bit, fs::perm_options::add);
        walkToStepThree();
        pressInstall();
        QCOMPARE((fs::status(path).permissions() & fs::perms::sticky_bit) == fs::perms::none, madeAgain);
        // A second installation writes the new edition over the first.
        QCOMPARE(filesIn(nowe), installedFiles(CopyOrder, "2"));
        expectCompletionForm(Completed);
    }

    // Both prompts name the source drive directly after their last blank;
    // Cancel, or closing the box, leads on exactly like OK.
    void thePromptsAskForTheFloppiesInTheSourceDrive_data()
    {
        QTest::addColumn<QString>("sourceDrive");
        QTest::addColumn<QList<int>>("answers");
        QTest::newRow("A:, OK at both") << "A:" << QList<int> {1, 1};
        QTest::newRow("A:, Cancel at both") << "A:" << QList<int> {2, 2};
        QTest::newRow("A:, Cancel at the first") << "A:" << QList<int> {2, 1};
        QTest::newRow("A:, Cancel at the second") << "A:" << QList<int> {1, 2};
        QTest::newRow("D:, OK at both") << "D:" << QList<int> {1, 1};
        QTest::newRow("D:, Cancel at both") << "D:" << QList<int> {2, 2};
    }
    void thePromptsAskForTheFloppiesInTheSourceDrive()
    {
        QFETCH(QString, sourceDrive);
        QFETCH(QList<int>, answers);
        wizard.start();
        putMedium(sourceDrive[0], CopyOrder);
        startWizard();
        QTest::mouseClick(forms().form1->Command2, Qt::LeftButton);
        QVERIFY(forms().form8->Drive1->setDrive(sourceDrive).ok); // the user picks the drive
        QTest::mouseClick(forms().form8->Command1, Qt::LeftButton);
        QTest::mouseClick(forms().form2->Command2, Qt::LeftButton);
        wizard.answers = answers;
        pressInstall();
        QCOMPARE(wizard.boxes,
            (QList<ShownBox> {prompt("Włóż drugą dyskietkę do napędu ", sourceDrive),
                prompt("Włóż trzecią dyskietkę do napędu ", sourceDrive)}));
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(CopyOrder));
        expectCompletionForm(Completed);
    }

    // Four templates come from the second floppy, in order, and the fifth
    // from the third floppy, which the user puts in at the second prompt.
    void theThirdFloppyGivesTheFifthTemplate()
    {
        wizard.start();
        const QStringList secondFloppy = CopyOrder.first(4);
        putMedium(u'A', secondFloppy);
        OpenedFiles opened(host(u'A', "data/szablony"));
        QVERIFY(opened.watching());
        QStringList openedBeforeThirdFloppy;
        platform::setMessageBoxScript([&](const QString& text, int style, const QString& title) {
            wizard.boxes.append({text, style, title});
            if (wizard.boxes.size() == 2) {
                openedBeforeThirdFloppy = opened.take();
                for (const QString& name : secondFloppy)
                    QFile::remove(host(u'A', "data/szablony/" + onMedium(name)));
                putMedium(u'A', {"Karta.dot"});
                opened.take(); // the test's own writing
            }
            return 1;
        });
        walkToStepThree();
        pressInstall();
        QStringList expectedOpened;
        for (const QString& name : secondFloppy)
            expectedOpened << onMedium(name);
        QCOMPARE(openedBeforeThirdFloppy, expectedOpened);
        QCOMPARE(opened.take(), QStringList {onMedium("Karta.dot")});
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(CopyOrder));
        expectCompletionForm(Completed);
    }

    // The fifth copy reads the source drive again when it runs.
    void theFifthCopyReadsTheSourceDriveAgain()
    {
        wizard.start();
        putMedium(u'A', CopyOrder.first(4));
        putMedium(u'D', {"Karta.dot"});
        platform::setMessageBoxScript([&](const QString& text, int style, const QString& title) {
            wizard.boxes.append({text, style, title});
            if (wizard.boxes.size() == 2)
                (void)forms().form8->Drive1->setDrive(QStringLiteral("D:"));
            return 1;
        });
        walkToStepThree();
        pressInstall();
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(CopyOrder));
    }

    // A failed copy skips only its own template; the completion form names
    // what is missing, in copy order.
    void templatesThatCannotBeCopiedAreNamed_data()
    {
        QTest::addColumn<QStringList>("onTheMedium");
        QTest::addColumn<bool>("diskInTheDrive");
        QTest::addColumn<QString>("text");
        QTest::newRow("all five") << CopyOrder << true << Completed;
        QTest::newRow("no CV.DOT") << without(CopyOrder, {"CV.DOT"}) << true << notInstalled("CV.DOT");
        QTest::newRow("no Karta.dot") << without(CopyOrder, {"Karta.dot"}) << true << notInstalled("Karta.dot");
        QTest::newRow("no Laser.dot nor Dyskietka.dot")
            << without(CopyOrder, {"Laser.dot", "Dyskietka.dot"}) << true << notInstalled("Dyskietka.dot, Laser.dot");
        QTest::newRow("an empty medium") << QStringList {} << true
                                         << notInstalled("CV.DOT, Dyskietka.dot, Laser.dot, Umowa.dot, Karta.dot");
        QTest::newRow("no disk in the drive")
            << CopyOrder << false << notInstalled("CV.DOT, Dyskietka.dot, Laser.dot, Umowa.dot, Karta.dot");
    }
    void templatesThatCannotBeCopiedAreNamed()
    {
        QFETCH(QStringList, onTheMedium);
        QFETCH(bool, diskInTheDrive);
        QFETCH(QString, text);
        wizard.start();
        putMedium(u'A', onTheMedium);
        walkToStepThree();
        if (!diskInTheDrive)
            QVERIFY(QDir(host(u'A')).removeRecursively());
        pressInstall();
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(diskInTheDrive ? onTheMedium : QStringList {}));
        QCOMPARE(wizard.boxes.size(), 2);
        expectCompletionForm(text);
    }

    // The suite directory as typed reaches the copy service unchanged; the
    // drive layer resolves two backslashes and another case.
    void theSuiteDirectoryIsUsedAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a trailing backslash") << "C:\\OsKelmar\\";
        QTest::newRow("small letters") << "c:\\oskelmar";
        QTest::newRow("capitals and a trailing backslash") << "C:\\OSKELMAR\\";
    }
    void theSuiteDirectoryIsUsedAsTyped()
    {
        QFETCH(QString, typed);
        wizard.start();
        putMedium(u'A', CopyOrder);
        walkToStepThree(typed);
        pressInstall();
        QCOMPARE(tree(host(u'C')), (QStringList {"OsKelmar/", "OsKelmar/Szablony/", "OsKelmar/Szablony/Nowe/",
                                       "OsKelmar/Szablony/Nowe/CV.DOT", "OsKelmar/Szablony/Nowe/Dyskietka.dot",
                                       "OsKelmar/Szablony/Nowe/Karta.dot", "OsKelmar/Szablony/Nowe/Laser.dot",
                                       "OsKelmar/Szablony/Nowe/Umowa.dot"}));
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(CopyOrder));
        expectCompletionForm(Completed);
    }

    // When the suite drive or the suite directory cannot be made current,
    // no directory is made anywhere, though the current directory is another
    // one; the copies are tried and fail.
    void aSuiteDirectoryThatCannotBeEnteredLeavesNoDirectories_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suiteDrive"); // set after typing, as the browser's "OK" may
        QTest::addColumn<bool>("suiteDriveReady");
        QTest::newRow("a missing directory") << "C:\\Nie ma" << "C:" << true;
        QTest::newRow("a drive with no disk") << "B:\\OsKelmar" << "C:" << true;
        QTest::newRow("a drive not in the table") << "Q:\\OsKelmar" << "C:" << true;
        QTest::newRow("the suite drive is not ready") << "C:\\OsKelmar" << "D:" << false;
        QTest::newRow("an empty suite directory") << "" << "C:" << true;
    }
    void aSuiteDirectoryThatCannotBeEnteredLeavesNoDirectories()
    {
        QFETCH(QString, typed);
        QFETCH(QString, suiteDrive);
        QFETCH(bool, suiteDriveReady);
        wizard.start();
        putMedium(u'A', CopyOrder);
        wizard.drives().mkdir(u'C', QStringLiteral("Dokumenty"));
        QVERIFY(platform::fileSystem().changeDirectory(QStringLiteral("C:\\Dokumenty")).ok);
        walkToStepThree(typed);
        QVERIFY(forms().form2->Drive1->setDrive(suiteDrive).ok);
        if (!suiteDriveReady)
            QVERIFY(QDir(host(suiteDrive[0])).removeRecursively());
        const QStringList before = everyDrive();
        pressInstall();
        QCOMPARE(everyDrive(), before);
        QCOMPARE(wizard.boxes.size(), 2);
        expectCompletionForm(notInstalled("CV.DOT, Dyskietka.dot, Laser.dot, Umowa.dot, Karta.dot"));
    }

    // An empty suite directory aims every copy at \szablony\nowe\ on the
    // current drive.
    void anEmptySuiteDirectoryAimsAtTheRootOfTheCurrentDrive()
    {
        wizard.start();
        putMedium(u'A', CopyOrder);
        wizard.drives().mkdir(u'C', QStringLiteral("SZABLONY/NOWE"));
        walkToStepThree(QString());
        pressInstall();
        QCOMPARE(filesIn(host(u'C', "SZABLONY/NOWE")), installedFiles(CopyOrder));
        QCOMPARE(tree(host(u'C', "OsKelmar")), QStringList {});
        expectCompletionForm(Completed);
    }

    // A copy that fails part-way, here on a file size limit, leaves no
    // half-written template and the earlier one as it was.
    void aCopyFailingPartWayLeavesNoPartialFile_data()
    {
        QTest::addColumn<bool>("earlierInstallation");
        QTest::newRow("no earlier template") << false;
        QTest::newRow("over an earlier template") << true;
    }
    void aCopyFailingPartWayLeavesNoPartialFile()
    {
        QFETCH(bool, earlierInstallation);
        wizard.start();
        putMedium(u'A', CopyOrder, "2");
        const QString nowe = makeNowe(earlierInstallation);
        walkToStepThree();

        // Dyskietka.dot is the one template larger than the limit.
        rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit limited = old;
        limited.rlim_cur = 100 * 1024;
        QVERIFY(contents("Dyskietka.dot").size() > qsizetype(limited.rlim_cur));
        ::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        pressInstall();
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);

        std::map<QString, QByteArray> expected = installedFiles(without(CopyOrder, {"Dyskietka.dot"}), "2");
        if (earlierInstallation)
            expected["Dyskietka.dot"] = contents("Dyskietka.dot", "1");
        QCOMPARE(filesIn(nowe), expected); // no temporary file either
        expectCompletionForm(notInstalled("Dyskietka.dot"));
    }

    // The template names come from the hidden store, loaded on the first
    // copy and never shown; the files take its names and case.
    void theTemplateNamesComeFromTheHiddenStore()
    {
        wizard.start();
        putMedium(u'A', CopyOrder);
        walkToStepThree();
        QVERIFY(!forms().form3.isLoaded());
        pressInstall();
        Form3& store = forms().form3.get();
        QCOMPARE(store.windowTitle(), QStringLiteral("Zasoby programu SETUP"));
        QCOMPARE(store.Frame1->title(), QStringLiteral("Szablony"));
        QVERIFY(!store.windowIcon().isNull());
        QCOMPARE(QDir(host(u'C', "OsKelmar/Szablony/Nowe")).entryList(QDir::Files, QDir::Name),
            (QStringList {"CV.DOT", "Dyskietka.dot", "Karta.dot", "Laser.dot", "Umowa.dot"}));
        QCOMPARE(wizard.windowEvents.filter(QStringLiteral("Form3")), QStringList {});
        expectCompletionForm(Completed);
    }

    // Step 3 goes before the completion form comes.
    void stepThreeMakesWayForTheCompletionForm()
    {
        wizard.start();
        putMedium(u'A', CopyOrder);
        walkToStepThree();
        wizard.windowEvents.clear();
        pressInstall();
        QCOMPARE(wizard.windowEvents, (QStringList {"hide Form5", "show Form7"}));
        QVERIFY(QTest::qWaitForWindowActive(&forms().form7.get()));
        expectCompletionForm(Completed);
    }
};

QTEST_MAIN(InstallationTest)
#include "installation_test.moc"
