// The installation's steps on drive tables of temporary directories: where
// "Szablony\Nowe" is made, where the templates land, and which templates are
// named as not installed.
#include "installer/installation.h"
#include "as_nobody.h"
#include "test_drives.h"
#include "template_files.h"

#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <filesystem>
#include <memory>

#include <sys/resource.h>

using installer::Installation;
using namespace testsupport;

namespace {

const QStringList None;

} // namespace

class InstallationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDrives> drives;
    // A directory on neither drive, holding another user's file: what links
    // may point to and what must never change.
    std::unique_ptr<QTemporaryDir> outside;

    // A drive table: A:, C: and D: present, B: without a disk; C: holds
    // OsKelmar and C:\Dokumenty is the current directory.
    void start(const QString& present = QStringLiteral("ACD"), const QString& empty = QStringLiteral("B"))
    {
        drives = std::make_unique<TestDrives>(present, empty);
        drives->mkdir(u'C', QStringLiteral("OsKelmar"));
        drives->mkdir(u'C', QStringLiteral("Dokumenty"));
        QVERIFY(platform::fileSystem().changeDirectory(QStringLiteral("C:\\Dokumenty")).ok);
        QCOMPARE(platform::fileSystem().currentDrive(), QStringLiteral("C:"));
    }

    QString host(QChar drive, const QString& path = {}) { return drives->root(drive) + u'/' + path; }
    QString nowe() { return drives->mkdir(u'C', QStringLiteral("OsKelmar/Szablony/Nowe")); }
    QString secret() { return outside->filePath(QStringLiteral("secret.txt")); }
    // Where the medium holds a template, under its own spelling.
    QString onTheMedium(const QString& name)
    {
        const QString at = host(u'A', "data/szablony/" + testsupport::onMedium(name));
        QFile::remove(at);
        return at;
    }
    void link(const QString& at, const QString& to) { QVERIFY2(QFile::link(to, at), qPrintable(at)); }

    // The steps of one installation in the handler's order, all five
    // templates from one source drive; what was not installed.
    QStringList install(const QString& suiteDrive, const QString& suiteDirectory, const QString& sourceDrive = "A:")
    {
        Installation installation(platform::fileSystem());
        installation.prepareTargetDirectory(suiteDrive, suiteDirectory);
        for (const QString& name : CopyOrder)
            installation.copyTemplate(sourceDrive, suiteDirectory, name);
        return installation.notInstalled();
    }

    // Makes C:\OsKelmar\Szablony\Nowe, holding the first edition of the five
    // templates when an earlier installation is to stand there.
    QString makeNowe(bool earlierInstallation)
    {
        const QString nowe = drives->mkdir(u'C', QStringLiteral("OsKelmar/Szablony/Nowe"));
        if (earlierInstallation)
            for (const QString& name : CopyOrder)
                writeFile(nowe + u'/' + name, contents(name, "1"));
        return nowe;
    }

