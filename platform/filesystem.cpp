/*
 * Maps paths with drive letters and backslashes onto directories of the host. Each drive has a
 * root on the host and its own current directory, kept as a list of names below that root; drives_
 * and current_ run in parallel and currentDrive_ is an index into both. Path arguments go through
 * resolve, which turns text into a drive, names and a host path; the operations that change
 * something go through reach, which also demands a usable drive. The rest of the program shares
 * one instance through fileSystem().
 */
#include "filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace platform {

namespace {

constexpr QChar separator = u'\\';
// Copying holds no more than 64 KiB of a file in memory at a time.
constexpr qint64 copyChunk = 64 * 1024;

// A host path below a root; the root "/" takes no second slash.
QString joinHost(const QString& root, const QStringList& names)
{
    if (names.isEmpty())
        return root;
    return root.endsWith(u'/') ? root + names.join(u'/') : root + u'/' + names.join(u'/');
}

bool isDirectory(const QString& host) { return QFileInfo(host).isDir(); }

// The name in `dir` that `name` stands for: the exact name when it exists,
// else the first that differs from it only in case.
std::optional<QString> findEntry(const QString& dir, const QString& name)
{
    const QStringList entries =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name);
    // The exact name has to be tried first: on a host that tells case apart, Readme and README can
    // both exist, and the first match by folded case might be the wrong one.
    if (entries.contains(name))
        return name;
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const QString& entry) {
        return QString::compare(entry, name, Qt::CaseInsensitive) == 0;
    });
    if (it == entries.end())
        return std::nullopt;
    return *it;
}

// The canonical form of a directory, or its clean form when it does not exist.
QString canonicalDirectory(const QString& path)
{
    // canonicalPath gives an empty string for a path that does not exist.
    const QString canonical = QDir(path).canonicalPath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

// Compares whole names: the added slash keeps /home/ola from holding /home/olaf. The root "/" is
// handled apart, since with another slash it would match nothing but paths that begin with two.
bool holds(const QString& root, const QString& path)
{
    if (root == u"/")
        return path.startsWith(u'/');
    return path == root || path.startsWith(root + u'/');
}

} // namespace

std::optional<QChar> driveLetterOf(const QString& text)
{
    const auto isDriveLetter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    // The size is tested first, so both characters exist when they are read. Letters outside A to
    // Z and a to z are refused, even though QChar could upper-case them.
    if (text.size() < 2 || text[1] != u':' || !isDriveLetter(text[0]))
        return std::nullopt;
    return text[0].toUpper();
}

FileSystem FileSystem::fromTable(const QString& table, QTextStream& warnings)
{
    return fromTable(table, QDir::currentPath(), warnings);
}

FileSystem FileSystem::fromTable(const QString& table, const QString& workingDirectory,
                                 QTextStream& warnings)
{
    std::vector<Drive> drives;
    const auto skip = [&](const QString& entry, const QString& why) {
        warnings << "SETUP_DRIVES: skipped \"" << entry << "\": " << why << Qt::endl;
    };
    for (const QString& raw : table.split(u';')) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        const auto letter = driveLetterOf(entry);
        // Four characters are the shortest entry, as in C:=/ with a one-character directory.
        // driveLetterOf has already checked the first two.
        if (!letter || entry.size() < 4 || entry[2] != u'=') {
            skip(entry, "expected a drive letter, a colon, '=' and a directory, as C:=/home/ola/c");
            continue;
        }
        const QString root = entry.mid(3);
        if (!QDir::isAbsolutePath(root)) {
            skip(entry, "the directory must be an absolute path");
            continue;
        }
        // The first entry for a letter wins; a later one is reported and dropped.
        if (std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.letter == *letter; })) {
            skip(entry, QStringLiteral("drive %1: is given twice").arg(*letter));
            continue;
        }
        drives.push_back(Drive{*letter, root});
    }
    // Bad entries never make the table fail. If all of them are skipped, the result is a file
    // system with no drives.
    return FileSystem(std::move(drives), workingDirectory);
}

