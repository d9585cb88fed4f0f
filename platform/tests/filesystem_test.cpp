// Drive letters and case-insensitive names over real directories: each test
// builds a small tree under a temporary root and a drive table for it.
#include "platform/filesystem.h"
#include "as_nobody.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <csignal>
#include <optional>
#include <ostream>
#include <tuple>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Failure messages show names as text.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

using platform::FileSystem;

namespace {

// Gives each test its own temporary root. Directories under it play the disks: the helpers reach
// them by host path, the FileSystem under test by drive letter, so a result can be checked without
// relying on the code that made it.
class Disk : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, and the directory is deleted with it,
    // so nothing written here reaches another test.
    QTemporaryDir tmp;

    QString host(const QString& relative) const { return tmp.filePath(relative); }

    // mkpath() makes missing parents too and accepts a directory that exists already. The function
    // returns void because the ASSERT macros need that.
    void mkdirs(const QStringList& dirs) const
    {
        for (const QString& dir : dirs)
            ASSERT_TRUE(QDir().mkpath(host(dir))) << dir.toStdString();
    }

    // Creates the file or cuts an existing one to nothing before writing; its directory must
    // exist.
    void write(const QString& file, const QByteArray& bytes) const
    {
        QFile f(host(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // The marker for a file that cannot be opened keeps a missing file apart from an empty one,
    // which reads as "".
    QByteArray read(const QString& file) const
    {
        QFile f(host(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Hidden entries are included, so that a leftover temporary file with a leading dot would show
    // up. A missing directory gives an empty list.
    QStringList entries(const QString& dir) const
    {
        return QDir(host(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                         QDir::Name);
    }

    // A: is the floppy with the templates, C: the suite's disk, working in C:.
    FileSystem standard()
    {
        // The names differ in case from those most tests type, such as A:\DATA for data, so that
        // finding them exercises the lookup without regard to case.
        mkdirs({"floppy/data/szablony", "c/OsKelmar/Szablony/Nowe", "c/Zażółć", "c/Dokumenty"});
        write("floppy/data/szablony/cv.dot", "cv template");
        return make(QStringLiteral("A:=%1;C:=%2").arg(host("floppy"), host("c")), host("c"));
    }

    // The warnings go into the fixture's string, which a test can read after the call.
    FileSystem make(const QString& table, const QString& working)
    {
        QTextStream stream(&warnings);
        return FileSystem::fromTable(table, working, stream);
    }

    QString warnings;
};

// --- The drive table ---------------------------------------------------------

TEST_F(Disk, TableGivesDrivesInLetterOrderWithTheirRoots)
{
    mkdirs({"c", "floppy"});
    // The table is written out of order, with a small letter and a trailing slash. The drives come
    // back sorted, with the letter in upper case and the root without the slash.
    const FileSystem fs = make(QStringLiteral("C:=%1;a:=%2/").arg(host("c"), host("floppy")), host("c"));
    ASSERT_EQ(fs.drives().size(), 2u);
    EXPECT_EQ(fs.drives()[0].value(), "A:");
    EXPECT_EQ(fs.drives()[0].root, host("floppy"));
    EXPECT_EQ(fs.drives()[1].value(), "C:");
    EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
}

TEST_F(Disk, MalformedEntriesAreReportedOneLineEachAndSkipped)
{
    mkdirs({"c", "d"});
    const QStringList malformed = {
        "Q",               // no drive at all
        "1:=/tmp",         // not a letter
        "E=/tmp",          // no colon
        "F:/tmp",          // no '='
        "G:=",             // no directory
        "H:=relative/dir", // not an absolute directory
        "C:=/elsewhere",   // C: a second time
    };
    const QString table =
        QStringLiteral("C:=%1;%2;D:=%3").arg(host("c"), malformed.join(u';'), host("d"));
    const FileSystem fs = make(table, host("c"));

    ASSERT_EQ(fs.drives().size(), 2u);
    EXPECT_EQ(fs.drives()[0].root, host("c"));
    EXPECT_EQ(fs.drives()[1].root, host("d"));
    const QStringList lines = warnings.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), malformed.size()) << warnings.toStdString();
    for (qsizetype i = 0; i < malformed.size(); ++i)
        EXPECT_TRUE(lines[i].contains(u'"' + malformed[i] + u'"')) << lines[i].toStdString();
    // The same entries, as written, for the message that names them.
    EXPECT_EQ(fs.unreadEntries(), malformed);
}

TEST_F(Disk, EmptyEntriesAreNoEntries)
{
    mkdirs({"c"});
    const FileSystem fs = make(QStringLiteral(";; ;C:=%1;;").arg(host("c")), host("c"));
    EXPECT_EQ(fs.drives().size(), 1u);
    EXPECT_EQ(fs.unreadEntries(), QStringList{});
    EXPECT_TRUE(warnings.isEmpty()) << warnings.toStdString();
}

TEST_F(Disk, UnsetOrEmptyTableGivesHomeAsCAndTheMachineRootAsZ)
{
    // A variable that is not set and one set to an empty string are different states of the
    // environment, and both must give the default table.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        if (value)
            qputenv("SETUP_DRIVES", value);
        else
            qunsetenv("SETUP_DRIVES");
        QTextStream stream(&warnings);
        const FileSystem fs = FileSystem::fromEnvironment(stream);
        ASSERT_EQ(fs.drives().size(), 2u);
        EXPECT_EQ(fs.drives()[0].value(), "C:");
        EXPECT_EQ(fs.drives()[0].root, QDir::cleanPath(QDir::homePath()));
        EXPECT_EQ(fs.drives()[1].value(), "Z:");
        EXPECT_EQ(fs.drives()[1].root, "/");
    }
    // The environment belongs to the whole process, so the variable is taken out again before
    // other tests run.
    qunsetenv("SETUP_DRIVES");
}

TEST_F(Disk, EnvironmentTableIsRead)
{
    mkdirs({"floppy"});
    // encodeName() gives the bytes that the system uses for file names, as the environment holds
    // bytes and not QString text.
    qputenv("SETUP_DRIVES", QFile::encodeName("A:=" + host("floppy")));
    QTextStream stream(&warnings);
    const FileSystem fs = FileSystem::fromEnvironment(stream);
    // Unset ahead of the checks, since a failing ASSERT leaves the function at once and would keep
    // the variable set.
    qunsetenv("SETUP_DRIVES");
    ASSERT_EQ(fs.drives().size(), 1u);
    EXPECT_EQ(fs.drives()[0].root, host("floppy"));
}

struct StartCase {
    const char* working; // below the temporary root
    const char* table;   // %1 is the temporary root
    const char* drive;
    const char* directory;
};

class StartingDrive : public Disk, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartingDrive, IsTheDriveHoldingTheWorkingDirectoryElseCElseTheFirst)
{
    mkdirs({"c/suite/work", "c/d/sub", "other"});
    const StartCase& c = GetParam();
    const FileSystem fs = make(QString::fromUtf8(c.table).arg(tmp.path()), host(c.working));
    EXPECT_EQ(fs.currentDrive(), c.drive) << c.working << " in " << c.table;
    EXPECT_EQ(fs.currentDirectory(QChar(c.drive[0])), c.directory) << c.working << " in " << c.table;
    if (!fs.currentDrive().isEmpty()) {
        EXPECT_TRUE(fs.selectable(fs.currentDrive())) << c.working << " in " << c.table;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drives, StartingDrive,
    ::testing::Values(
        StartCase{"c/suite/work", "C:=%1/c;Z:=%1", "C:", "C:\\suite\\work"},
        StartCase{"c", "C:=%1/c;Z:=%1", "C:", "C:\\"},
        // The longest root wins, whatever the order of the table.
        StartCase{"c/d/sub", "D:=%1/c/d;C:=%1/c;Z:=%1", "D:", "D:\\sub"},
        StartCase{"c/d/sub", "Z:=%1;C:=%1/c", "C:", "C:\\d\\sub"},
        // Outside every root: C:, else the first drive, each at its root.
        StartCase{"other", "B:=%1/c/d;C:=%1/c", "C:", "C:\\"},
        StartCase{"other", "E:=%1/c/d;B:=%1/c", "B:", "B:\\"},
        // Only a drive that can be selected: one whose directory is there.
        StartCase{"other", "A:=%1/missing;E:=%1/c", "E:", "E:\\"},
        StartCase{"other", "C:=%1/missing;D:=%1/c/d;B:=%1/gone", "D:", "D:\\"},
        StartCase{"other", "A:=%1/missing;B:=%1/gone", "", ""}));

TEST_F(Disk, OtherDrivesStartAtTheirRoots)
{
    // Neither root is made on disk here, so the starting directories come from the table and the
    // working directory without a medium. A letter outside the table gives an empty text.
    const FileSystem fs = make(QStringLiteral("A:=%1;C:=%2").arg(host("a"), host("c")),
                               host("c/OsKelmar"));
    EXPECT_EQ(fs.currentDirectory(u'A'), "A:\\");
    EXPECT_EQ(fs.currentDirectory(u'Q'), "");
}

TEST_F(Disk, EmptyTableHasNoCurrentDriveAndEveryServiceFails)
{
    // An empty text passed straight to fromTable() means no drives; the default table belongs to
    // fromEnvironment().
    FileSystem fs = make("", tmp.path());
    EXPECT_EQ(fs.currentDrive(), "");
    EXPECT_FALSE(fs.changeDrive("C:"));
    EXPECT_FALSE(fs.changeDirectory("\\"));
    EXPECT_FALSE(fs.makeDirectory("Szablony"));
    EXPECT_FALSE(fs.copyFile("a", "b"));
    EXPECT_EQ(fs.hostPath("x"), std::nullopt);
}

// --- Drives that cannot be selected -----------------------------------------

TEST_F(Disk, DriveWithMissingRootStaysButCannotBeSelected)
{
    mkdirs({"c"});
    FileSystem fs = make(QStringLiteral("A:=%1;C:=%2").arg(host("floppy"), host("c")), host("c"));
    ASSERT_EQ(fs.drives().size(), 2u);
    EXPECT_FALSE(fs.selectable(u'A'));
    EXPECT_TRUE(fs.selectable(u'c'));

    const platform::Status change = fs.changeDrive("A:");
    EXPECT_FALSE(change);
    EXPECT_FALSE(change.reason.isEmpty());
    EXPECT_EQ(fs.currentDrive(), "C:");
    EXPECT_FALSE(fs.makeDirectory("A:\\DATA"));
    EXPECT_FALSE(QFileInfo::exists(host("floppy")));
    EXPECT_EQ(fs.subdirectories("A:\\"), std::nullopt);

    // The medium goes in: now the drive can be selected.
    mkdirs({"floppy"});
    EXPECT_TRUE(fs.selectable(u'A'));
    EXPECT_TRUE(fs.changeDrive("a:\\DATA"));
    EXPECT_EQ(fs.currentDrive(), "A:");
}

TEST_F(Disk, ChangeDriveFailsForTextsThatNameNoDriveOfTheTable)
{
    FileSystem fs = standard();
    // An unknown letter, an empty text, a letter without its colon, a digit and a path without a
    // drive. The current drive is checked after each, so one failure cannot hide behind the next.
    for (const char* text : {"Q:", "", "C", "1:", "\\OsKelmar"}) {
        EXPECT_FALSE(fs.changeDrive(text)) << text;
        EXPECT_EQ(fs.currentDrive(), "C:") << text;
    }
}

// --- Paths -------------------------------------------------------------------

struct PathCase {
    const char* path;
    const char* shown; // directoryPath, or "" for none
};

class Paths : public Disk, public ::testing::WithParamInterface<PathCase> {};

TEST_P(Paths, ReadBackWithTheCaseOnDisk)
{
    const FileSystem fs = standard();
    const PathCase& c = GetParam();
    // The path goes in as typed and comes back in the spelling found on disk, with a capital drive
    // letter and backslashes.
    const auto shown = fs.directoryPath(QString::fromUtf8(c.path));
    if (*c.shown == '\0')
        EXPECT_EQ(shown, std::nullopt) << c.path;
    else
        EXPECT_EQ(shown.value_or("<none>"), QString::fromUtf8(c.shown)) << c.path;
}

// In A:\..\..\c the ".." parts stop at the root of A:, so the directory c that lies beside floppy
// on the host is not reached, and A: itself holds nothing but data. The result is none.
INSTANTIATE_TEST_SUITE_P(
    Drives, Paths,
    ::testing::Values(
        PathCase{"C:\\OsKelmar", "C:\\OsKelmar"},
        PathCase{"c:\\oskelmar\\szablony", "C:\\OsKelmar\\Szablony"},
        PathCase{"C:/OSKELMAR/Szablony/NOWE/", "C:\\OsKelmar\\Szablony\\Nowe"},
        PathCase{"A:\\DATA\\SZABLONY", "A:\\data\\szablony"},
        PathCase{"C:\\ZAŻÓŁĆ", "C:\\Zażółć"},
        PathCase{"C:\\zażółć", "C:\\Zażółć"},
        // Empty components and "." are skipped.
        PathCase{"C:\\\\OsKelmar\\\\\\szablony\\", "C:\\OsKelmar\\Szablony"},
        PathCase{"C:\\.\\OsKelmar\\.\\Szablony\\.", "C:\\OsKelmar\\Szablony"},
        // ".." goes up one level and never above the root.
        PathCase{"C:\\OsKelmar\\Szablony\\..", "C:\\OsKelmar"},
        PathCase{"C:\\..", "C:\\"},
        PathCase{"C:\\..\\..\\..\\OsKelmar", "C:\\OsKelmar"},
        PathCase{"A:\\..\\..\\c", ""},
        // A root reads back with its backslash.
        PathCase{"C:\\", "C:\\"},
        PathCase{"C:/", "C:\\"},
        // No directory: missing, a file, a drive not in the table.
        PathCase{"C:\\Brak", ""},
        PathCase{"A:\\DATA\\SZABLONY\\CV.DOT", ""},
        PathCase{"Q:\\", ""}));

TEST_F(Disk, FileIsFoundWithoutRegardToCase)
{
    const FileSystem fs = standard();
    // A file has a host path, although directoryPath() gives none for it.
    EXPECT_EQ(fs.hostPath("A:\\DATA\\SZABLONY\\CV.DOT"), host("floppy/data/szablony/cv.dot"));
}

TEST_F(Disk, ExactMatchWinsOverOneThatDiffersInCase)
{
    // These are three directories just on a disk that tells case apart, which the test needs.
    mkdirs({"c/Nowe", "c/nowe", "c/NOWE"});
    const FileSystem fs = make("C:=" + host("c"), host("c"));
    EXPECT_EQ(fs.directoryPath("C:\\nowe"), "C:\\nowe");
    EXPECT_EQ(fs.directoryPath("C:\\NOWE"), "C:\\NOWE");
    EXPECT_EQ(fs.directoryPath("C:\\Nowe"), "C:\\Nowe");
    // With no exact match one of the three is taken; which one is left open.
    EXPECT_TRUE(fs.directoryPath("C:\\nOWE").has_value());
}

TEST_F(Disk, MissingComponentsKeepTheirTypedCase)
{
    const FileSystem fs = standard();
    // oskelmar is found as OsKelmar, NoWy is not found, and from there on the typed spelling is
    // kept. This is how a path for a file still to be created is formed.
    EXPECT_EQ(fs.hostPath("C:\\oskelmar\\NoWy\\Plik.DOT"), host("c/OsKelmar/NoWy/Plik.DOT"));
    // ".." is taken from the typed path before anything is looked up, so a
    // missing name that it takes off does not stop the lookup.
    EXPECT_EQ(fs.hostPath("C:\\brak\\..\\OSKELMAR"), host("c/OsKelmar"));
}

TEST_F(Disk, HostPathOfADriveNotInTheTableIsNone)
{
    const FileSystem fs = standard();
    EXPECT_EQ(fs.hostPath("Q:\\x"), std::nullopt);
    // A drive in the table whose medium is missing still has a host path.
    const FileSystem empty = make("A:=" + host("floppy2"), tmp.path());
    EXPECT_EQ(empty.hostPath("A:\\DATA"), host("floppy2/DATA"));
}

// --- Current directories -------------------------------------------------------

TEST_F(Disk, EveryDriveKeepsItsOwnCurrentDirectory)
{
    FileSystem fs = standard();
    // The working directory was the root of C:, so the relative name starts from there.
    ASSERT_TRUE(fs.changeDirectory("oskelmar"));
    ASSERT_TRUE(fs.changeDirectory("a:\\data"));
    // Changing the directory of A: leaves the current drive as it was.
    EXPECT_EQ(fs.currentDrive(), "C:");
    // The directory is remembered in the spelling on disk, not as it was typed.
    EXPECT_EQ(fs.currentDirectory(u'C'), "C:\\OsKelmar");
    EXPECT_EQ(fs.currentDirectory(u'a'), "A:\\data");

    // "X:a" is relative to X:'s current directory, "a" to the current drive's.
    EXPECT_EQ(fs.directoryPath("A:szablony"), "A:\\data\\szablony");
    EXPECT_EQ(fs.directoryPath("szablony\\nowe"), "C:\\OsKelmar\\Szablony\\Nowe");
    // A bare drive stands for that drive's current directory, not for its root.
    EXPECT_EQ(fs.directoryPath("A:"), "A:\\data");
    EXPECT_EQ(fs.directoryPath("A:.."), "A:\\");
    // "\a" is absolute on the current drive.
    EXPECT_EQ(fs.directoryPath("\\Dokumenty"), "C:\\Dokumenty");
    EXPECT_EQ(fs.directoryPath("\\"), "C:\\");

    // Selecting a drive without a path keeps the directory it had, so "szablony" now resolves
    // below A:\data, and C: still remembers its own.
    ASSERT_TRUE(fs.changeDrive("A:"));
    EXPECT_EQ(fs.directoryPath("szablony"), "A:\\data\\szablony");
    EXPECT_EQ(fs.directoryPath("C:"), "C:\\OsKelmar");
}

TEST_F(Disk, ChangeDirectoryFailsForWhatIsNoDirectoryAndKeepsTheOldOne)
{
    FileSystem fs = standard();
    ASSERT_TRUE(fs.changeDirectory("C:\\OsKelmar"));
    // Missing directories, a file, an unknown drive and the empty path. The empty path is refused
    // here, although subdirectories() takes it as the current directory.
    for (const char* path : {"Brak", "C:\\Brak\\Nowe", "A:\\DATA\\SZABLONY\\CV.DOT", "Q:\\", ""}) {
        const platform::Status status = fs.changeDirectory(path);
        EXPECT_FALSE(status) << path;
        EXPECT_FALSE(status.reason.isEmpty()) << path;
    }
    EXPECT_EQ(fs.currentDirectory(u'C'), "C:\\OsKelmar");
    EXPECT_EQ(fs.currentDirectory(u'A'), "A:\\");
}

TEST_F(Disk, DotDotInChangeDirectoryStopsAtTheRoot)
{
    FileSystem fs = standard();
    ASSERT_TRUE(fs.changeDirectory("C:\\OsKelmar\\Szablony"));
    // Four steps up from a directory two levels deep: the first two reach the root and the others
    // have no effect.
    ASSERT_TRUE(fs.changeDirectory("..\\..\\..\\.."));
    EXPECT_EQ(fs.currentDirectory(u'C'), "C:\\");
    EXPECT_EQ(fs.subdirectories("").value_or(QStringList{"<none>"}),
              (QStringList{"Dokumenty", "OsKelmar", "Zażółć"}));
}

// --- Making and removing directories ----------------------------------------------

TEST_F(Disk, MakeDirectoryUsesTheTypedNameRelativeToTheCurrentDirectory)
{
    FileSystem fs = standard();
    // The current directory is set in small letters and then used as the base, so the new
    // directory must land in the Szablony on disk and not in a second one spelled szablony.
    ASSERT_TRUE(fs.changeDirectory("C:\\oskelmar\\szablony"));
    EXPECT_TRUE(fs.makeDirectory("Stare"));
    EXPECT_TRUE(fs.makeDirectory("C:\\DOKUMENTY\\Listy"));
    EXPECT_EQ(entries("c/OsKelmar/Szablony"), (QStringList{"Nowe", "Stare"}));
    EXPECT_EQ(entries("c/Dokumenty"), (QStringList{"Listy"}));
}

TEST_F(Disk, MakeDirectoryFailsWhenTheNameExistsInAnyCase)
{
    FileSystem fs = standard();
    ASSERT_TRUE(fs.changeDirectory("C:\\OsKelmar"));
    // A root exists already and an empty name names nothing new, so both are refused like a taken
    // name.
    for (const char* name : {"Szablony", "szablony", "SZABLONY", "C:\\", "\\", ""}) {
        EXPECT_FALSE(fs.makeDirectory(name)) << name;
    }
    // A file of that name counts too.
    EXPECT_FALSE(fs.makeDirectory("A:\\data\\szablony\\CV.dot"));
    // The host disk would accept szablony beside Szablony, so the listing shows that the refusal
    // came before anything was made.
    EXPECT_EQ(entries("c/OsKelmar"), (QStringList{"Szablony"}));
}

TEST_F(Disk, MakeDirectoryFailsWhenItsParentIsMissing)
{
    FileSystem fs = standard();
    // One level is made at a time: Brak is not created on the way, as the last check confirms.
    EXPECT_FALSE(fs.makeDirectory("C:\\Brak\\Nowe"));
    // A file is no parent either.
    EXPECT_FALSE(fs.makeDirectory("A:\\DATA\\SZABLONY\\CV.DOT\\Nowe"));
    EXPECT_FALSE(QFileInfo::exists(host("c/Brak")));
}

TEST_F(Disk, RemoveDirectoryRemovesAnExistingEmptyOneFoundInAnyCase)
{
    FileSystem fs = standard();
    ASSERT_TRUE(fs.changeDirectory("C:\\OsKelmar\\szablony"));
    EXPECT_TRUE(fs.removeDirectory("nowe"));
    EXPECT_EQ(entries("c/OsKelmar/Szablony"), QStringList{});
    // The second call finds nothing to remove, and that counts as a failure, not as work already
    // done.
    EXPECT_FALSE(fs.removeDirectory("Nowe"));
}

TEST_F(Disk, RemoveDirectoryNeverRemovesContents)
{
    FileSystem fs = standard();
    write("c/OsKelmar/Szablony/Nowe/CV.DOT", "installed");
    mkdirs({"c/Pusta/Podkatalog"});
    // Nowe holds a file and Pusta a directory; either is enough to refuse, so a caller may try the
    // removal without risk to the contents.
    EXPECT_FALSE(fs.removeDirectory("C:\\OsKelmar\\Szablony\\Nowe"));
    EXPECT_FALSE(fs.removeDirectory("C:\\Pusta"));
    EXPECT_EQ(read("c/OsKelmar/Szablony/Nowe/CV.DOT"), "installed");
    EXPECT_TRUE(QFileInfo(host("c/Pusta/Podkatalog")).isDir());
    // A hidden file is contents too.
    mkdirs({"c/Dokumenty/.git"});
    EXPECT_FALSE(fs.removeDirectory("C:\\Dokumenty"));
    EXPECT_TRUE(QFileInfo(host("c/Dokumenty/.git")).isDir());
}

TEST_F(Disk, RemoveDirectoryFailsForAFileAndForARoot)
{
    FileSystem fs = standard();
    EXPECT_FALSE(fs.removeDirectory("A:\\DATA\\SZABLONY\\CV.DOT"));
    EXPECT_EQ(read("floppy/data/szablony/cv.dot"), "cv template");
    mkdirs({"empty"});
    // The root is an empty directory, so it is refused for being a root and not for what it holds.
    FileSystem bare = make("E:=" + host("empty"), host("empty"));
    EXPECT_FALSE(bare.removeDirectory("E:\\"));
    EXPECT_TRUE(QFileInfo(host("empty")).isDir());
}

// The steps the installer takes to prepare its target directory, on a suite
// directory that holds nothing yet and then once more on the result.
TEST_F(Disk, PreparingTheTemplateDirectoryTwice)
{
    mkdirs({"c/OsKelmar"});
    FileSystem fs = make("C:=" + host("c"), tmp.path());
    const auto prepare = [&] {
        (void)fs.changeDrive("C:");
        (void)fs.changeDirectory("C:\\OsKelmar");
        (void)fs.makeDirectory("Szablony");
        (void)fs.changeDirectory("szablony");
        (void)fs.removeDirectory("Nowe");
        (void)fs.makeDirectory("Nowe");
    };
    prepare();
    EXPECT_TRUE(QFileInfo(host("c/OsKelmar/Szablony/Nowe")).isDir());
    write("c/OsKelmar/Szablony/Nowe/CV.DOT", "installed");
    prepare();
    EXPECT_EQ(entries("c/OsKelmar"), QStringList{"Szablony"});
    EXPECT_EQ(read("c/OsKelmar/Szablony/Nowe/CV.DOT"), "installed");
}

// --- Copying files ---------------------------------------------------------------

TEST_F(Disk, CopyWritesTheTargetUnderItsTypedName)
{
    FileSystem fs = standard();
    // The source on disk is cv.dot. The copy is named CV.DOT, from the typed target, while the
    // directories on the way are matched to those that exist.
    const platform::Status status =
        fs.copyFile("A:\\DATA\\SZABLONY\\CV.DOT", "C:\\OsKelmar\\szablony\\nowe\\CV.DOT");
    EXPECT_TRUE(status) << status.reason.toStdString();
    EXPECT_EQ(entries("c/OsKelmar/Szablony/Nowe"), QStringList{"CV.DOT"});
    EXPECT_EQ(read("c/OsKelmar/Szablony/Nowe/CV.DOT"), "cv template");
}

TEST_F(Disk, CopyOntoAnExistingTargetReplacesItAndKeepsItsName)
{
    FileSystem fs = standard();
    // The old text is longer than the new one, so a copy that wrote over it without cutting it
    // would leave a tail behind.
    write("c/OsKelmar/Szablony/Nowe/cv.dot", "an older template, longer than the new one");
    EXPECT_TRUE(fs.copyFile("A:\\DATA\\SZABLONY\\CV.DOT", "C:\\OsKelmar\\szablony\\nowe\\CV.DOT"));
    EXPECT_EQ(entries("c/OsKelmar/Szablony/Nowe"), QStringList{"cv.dot"});
    EXPECT_EQ(read("c/OsKelmar/Szablony/Nowe/cv.dot"), "cv template");
}

TEST_F(Disk, CopyKeepsEveryByte)
{
    FileSystem fs = standard();
    QByteArray bytes;
    // The pattern 0, 7, 14 and so on runs through all 256 byte values before it repeats, as 7 and
    // 256 share no factor. Zero bytes and line ends are therefore among the 307,200 bytes copied.
    for (int i = 0; i < 300 * 1024; ++i)
        bytes.append(char(i * 7 % 256));
    write("floppy/data/szablony/big.dot", bytes);
    // An empty source must still produce a target file; read() would give its marker if none were
    // made.
    write("floppy/data/szablony/empty.dot", "");
    EXPECT_TRUE(fs.copyFile("A:\\DATA\\SZABLONY\\BIG.DOT", "C:\\Dokumenty\\big.dot"));
    EXPECT_TRUE(fs.copyFile("A:\\DATA\\SZABLONY\\EMPTY.DOT", "C:\\Dokumenty\\empty.dot"));
    EXPECT_EQ(read("c/Dokumenty/big.dot"), bytes);
    EXPECT_EQ(read("c/Dokumenty/empty.dot"), "");
}

struct FailedCopy {
    const char* source;
    const char* target;
};

class CopyFailure : public Disk, public ::testing::WithParamInterface<FailedCopy> {};

// Whatever makes a copy fail, the target directory is left exactly as it was:
// the old target intact and no new or temporary file.
TEST_P(CopyFailure, LeavesTheTargetDirectoryAsItWas)
{
    FileSystem fs = standard();
    write("c/OsKelmar/Szablony/Nowe/CV.DOT", "old");
    // Katalog is a directory in the place of a target, and Laser.dot a directory whose name looks
    // like a file's.
    mkdirs({"c/OsKelmar/Szablony/Nowe/Katalog", "floppy/data/szablony/Laser.dot"});
    const QStringList before = entries("c/OsKelmar/Szablony/Nowe");

    const platform::Status status = fs.copyFile(GetParam().source, GetParam().target);
    // Adds the pair of paths to the message of a check that fails below it.
    SCOPED_TRACE(std::string(GetParam().source) + " to " + GetParam().target);
    EXPECT_FALSE(status);
    EXPECT_FALSE(status.reason.isEmpty());
    EXPECT_EQ(entries("c/OsKelmar/Szablony/Nowe"), before);
    EXPECT_EQ(read("c/OsKelmar/Szablony/Nowe/CV.DOT"), "old");
    // A target that is a directory is refused; the file is not put inside it under the source's
    // name.
    EXPECT_EQ(entries("c/OsKelmar/Szablony/Nowe/Katalog"), QStringList{});
}

// The target Nowe\katalog is matched to the existing Katalog without regard to case, so it counts
// as a directory and no file katalog is made beside it. In CV.DOT\x the parent is a file.
INSTANTIATE_TEST_SUITE_P(
    Drives, CopyFailure,
    ::testing::Values(
        // A missing source, on a drive, a directory or a name.
        FailedCopy{"A:\\DATA\\SZABLONY\\Umowa.dot", "C:\\OsKelmar\\Szablony\\Nowe\\Umowa.dot"},
        FailedCopy{"A:\\BRAK\\CV.DOT", "C:\\OsKelmar\\Szablony\\Nowe\\CV.DOT"},
        FailedCopy{"Q:\\DATA\\SZABLONY\\CV.DOT", "C:\\OsKelmar\\Szablony\\Nowe\\CV.DOT"},
        // A source that is a directory.
        FailedCopy{"A:\\DATA\\SZABLONY\\Laser.dot", "C:\\OsKelmar\\Szablony\\Nowe\\CV.DOT"},
        FailedCopy{"A:\\DATA\\SZABLONY", "C:\\OsKelmar\\Szablony\\Nowe\\Laser.dot"},
        // A target directory that does not exist, or a target that is one.
        FailedCopy{"A:\\DATA\\SZABLONY\\CV.DOT", "C:\\OsKelmar\\Szablony\\Nowe\\Brak\\CV.DOT"},
        FailedCopy{"A:\\DATA\\SZABLONY\\CV.DOT", "C:\\OsKelmar\\Szablony\\Nowe\\katalog"},
        FailedCopy{"A:\\DATA\\SZABLONY\\CV.DOT", "C:\\OsKelmar\\Szablony\\Nowe\\CV.DOT\\x"},
        FailedCopy{"A:\\DATA\\SZABLONY\\CV.DOT", "Q:\\CV.DOT"}));

TEST_F(Disk, CopyIntoAMissingDirectoryMakesNothing)
{
    FileSystem fs = standard();
    EXPECT_FALSE(fs.copyFile("A:\\DATA\\SZABLONY\\CV.DOT", "C:\\Brak\\Nowe\\CV.DOT"));
    EXPECT_FALSE(QFileInfo::exists(host("c/Brak")));
}

// --- Copies and links ------------------------------------------------------------

// Every entry below a directory, links not followed: its kind, mode and
// bytes, or where a link points.
QStringList snapshot(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat entry {};
        lstat(QFile::encodeName(path).constData(), &entry);
        QString line = QDir(dir).relativeFilePath(path) + u' ' + QString::number(entry.st_mode, 8);
        if (S_ISLNK(entry.st_mode))
            line += QStringLiteral(" -> ") + it.fileInfo().symLinkTarget();
        else if (S_ISREG(entry.st_mode)) {
            QFile f(path);
            line += u' ' + QString::fromLatin1((f.open(QIODevice::ReadOnly) ? f.readAll() : "<unreadable>").toHex());
        }
        out << line;
    }
    out.sort();
    return out;
}

struct LinkCopy {
    const char* what;
    const char* link;   // where a link is planted, below the temporary root
    const char* to;     // what it points to; %1 is the temporary root
    const char* source;
    const char* target;
    const char* landed; // the name in Nowe that the copy leaves, "" for none
    const char* bytes;  // what that file then holds
};

void PrintTo(const LinkCopy& c, std::ostream* os) { *os << c.what; }

// A: is the medium, C: the suite's disk; "outside" belongs to neither and
// holds a file of another user's, mode 0600. Whatever the links, nothing
// outside the drives changes, and Nowe holds a file of its own or nothing.
class CopyThroughLinks : public Disk, public ::testing::WithParamInterface<LinkCopy> {
protected:
    void SetUp() override
    {
        mkdirs({"outside/medium", "floppy/other", "c/Dokumenty"});
        write("outside/secret.txt", "secret");
        ASSERT_TRUE(QFile::setPermissions(host("outside/secret.txt"), QFile::ReadOwner | QFile::WriteOwner));
        write("outside/medium/cv.dot", "cv reached through a directory link");
        write("floppy/other/inside.dot", "a template elsewhere on the medium");
        write("c/Dokumenty/onc.dot", "a file on C:");
        link("floppy/other/hop.dot", tmp.filePath("outside/secret.txt"));
    }

    void link(const QString& at, const QString& to) const
    {
        ASSERT_TRUE(QFile::link(to, host(at))) << at.toStdString();
    }
};

TEST_P(CopyThroughLinks, NeverReachesOutsideTheDrives)
{
    const LinkCopy& c = GetParam();
    FileSystem fs = standard();
    link(QString::fromUtf8(c.link), QString::fromUtf8(c.to).replace(QStringLiteral("%1"), tmp.path()));
    const QStringList outside = snapshot(host("outside"));

    const platform::Status status = fs.copyFile(QString::fromUtf8(c.source), QString::fromUtf8(c.target));

    EXPECT_EQ(snapshot(host("outside")), outside);
    EXPECT_FALSE(QFileInfo::exists(host("outside/new.txt")));
    const QString nowe = host("c/OsKelmar/Szablony/Nowe");
    if (*c.landed == '\0') {
        EXPECT_FALSE(status);
        EXPECT_EQ(entries("c/OsKelmar/Szablony/Nowe"), QStringList{}) << status.reason.toStdString();
        return;
    }
    EXPECT_TRUE(status) << status.reason.toStdString();
    EXPECT_EQ(entries("c/OsKelmar/Szablony/Nowe"), QStringList{c.landed});
    const QFileInfo landed(nowe + u'/' + QString::fromUtf8(c.landed));
    EXPECT_TRUE(landed.isFile() && !landed.isSymLink());
    EXPECT_EQ(read("c/OsKelmar/Szablony/Nowe/" + QString::fromUtf8(c.landed)), c.bytes);
}

// The two copies of the table: CV.DOT, and Laser.dot, which the medium
// spells laser.DOT.
constexpr const char* Cv = "A:\\DATA\\SZABLONY\\CV.DOT";
constexpr const char* CvInNowe = "C:\\OsKelmar\\Szablony\\Nowe\\CV.DOT";
constexpr const char* Laser = "A:\\DATA\\SZABLONY\\Laser.dot";
constexpr const char* LaserInNowe = "C:\\OsKelmar\\Szablony\\Nowe\\Laser.dot";
constexpr const char* NoweCv = "c/OsKelmar/Szablony/Nowe/CV.DOT";
constexpr const char* Medium = "floppy/data/szablony/laser.DOT";
constexpr const char* Inside = "a template elsewhere on the medium";

INSTANTIATE_TEST_SUITE_P(
    Drives, CopyThroughLinks,
    ::testing::Values(
        // A link in the target directory is replaced by the new file.
        LinkCopy{"a link in Nowe to a file outside", NoweCv, "%1/outside/secret.txt", Cv, CvInNowe, "CV.DOT", "cv template"},
        LinkCopy{"a dangling link in Nowe", NoweCv, "%1/outside/new.txt", Cv, CvInNowe, "CV.DOT", "cv template"},
        LinkCopy{"a relative link in Nowe, named in another case", "c/OsKelmar/Szablony/Nowe/cv.dot",
                 "../../../../outside/secret.txt", Cv, CvInNowe, "cv.dot", "cv template"},
        LinkCopy{"a link in Nowe to a directory outside", NoweCv, "%1/outside", Cv, CvInNowe, "CV.DOT", "cv template"},
        // A link on the medium is read only when it stays on the medium.
        LinkCopy{"a medium link to a file outside", Medium, "%1/outside/secret.txt", Laser, LaserInNowe, "", ""},
        LinkCopy{"a medium link climbing out with ..", Medium, "../../../outside/secret.txt", Laser, LaserInNowe, "", ""},
        LinkCopy{"a medium link to a file on another drive", Medium, "%1/c/Dokumenty/onc.dot", Laser, LaserInNowe, "", ""},
        LinkCopy{"a medium link to a medium link that leads outside", Medium, "%1/floppy/other/hop.dot", Laser,
                 LaserInNowe, "", ""},
        LinkCopy{"a dangling medium link", Medium, "%1/floppy/other/missing.dot", Laser, LaserInNowe, "", ""},
        LinkCopy{"a medium link to a directory", Medium, "%1/floppy/other", Laser, LaserInNowe, "", ""},
        LinkCopy{"a medium link to a file on the medium", Medium, "%1/floppy/other/inside.dot", Laser, LaserInNowe,
                 "Laser.dot", Inside},
        LinkCopy{"a relative medium link to a file on the medium", Medium, "../../other/inside.dot", Laser,
                 LaserInNowe, "Laser.dot", Inside},
        // Directories on the way are followed as they are.
        LinkCopy{"a medium directory that is a link", "floppy/zewn", "%1/outside/medium", "A:\\ZEWN\\CV.DOT", CvInNowe,
                 "CV.DOT", "cv reached through a directory link"},
        LinkCopy{"a suite directory reached through a link", "c/Pakiet", "%1/c/OsKelmar", Cv,
                 "C:\\PAKIET\\Szablony\\Nowe\\CV.DOT", "CV.DOT", "cv template"}));

// A drive whose directory is itself a link: links on it that stay inside
// the directory it leads to are read.
TEST_F(Disk, AMediumReachedThroughALinkKeepsItsOwnLinks)
{
    mkdirs({"floppy/data/szablony", "floppy/other", "c/Nowe"});
    write("floppy/other/inside.dot", "inside");
    ASSERT_TRUE(QFile::link(host("floppy/other/inside.dot"), host("floppy/data/szablony/laser.DOT")));
    ASSERT_TRUE(QFile::link(host("floppy"), host("mounted")));
    FileSystem fs = make(QStringLiteral("A:=%1;C:=%2").arg(host("mounted"), host("c")), host("c"));
    const platform::Status status = fs.copyFile("A:\\DATA\\SZABLONY\\LASER.DOT", "C:\\Nowe\\Laser.dot");
    EXPECT_TRUE(status) << status.reason.toStdString();
    EXPECT_EQ(read("c/Nowe/Laser.dot"), "inside");
}

// --- Copies and permissions --------------------------------------------------------

enum class Runner { Self, Nobody };

struct ModeCase {
    const char* what;
    int before;   // the target's mode, -1 for no target
    int mask;     // the process's umask
    bool copied;
    int after;    // the target's mode afterwards
};

// Runs a copy as this process, or as the user nobody in a child process
// when this one is root. Gives the copy's success, or nullopt when the
// privileges cannot be dropped.
std::optional<bool> copyAs(Runner runner, FileSystem& fs, const QString& source, const QString& target, int mask)
{
    const auto copy = [&] {
        const mode_t old = umask(mode_t(mask));
        const bool ok = fs.copyFile(source, target).ok;
        umask(old);
        return ok;
    };
    if (runner == Runner::Self)
        return copy();
    const std::optional<QByteArray> result = testsupport::runAsNobody([&] { return QByteArray(copy() ? "1" : "0"); });
    if (!result)
        return std::nullopt;
    return *result == "1";
}

class CopyPermissions : public Disk, public ::testing::WithParamInterface<std::tuple<ModeCase, Runner>> {};

TEST_P(CopyPermissions, ReadOnlyTargetsStayAndReplacedOnesKeepTheirMode)
{
    const auto& [c, runner] = GetParam();
    if (runner == Runner::Nobody && geteuid() != 0)
        GTEST_SKIP() << "only root can run the copy as the user nobody";
    FileSystem fs = standard();
    const QString target = "c/OsKelmar/Szablony/Nowe/CV.DOT";
    if (c.before >= 0) {
        write(target, "an earlier template");
        ASSERT_EQ(chmod(QFile::encodeName(host(target)).constData(), mode_t(c.before)), 0);
    }
    if (runner == Runner::Nobody) { // nobody then owns the target
        ASSERT_TRUE(testsupport::giveToNobody(tmp.path()));
    }

    const std::optional<bool> copied =
        copyAs(runner, fs, "A:\\DATA\\SZABLONY\\CV.DOT", "C:\\OsKelmar\\Szablony\\Nowe\\CV.DOT", c.mask);
    if (!copied)
        GTEST_SKIP() << "the copy cannot be run as the user nobody here";

    EXPECT_EQ(*copied, c.copied);
    EXPECT_EQ(read(target), c.copied ? "cv template" : "an earlier template");
    struct stat after {};
    ASSERT_EQ(stat(QFile::encodeName(host(target)).constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, mode_t(c.after)) << std::oct << (after.st_mode & 07777);
    EXPECT_EQ(entries("c/OsKelmar/Szablony/Nowe"), QStringList{"CV.DOT"});
}

INSTANTIATE_TEST_SUITE_P(
    Drives, CopyPermissions,
    ::testing::Combine(
        ::testing::Values(
            ModeCase{"a new template, umask 022", -1, 022, true, 0644},
            ModeCase{"a new template, umask 077", -1, 077, true, 0600},
            ModeCase{"a new template, umask 002", -1, 002, true, 0664},
            ModeCase{"a writable template of mode 0600", 0600, 022, true, 0600},
            ModeCase{"a writable template of mode 0664", 0664, 022, true, 0664},
            ModeCase{"a writable template of mode 0755", 0755, 077, true, 0755},
            ModeCase{"a read-only template, 0444", 0444, 022, false, 0444},
            ModeCase{"read-only for its owner, writable for the group, 0464", 0464, 022, false, 0464},
            ModeCase{"a read-only executable template, 0555", 0555, 022, false, 0555}),
        ::testing::Values(Runner::Self, Runner::Nobody)));

// A limit on the size of files that this process may write makes the write
// fail after its first bytes, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write return an error that the code under test can handle, so this comes before the
        // limit is lowered.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // The soft limit is lowered and the hard one kept, because a process without privileges
        // may raise its soft limit again up to the hard one.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in the reverse order: the limit goes back first, so the signal is still ignored
        // while the low limit holds.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would put the old limit back a second time, perhaps while the first object still
    // needs the low one.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(Disk, CopyWhoseWriteFailsPartWayLeavesTheOldTargetAndNoTemporaryFile)
{
    FileSystem fs = standard();
    // Both files are written before the limit exists, since it applies to the test's own writes as
    // well. The source has 262,144 bytes against a limit of 102,400, so the copy fails after part
    // of it is written.
    write("floppy/data/szablony/big.dot", QByteArray(256 * 1024, 'n'));
    write("c/OsKelmar/Szablony/Nowe/Big.dot", "old");
    // Declared outside the block so that the result survives it; the limit ends with the block,
    // before the checks write any output.
    platform::Status status;
    {
        const FileSizeLimit limit(100 * 1024);
        status = fs.copyFile("A:\\DATA\\SZABLONY\\BIG.DOT", "C:\\OsKelmar\\Szablony\\Nowe\\BIG.DOT");
    }
    EXPECT_FALSE(status);
    // The old file keeps its name Big.dot, and a temporary file left by the broken copy would
    // appear beside it.
    EXPECT_EQ(entries("c/OsKelmar/Szablony/Nowe"), QStringList{"Big.dot"});
    EXPECT_EQ(read("c/OsKelmar/Szablony/Nowe/Big.dot"), "old");
}

// --- Listing subdirectories ---------------------------------------------------------

TEST_F(Disk, SubdirectoriesAreSortedWithoutRegardToCaseWithNamesAsOnDisk)
{
    // Sorting by character code would put DOM ahead of cel; here it comes last. Beta and beta are
    // equal without case, and the capital comes first. The hidden .ukryty and the file aaa.txt are
    // left out.
    mkdirs({"c/beta", "c/Alfa", "c/cel", "c/Beta", "c/DOM", "c/.ukryty"});
    write("c/aaa.txt", "");
    const FileSystem fs = make("C:=" + host("c"), host("c"));
    EXPECT_EQ(fs.subdirectories("C:\\").value_or(QStringList{"<none>"}),
              (QStringList{"Alfa", "Beta", "beta", "cel", "DOM"}));
    // Alfa exists but has no subdirectories, so the result is an empty list, unlike the file and
    // the missing directory below.
    EXPECT_EQ(fs.subdirectories("C:\\ALFA").value_or(QStringList{"<none>"}), QStringList{});
    EXPECT_EQ(fs.subdirectories("C:\\aaa.txt"), std::nullopt);
    EXPECT_EQ(fs.subdirectories("C:\\Brak"), std::nullopt);
}

} // namespace