private slots:
    void cleanup()
    {
        ::signal(SIGXFSZ, SIG_DFL);
        drives.reset();
        outside.reset();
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
        start();
        putMedium(host(u'A'), CopyOrder);
        for (const QString& entry : before) {
            if (entry.endsWith(u'/'))
                drives->mkdir(u'C', "OsKelmar/" + entry);
            else
                writeFile(host(u'C', "OsKelmar/" + entry), "stary " + entry.toUtf8());
        }
        QCOMPARE(install("C:", "C:\\OsKelmar"), None);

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
        start();
        putMedium(host(u'A'), CopyOrder, "2");
        const QString nowe = makeNowe(holdsFiles);
        const fs::path path = QFile::encodeName(nowe).toStdString();
        fs::permissions(path, fs::perms::sticky_bit, fs::perm_options::add);
        QCOMPARE(install("C:", "C:\\OsKelmar"), None);
        QCOMPARE((fs::status(path).permissions() & fs::perms::sticky_bit) == fs::perms::none, madeAgain);
        // A second installation writes the new edition over the first.
        QCOMPARE(filesIn(nowe), installedFiles(CopyOrder, "2"));
    }

    // A failed copy skips only its own template, and the templates that were
    // not copied are named in copy order.
    void templatesThatCannotBeCopiedAreNamed_data()
    {
        QTest::addColumn<QStringList>("onTheMedium");
        QTest::addColumn<QString>("sourceDrive");
        QTest::addColumn<QStringList>("notInstalled");
        QTest::newRow("all five") << CopyOrder << "A:" << None;
        QTest::newRow("no CV.DOT") << without(CopyOrder, {"CV.DOT"}) << "A:" << QStringList {"CV.DOT"};
        QTest::newRow("no Karta.dot") << without(CopyOrder, {"Karta.dot"}) << "A:" << QStringList {"Karta.dot"};
        QTest::newRow("no Laser.dot nor Dyskietka.dot") << without(CopyOrder, {"Laser.dot", "Dyskietka.dot"}) << "A:"
                                                        << QStringList {"Dyskietka.dot", "Laser.dot"};
        QTest::newRow("an empty medium") << None << "A:" << CopyOrder;
        QTest::newRow("no disk in the drive") << None << "B:" << CopyOrder;
        QTest::newRow("a drive not in the table") << None << "Q:" << CopyOrder;
        QTest::newRow("no source drive at all") << None << "" << CopyOrder;
    }
    void templatesThatCannotBeCopiedAreNamed()
    {
        QFETCH(QStringList, onTheMedium);
        QFETCH(QString, sourceDrive);
        QFETCH(QStringList, notInstalled);
        start();
        putMedium(host(u'A'), onTheMedium);
        QCOMPARE(install("C:", "C:\\OsKelmar", sourceDrive), notInstalled);
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(onTheMedium));
    }

    // The suite directory as typed reaches the copy service unchanged; the
    // drive layer resolves two backslashes, another case, and a path from
    // the root of the current drive.
    void theSuiteDirectoryIsUsedAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("as preset") << "C:\\OsKelmar";
        QTest::newRow("a trailing backslash") << "C:\\OsKelmar\\";
        QTest::newRow("small letters") << "c:\\oskelmar";
        QTest::newRow("capitals and a trailing backslash") << "C:\\OSKELMAR\\";
        QTest::newRow("without the drive") << "\\OsKelmar";
    }
    void theSuiteDirectoryIsUsedAsTyped()
    {
        QFETCH(QString, typed);
        start();
        putMedium(host(u'A'), CopyOrder);
        QCOMPARE(install("C:", typed), None);
        QCOMPARE(tree(host(u'C', "OsKelmar")),
            (QStringList {"Szablony/", "Szablony/Nowe/", "Szablony/Nowe/CV.DOT", "Szablony/Nowe/Dyskietka.dot",
                "Szablony/Nowe/Karta.dot", "Szablony/Nowe/Laser.dot", "Szablony/Nowe/Umowa.dot"}));
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(CopyOrder));
        QCOMPARE(tree(host(u'C', "Dokumenty")), None);
    }

    // "Szablony" and "Nowe" are made only where the suite directory as typed
    // became the current directory of the current drive: never in another
    // directory that happens to be current, and also when the suite drive
    // lags behind the text but the text's own drive is the current one.
    void theDirectoriesAreMadeOnlyInTheSuiteDirectory_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("suiteDrive");
        QTest::addColumn<QString>("notReady"); // a drive whose disk goes before the installation
        QTest::addColumn<bool>("made");        // Szablony\Nowe made in the typed directory
        QTest::newRow("a missing directory") << "C:\\Nie ma" << "C:" << "" << false;
        QTest::newRow("a drive with no disk") << "B:\\OsKelmar" << "C:" << "" << false;
        QTest::newRow("a drive not in the table") << "Q:\\OsKelmar" << "C:" << "" << false;
        QTest::newRow("an empty suite directory") << "" << "C:" << "" << false;
        QTest::newRow("no suite drive") << "C:\\OsKelmar" << "" << "" << true;
        QTest::newRow("on a drive other than the suite drive") << "D:\\OsKelmar" << "C:" << "" << false;
        QTest::newRow("the suite drive not ready, the text on the current drive")
            << "C:\\OsKelmar" << "D:" << "D" << true;
    }
    void theDirectoriesAreMadeOnlyInTheSuiteDirectory()
    {
        QFETCH(QString, typed);
        QFETCH(QString, suiteDrive);
        QFETCH(QString, notReady);
        QFETCH(bool, made);
        start();
        putMedium(host(u'A'), CopyOrder);
        drives->mkdir(u'D', QStringLiteral("OsKelmar"));
        if (!notReady.isEmpty())
            QVERIFY(QDir(host(notReady[0])).removeRecursively());
        const QStringList before = everyDrive(*drives);

        const QStringList notInstalled = install(suiteDrive, typed);

        QStringList after = before;
        if (made) {
            const QString at = "C:/" + typed.mid(3).replace(u'\\', u'/') + u'/';
            after << at + "Szablony/" << at + "Szablony/Nowe/";
            for (const QString& name : CopyOrder)
                after << at + "Szablony/Nowe/" + name;
            after.sort();
        }
        QCOMPARE(everyDrive(*drives), after);
        QCOMPARE(notInstalled, made ? None : CopyOrder);
    }

    // An empty suite directory aims every copy at \szablony\nowe\ on the
    // current drive, where one stands already.
    void anEmptySuiteDirectoryAimsAtTheRootOfTheCurrentDrive()
    {
        start();
        putMedium(host(u'A'), CopyOrder);
        drives->mkdir(u'C', QStringLiteral("SZABLONY/NOWE"));
        QCOMPARE(install("C:", ""), None);
        QCOMPARE(filesIn(host(u'C', "SZABLONY/NOWE")), installedFiles(CopyOrder));
        QCOMPARE(tree(host(u'C', "OsKelmar")), None);
    }

    // Links on the drives and read-only templates: a link in Nowe gives way
    // to the new template, a link on the medium is read only when it stays
    // on the medium, a suite directory reached through a link gets its
    // templates, and a read-only template stays as it was and is named, also
    // for root. Nothing outside the drives changes.
    void linksAndReadOnlyTemplates_data()
    {
        using Plant = void (*)(InstallationTest&);
        QTest::addColumn<Plant>("plant");
        QTest::addColumn<bool>("asNobody");
        QTest::addColumn<QString>("nowe");           // where the templates land, below C:
        QTest::addColumn<QStringList>("notInstalled");
        QTest::addColumn<QString>("kept");           // a template in Nowe that keeps its earlier bytes
        const auto row = [](const char* name, Plant plant, const QStringList& notInstalled = {},
                             const QString& kept = {}, bool asNobody = false) {
            QTest::newRow(name) << plant << asNobody << QStringLiteral("OsKelmar/Szablony/Nowe") << notInstalled << kept;
        };
        row("a link in Nowe to a file outside", [](InstallationTest& t) {
            t.link(t.nowe() + "/CV.DOT", t.secret());
        });
        row("a dangling link in Nowe", [](InstallationTest& t) {
            t.link(t.nowe() + "/Laser.dot", t.outside->filePath("nowy.dot"));
        });
        row("a link on the medium to a file outside", [](InstallationTest& t) {
            t.link(t.onTheMedium("Laser.dot"), t.secret());
        }, {"Laser.dot"});
        row("a link on the medium to another file of it", [](InstallationTest& t) {
            writeFile(t.host(u'A', "inne/szablon.dot"), contents("Laser.dot"));
            t.link(t.onTheMedium("Laser.dot"), t.host(u'A', "inne/szablon.dot"));
        });
        const Plant readOnly = [](InstallationTest& t) {
            writeFile(t.nowe() + "/CV.DOT", "an earlier template");
            QVERIFY(QFile::setPermissions(t.nowe() + "/CV.DOT", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        };
        row("a read-only template in Nowe", readOnly, {"CV.DOT"}, "CV.DOT");
        row("a read-only template in Nowe, as an ordinary user", readOnly, {"CV.DOT"}, "CV.DOT", true);
        QTest::newRow("a suite directory reached through a directory link")
            << Plant([](InstallationTest& t) {
                   QVERIFY(QDir(t.host(u'C', "OsKelmar")).removeRecursively());
                   t.drives->mkdir(u'C', QStringLiteral("Programy/Kelmar97"));
                   t.link(t.host(u'C', "OsKelmar"), t.host(u'C', "Programy/Kelmar97"));
               })
            << false << QStringLiteral("Programy/Kelmar97/Szablony/Nowe") << QStringList {} << QString();
    }
    void linksAndReadOnlyTemplates()
    {
        using Plant = void (*)(InstallationTest&);
        QFETCH(Plant, plant);
        QFETCH(bool, asNobody);
        QFETCH(QString, nowe);
        QFETCH(QStringList, notInstalled);
        QFETCH(QString, kept);
        start();
        putMedium(host(u'A'), CopyOrder);
        outside = std::make_unique<QTemporaryDir>();
        writeFile(secret(), "secret");
        QVERIFY(QFile::setPermissions(secret(), QFile::ReadOwner | QFile::WriteOwner));
        plant(*this);

        QStringList result;
        if (asNobody) {
            QVERIFY(giveToNobody(QFileInfo(drives->root(u'A')).path()));
            const auto names = runAsNobody([&] { return install("C:", "C:\\OsKelmar").join(u'/').toUtf8(); });
            if (!names)
                QSKIP("the installation cannot be run as the user nobody here");
            result = QString::fromUtf8(*names).split(u'/', Qt::SkipEmptyParts);
        } else {
            result = install("C:", "C:\\OsKelmar");
        }

        QCOMPARE(result, notInstalled);
        std::map<QString, QByteArray> expected = installedFiles(without(CopyOrder, notInstalled));
        if (!kept.isEmpty())
            expected[kept] = "an earlier template";
        QCOMPARE(filesIn(host(u'C', nowe)), expected);
        const auto entries = QDir(host(u'C', nowe)).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& file : entries)
            QVERIFY2(!file.isSymLink(), qPrintable(file.fileName()));
        QCOMPARE(tree(outside->path()), QStringList {"secret.txt"});
        QCOMPARE(readFile(secret()), QByteArray("secret"));
        namespace fs = std::filesystem;
        QCOMPARE(fs::status(QFile::encodeName(secret()).toStdString()).permissions(),
                 fs::perms::owner_read | fs::perms::owner_write);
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
        start();
        putMedium(host(u'A'), CopyOrder, "2");
        const QString nowe = makeNowe(earlierInstallation);

        // Dyskietka.dot is the one template larger than the limit.
        rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit limited = old;
        limited.rlim_cur = 100 * 1024;
        QVERIFY(contents("Dyskietka.dot").size() > qsizetype(limited.rlim_cur));
        ::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const QStringList notInstalled = install("C:", "C:\\OsKelmar");
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);

        std::map<QString, QByteArray> expected = installedFiles(without(CopyOrder, {"Dyskietka.dot"}), "2");
        if (earlierInstallation)
            expected["Dyskietka.dot"] = contents("Dyskietka.dot", "1");
        QCOMPARE(filesIn(nowe), expected); // no temporary file either
        QCOMPARE(notInstalled, QStringList {"Dyskietka.dot"});
    }
};

QTEST_GUILESS_MAIN(InstallationTest)
#include "installation_test.moc"
