#include "filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A name that a path of this layer can spell and that reads back as the
// entry it came from: no backslash, which would split it, and bytes that are
// text, since others come back with replacement characters.
bool spellable(const QString& name)
{
    return !name.contains(separator) && !name.contains(QChar::ReplacementCharacter);
}

// A file descriptor that is closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;

    int get() const { return fd_; }
    // Gives up the descriptor, for a caller that closes it and reads the result.
    int release() { return std::exchange(fd_, -1); }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Opens a copy's source: a regular file, or a link whose target, with every
// link resolved, is a regular file inside the drive's root. Nothing else is
// opened, so no device or pipe is touched. Invalid when there is none.
Descriptor openSource(const QString& host, const QString& root)
{
    QByteArray path = QFile::encodeName(host);
    struct stat entry {};
    if (::lstat(path.constData(), &entry) != 0)
        return Descriptor();
    if (S_ISLNK(entry.st_mode)) {
        const QString target = QFileInfo(host).canonicalFilePath();
        if (target.isEmpty() || !holds(canonicalDirectory(root), target))
            return Descriptor();
        path = QFile::encodeName(target);
    } else if (!S_ISREG(entry.st_mode)) {
        return Descriptor();
    }
    Descriptor fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened {};
    if (!fd || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return Descriptor();
    return fd;
}

// What may be done with the name a copy writes: nothing stands there or a
// link does (a new file, with the umask's mode), or a writable regular file
// does (replaced, its permission bits kept). Anything else stops the copy.
struct TargetName {
    Status status;
    std::optional<mode_t> keptMode;
};

TargetName inspectTarget(int directory, const QByteArray& name, const QString& shown)
{
    struct stat entry {};
    if (::fstatat(directory, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return {errno == ENOENT ? Status::success()
                                : Status::failure(QStringLiteral("%1 cannot be looked at").arg(shown)),
                std::nullopt};
    if (S_ISLNK(entry.st_mode))
        return {Status::success(), std::nullopt};
    if (!S_ISREG(entry.st_mode))
        return {Status::failure(QStringLiteral("%1 is no file").arg(shown)), std::nullopt};
    // The owner's write bit is what makes a file read-only here; root, whom
    // access() lets write anything, is held to it as well.
    if (!(entry.st_mode & S_IWUSR))
        return {Status::failure(QStringLiteral("%1 is read-only").arg(shown)), std::nullopt};
    return {Status::success(), entry.st_mode & 07777};
}

// A new file in the directory under a fresh name beside `name`: made there
// and then, never reached through a link. Its name is set when it is valid.
Descriptor createTemporary(int directory, const QByteArray& name, QByteArray& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = '.' + name.left(200) + '.' + QByteArray::number(QRandomGenerator::system()->generate(), 36);
        Descriptor fd(::openat(directory, temporary.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd || errno != EEXIST)
            return fd;
    }
    return Descriptor();
}

enum class Transfer { Done, ReadFailed, WriteFailed };

Transfer transfer(int from, int to)
{
    QByteArray buffer(copyChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), size_t(buffer.size()));
        if (got == 0)
            return Transfer::Done;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Transfer::ReadFailed;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.constData() + done, size_t(got - done));
            if (put > 0)
                done += put;
            else if (put == 0 || errno != EINTR)
                return Transfer::WriteFailed;
        }
    }
}

// Writes the source's bytes into a new file beside `name` and gives that
// file the name once all of them are on the disk; on any failure the new
// file goes and whatever stood under the name stays.
Transfer writeReplacing(int source, int directory, const QByteArray& name, std::optional<mode_t> keptMode)
{
    QByteArray temporary;
    Descriptor out = createTemporary(directory, name, temporary);
    if (!out)
        return Transfer::WriteFailed;
    Transfer moved = transfer(source, out.get());
    if (moved == Transfer::Done && keptMode && ::fchmod(out.get(), *keptMode) != 0)
        moved = Transfer::WriteFailed;
    if (moved == Transfer::Done && (::fsync(out.get()) != 0 || ::close(out.release()) != 0))
        moved = Transfer::WriteFailed;
    if (moved == Transfer::Done && ::renameat(directory, temporary.constData(), directory, name.constData()) == 0)
        return Transfer::Done;
    ::unlinkat(directory, temporary.constData(), 0);
    return moved == Transfer::Done ? Transfer::WriteFailed : moved;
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
    QStringList unread;
    const auto skip = [&](const QString& entry, const QString& why) {
        warnings << "SETUP_DRIVES: skipped \"" << entry << "\": " << why << Qt::endl;
        unread << entry;
    };
    for (const QString& raw : table.split(u';')) {
        const QString entry = raw.trimmed();
        if (entry.isEmpty())
            continue;
        const auto letter = driveLetterOf(entry);
        if (!letter || entry.size() < 4 || entry[2] != u'=') {
            skip(entry, "expected a drive letter, a colon, '=' and a directory, as C:=/home/ola/c");
            continue;
        }
        const QString root = entry.mid(3);
        if (!QDir::isAbsolutePath(root)) {
            skip(entry, "the directory must be an absolute path");
            continue;
        }
        if (std::any_of(drives.begin(), drives.end(), [&](const Drive& d) { return d.letter == *letter; })) {
            skip(entry, QStringLiteral("drive %1: is given twice").arg(*letter));
            continue;
        }
        drives.push_back(Drive{*letter, root});
    }
    FileSystem fs(std::move(drives), workingDirectory);
    fs.unread_ = std::move(unread);
    return fs;
}