FileSystem::FileSystem(std::vector<Drive> drives, const QString& workingDirectory)
    : drives_(std::move(drives))
{
    // Cleaning drops trailing slashes and dot segments, so names can be joined to the root without
    // doubling a slash.
    for (Drive& drive : drives_)
        drive.root = QDir::cleanPath(drive.root);
    // The order must be settled before the code below, because current_ and currentDrive_ refer to
    // drives by position.
    std::sort(drives_.begin(), drives_.end(),
              [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    current_.assign(drives_.size(), QStringList{});
    if (drives_.empty())
        return;

    // The drive whose root holds the working directory, the longest root
    // winning; its current directory is the working directory.
    const QString working = canonicalDirectory(workingDirectory);
    qsizetype longest = -1;
    for (qsizetype i = 0; i < qsizetype(drives_.size()); ++i) {
        if (!isDirectory(drives_[i].root))
            continue;
        // Both sides are compared in canonical form, so a root reached through a symbolic link
        // still matches. The drive itself keeps its cleaned root.
        const QString root = canonicalDirectory(drives_[i].root);
        // With C at /home/ola, Z at / and /home/ola/c as working directory, both roots hold it; C
        // wins with 9 characters against 1 and starts in the directory c.
        if (holds(root, working) && root.size() > longest) {
            longest = root.size();
            currentDrive_ = i;
            // What follows the root may begin with a slash; skipping empty parts removes it and
            // gives an empty list when the two are equal.
            current_[i] = working.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
        }
    }
    if (currentDrive_ < 0)
        currentDrive_ = std::max<qsizetype>(indexOf(u'C'), 0);
}

FileSystem FileSystem::fromEnvironment(QTextStream& warnings)
{
    const QString table = qEnvironmentVariable("SETUP_DRIVES");
    // An unset and an empty variable both lead to the default drives. A table that is set but has
    // no usable entry does not: it leaves no drives.
    if (!table.isEmpty())
        return fromTable(table, warnings);
    return FileSystem({Drive{u'C', QDir::homePath()}, Drive{u'Z', QStringLiteral("/")}},
                      QDir::currentPath());
}

const std::vector<Drive>& FileSystem::drives() const { return drives_; }

qsizetype FileSystem::indexOf(QChar letter) const
{
    const QChar upper = letter.toUpper();
    for (qsizetype i = 0; i < qsizetype(drives_.size()); ++i)
        if (drives_[i].letter == upper)
            return i;
    return -1;
}

bool FileSystem::canSelect(QChar letter) const
{
    const qsizetype i = indexOf(letter);
    if (i < 0)
        return false;
    const QFileInfo root(drives_[i].root);
    // For a directory, the execute permission is the right to reach the entries in it, so listing
    // and opening need both.
    return root.isDir() && root.isReadable() && root.isExecutable();
}

QString FileSystem::currentDrive() const
{
    return currentDrive_ < 0 ? QString() : drives_[currentDrive_].value();
}

// Looks at the leading letter and colon and ignores the rest of the text. The directories
// remembered for the drives stay as they are, so coming back to a drive finds its old place.
Status FileSystem::changeDrive(const QString& text)
{
    const auto letter = driveLetterOf(text);
    if (!letter)
        return Status::failure(QStringLiteral("\"%1\" names no drive").arg(text));
    if (indexOf(*letter) < 0)
        return Status::failure(QStringLiteral("no drive %1:").arg(*letter));
    if (!canSelect(*letter))
        return Status::failure(QStringLiteral("drive %1: is not ready").arg(*letter));
    currentDrive_ = indexOf(*letter);
    return Status::success();
}

QString FileSystem::displayPath(qsizetype drive, const QStringList& names) const
{
    return drives_[drive].value() + separator + names.join(separator);
}

QString FileSystem::currentDirectory(QChar letter) const
{
    const qsizetype i = indexOf(letter);
    return i < 0 ? QString() : displayPath(i, current_[i]);
}

// Works in two passes, first on the text and then on disk, and changes nothing. It fails just when
// there is no such drive; a missing file or directory is a result, told by found, exists and
// parentExists. With C:\A\B current, C:..\x becomes the names A and x.
std::optional<FileSystem::Place> FileSystem::resolve(const QString& path) const
{
    Place place;
    QString rest = path;
    if (const auto letter = driveLetterOf(path)) {
        place.drive = indexOf(*letter);
        // A path such as C:x has no slash after the colon, so it counts from the current directory
        // of C, whichever drive is current.
        rest = path.mid(2);
    } else {
        place.drive = currentDrive_;
    }
    if (place.drive < 0)
        return std::nullopt;

    // Lexically first: ".." takes off the last name and stops at the root.
    if (!rest.startsWith(u'\\') && !rest.startsWith(u'/'))
        place.names = current_[place.drive];
    // Both kinds of slash separate names, and repeated or trailing ones yield empty names, which
    // are skipped.
    for (const QString& name : QString(rest).replace(u'/', separator).split(separator)) {
        if (name.isEmpty() || name == u".")
            continue;
        if (name == u"..") {
            if (!place.names.isEmpty())
                place.names.removeLast();
            continue;
        }
        place.names.append(name);
    }

    // Then on disk: each name as it is spelt there, as long as it is found.
    const QString& root = drives_[place.drive].root;
    QString dir = root;
    // Each name is replaced by its spelling on disk. The first one not found ends the search, and
    // it and those after it stay as typed, so found counts the leading names that exist.
    for (QString& name : place.names) {
        const auto entry = findEntry(dir, name);
        if (!entry)
            break;
        name = *entry;
        dir = joinHost(dir, {name});
        ++place.found;
    }
    // Built from all the names, found or not, so that it can also serve as the place of a
    // directory or file still to be made.
    place.host = joinHost(root, place.names);
    const QFileInfo info(place.host);
    place.exists = place.found == place.names.size() && info.exists();
    place.isDirectory = place.exists && info.isDir();
    // For A\new with only A on disk, found is 1 and size - 1 is 1, so A is checked. That check is
    // needed because findEntry matches files too. A root has no parent here and gives false.
    place.parentExists = !place.names.isEmpty() && place.found >= place.names.size() - 1 &&
                         isDirectory(joinHost(root, place.names.first(place.names.size() - 1)));
    return place;
}

// Adds to resolve the demand that the drive can be selected. On failure why holds the message for
// the caller's Status; on success it is left untouched.
std::optional<FileSystem::Place> FileSystem::reach(const QString& path, QString& why) const
{
    auto place = resolve(path);
    if (!place) {
        const auto letter = driveLetterOf(path);
        why = letter ? QStringLiteral("no drive %1:").arg(*letter) : QStringLiteral("no drives");
        return std::nullopt;
    }
    const QChar letter = drives_[place->drive].letter;
    if (!canSelect(letter)) {
        why = QStringLiteral("drive %1: is not ready").arg(letter);
        return std::nullopt;
    }
    return place;
}

Status FileSystem::changeDirectory(const QString& path)
{
    // An empty path names no directory; it does not stand for the current one.
    if (path.isEmpty())
        return Status::failure(QStringLiteral("an empty path names no directory"));
    QString why;
    const auto place = reach(path, why);
    if (!place)
        return Status::failure(why);
    if (!place->isDirectory)
        return Status::failure(QStringLiteral("no directory %1").arg(path));
    // Sets the directory of the path's own drive. The current drive stays, so changing to D:\X
    // while on C moves D alone.
    current_[place->drive] = place->names;
    return Status::success();
}

Status FileSystem::makeDirectory(const QString& path)
{
    QString why;
    const auto place = reach(path, why);
    if (!place)
        return Status::failure(why);
    // Names match regardless of case, so making FOO beside an existing foo is refused.
    if (place->exists || place->names.isEmpty())
        return Status::failure(QStringLiteral("%1 exists already").arg(path));
    if (!place->parentExists)
        return Status::failure(QStringLiteral("the directory above %1 does not exist").arg(path));
    // mkdir makes a single level, which is why the parent was checked above.
    if (!QDir().mkdir(place->host))
        return Status::failure(QStringLiteral("%1 cannot be made").arg(path));
    return Status::success();
}

Status FileSystem::removeDirectory(const QString& path)
{
    QString why;
    const auto place = reach(path, why);
    if (!place)
        return Status::failure(why);
    if (!place->isDirectory)
        return Status::failure(QStringLiteral("no directory %1").arg(path));
    if (place->names.isEmpty())
        return Status::failure(QStringLiteral("the root of a drive cannot be removed"));
    // Hidden and system entries count as content as well; leaving them out would make a directory
    // with nothing but dot files look empty.
    if (!QDir(place->host).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        return Status::failure(QStringLiteral("%1 is not empty").arg(path));
    // rmdir itself refuses a directory that is not empty, so nothing that
    // appears meanwhile is lost.
    if (!QDir().rmdir(place->host))
        return Status::failure(QStringLiteral("%1 cannot be removed").arg(path));
    return Status::success();
}

Status FileSystem::copyFile(const QString& source, const QString& target)
{
    QString why;
    const auto from = reach(source, why);
    if (!from)
        return Status::failure(why);
    if (!from->exists || !QFileInfo(from->host).isFile())
        return Status::failure(QStringLiteral("no file %1").arg(source));
    const auto to = reach(target, why);
    if (!to)
        return Status::failure(why);
    if (!to->parentExists)
        return Status::failure(QStringLiteral("the directory of %1 does not exist").arg(target));
    // An existing file may be replaced, but a directory or other kind of entry may not.
    if (to->exists && !QFileInfo(to->host).isFile())
        return Status::failure(QStringLiteral("%1 is no file").arg(target));

    QFile in(from->host);
    if (!in.open(QIODevice::ReadOnly))
        return Status::failure(QStringLiteral("%1 cannot be read").arg(source));
    // The bytes go to a temporary file beside the target, which takes the
    // target's name only once all of them are written and flushed; on any
    // failure the temporary file goes and the old target stays.
    QSaveFile out(to->host);
    // Without this, QSaveFile could be allowed to write straight into the target where no
    // temporary file can be made, and a failed copy would then damage the old contents.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return Status::failure(QStringLiteral("%1 cannot be written").arg(target));
    QByteArray chunk;
    while (!in.atEnd()) {
        chunk = in.read(copyChunk);
        // An empty chunk alone is no failure; together with an error it means that the read broke
        // off, and what was copied so far must not take the target's name.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return Status::failure(QStringLiteral("%1 cannot be read").arg(source));
        }
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return Status::failure(QStringLiteral("%1 cannot be written").arg(target));
        }
    }
    if (!out.flush() || !out.commit())
        return Status::failure(QStringLiteral("%1 cannot be written").arg(target));
    return Status::success();
}

std::optional<QStringList> FileSystem::subdirectories(const QString& path) const
{
    const auto place = resolve(path);
    if (!place || !place->isDirectory)
        return std::nullopt;
    QStringList names = QDir(place->host).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorts without regard to case and settles ties by exact comparison, so abc and ABC have a
    // fixed order: ABC comes first.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

std::optional<QString> FileSystem::directoryPath(const QString& path) const
{
    const auto place = resolve(path);
    if (!place || !place->isDirectory)
        return std::nullopt;
    // Rebuilt from the resolved names, so the result is a full path in the spelling found on disk,
    // even if the argument was relative or typed in another case.
    return displayPath(place->drive, place->names);
}

// Succeeds for a path that does not exist too; the part not found keeps the case in which it was
// typed.
std::optional<QString> FileSystem::hostPath(const QString& path) const
{
    const auto place = resolve(path);
    if (!place)
        return std::nullopt;
    return place->host;
}

FileSystem& fileSystem()
{
    // Built on the first call, which is when the environment is read and warnings go to stderr.
    static FileSystem fs = [] {
        QTextStream warnings(stderr);
        return FileSystem::fromEnvironment(warnings);
    }();
    return fs;
}

// Assigns into the shared object, so references taken earlier from fileSystem() stay valid and see
// the new drives. Used before any other call, it first builds the instance from the environment
// and then replaces it.
void setFileSystem(FileSystem fs) { fileSystem() = std::move(fs); }

} // namespace platform