FileSystem::FileSystem(std::vector<Drive> drives, const QString& workingDirectory)
    : drives_(std::move(drives))
{
    for (Drive& drive : drives_)
        drive.root = QDir::cleanPath(drive.root);
    std::sort(drives_.begin(), drives_.end(),
              [](const Drive& a, const Drive& b) { return a.letter < b.letter; });
    current_.assign(drives_.size(), QStringList{});
    startOn(workingDirectory);
}

// The current drive is one that can be selected: the one whose root holds
// the working directory, the longest root winning, with the working
// directory as its current directory; else C:, else the first in letter
// order, each on its root.
void FileSystem::startOn(const QString& workingDirectory)
{
    const QString working = canonicalDirectory(workingDirectory);
    qsizetype longest = -1;
    for (qsizetype i = 0; i < qsizetype(drives_.size()); ++i) {
        if (!selectable(drives_[i].letter).ok)
            continue;
        const QString root = canonicalDirectory(drives_[i].root);
        if (holds(root, working) && root.size() > longest) {
            longest = root.size();
            currentDrive_ = i;
            current_[i] = working.mid(root.size()).split(u'/', Qt::SkipEmptyParts);
        }
    }
    if (currentDrive_ >= 0)
        return;
    if (selectable(u'C').ok) {
        currentDrive_ = indexOf(u'C');
        return;
    }
    const auto first = std::find_if(drives_.begin(), drives_.end(),
                                    [this](const Drive& d) { return selectable(d.letter).ok; });
    currentDrive_ = first == drives_.end() ? -1 : first - drives_.begin();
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

const QStringList& FileSystem::unreadEntries() const { return unread_; }

Status FileSystem::selectable(QChar letter) const
{
    const qsizetype i = indexOf(letter);
    if (i < 0)
        return Status::failure(QStringLiteral("there is no drive %1:").arg(letter.toUpper()));
    const QFileInfo root(drives_[i].root);
    if (!root.isDir() || !root.isReadable() || !root.isExecutable())
        return Status::failure(QStringLiteral("drive %1: is not ready").arg(drives_[i].letter));
    return Status::success();
}

Status FileSystem::selectable(const QString& text) const
{
    const auto letter = driveLetterOf(text);
    if (!letter)
        return Status::failure(QStringLiteral("\"%1\" does not begin with a drive").arg(text));
    return selectable(*letter);
}

QString FileSystem::currentDrive() const
{
    return currentDrive_ < 0 ? QString() : drives_[currentDrive_].value();
}

Status FileSystem::changeDrive(const QString& text)
{
    Status ready = selectable(text);
    if (ready)
        currentDrive_ = indexOf(text[0]);
    return ready;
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

std::optional<FileSystem::Place> FileSystem::reach(const QString& path, QString& why) const
{
    auto place = resolve(path);
    if (!place) {
        const auto letter = driveLetterOf(path);
        why = letter ? selectable(*letter).reason : QStringLiteral("no drive can be selected");
        return std::nullopt;
    }
    if (Status ready = selectable(drives_[place->drive].letter); !ready) {
        why = ready.reason;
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
    const Descriptor in = from->exists ? openSource(from->host, drives_[from->drive].root) : Descriptor();
    if (!in)
        return Status::failure(QStringLiteral("no file %1").arg(source));
    const auto to = reach(target, why);
    if (!to)
        return Status::failure(why);
    if (!to->parentExists)
        return Status::failure(QStringLiteral("the directory of %1 does not exist").arg(target));

    // Everything below happens by name inside the target's directory, opened
    // once: nothing outside it is written, whatever its entries point to.
    const QString directoryHost = joinHost(drives_[to->drive].root, to->names.first(to->names.size() - 1));
    const Descriptor directory(::open(QFile::encodeName(directoryHost).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory)
        return Status::failure(QStringLiteral("the directory of %1 cannot be opened").arg(target));
    const QByteArray name = QFile::encodeName(to->names.last());
    const TargetName existing = inspectTarget(directory.get(), name, target);
    if (!existing.status)
        return existing.status;
    switch (writeReplacing(in.get(), directory.get(), name, existing.keptMode)) {
    case Transfer::Done:
        return Status::success();
    case Transfer::ReadFailed:
        return Status::failure(QStringLiteral("%1 cannot be read").arg(source));
    case Transfer::WriteFailed:
        break;
    }
    return Status::failure(QStringLiteral("%1 cannot be written").arg(target));
}

std::optional<QStringList> FileSystem::subdirectories(const QString& path) const
{
    const auto place = resolve(path);
    if (!place || !place->isDirectory)
        return std::nullopt;
    QStringList names = QDir(place->host).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& name) { return !spellable(name); });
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
