// Drive letters and case-insensitive names over this machine's file system.
// Every form and handler of the installer reaches the disk through this layer.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QTextStream;

namespace platform {

// The outcome of a service: success, or failure with a short reason. A
// caller that goes on after a failure says so with (void).
struct [[nodiscard]] Status {
    bool ok = true;
    QString reason;

    static Status success() { return {}; }
    static Status failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

// The drive letter, in capitals, of a text whose first two characters are a
// letter A to Z (either case) and a colon ("c:\OsKelmar" gives C); nothing otherwise.
std::optional<QChar> driveLetterOf(const QString& text);

struct Drive {
    QChar letter;      // 'A' to 'Z'
    QString root;      // the directory of this machine that is the drive's root
    QString value() const { return QString(letter) + u':'; } // "A:"
};

class FileSystem {
public:
    // No drives: every service fails.
    FileSystem() = default;
    // A drive table such as "A:=/media/floppy;C:=/home/ola/c". Each malformed
    // entry gives one line on `warnings` naming it, is skipped and is kept in
    // unreadEntries(). The current drive and its current directory come from
    // the process's working directory.
    static FileSystem fromTable(const QString& table, QTextStream& warnings);
    // The same, with the working directory given. The current drive is one
    // that can be selected: the drive whose root holds the working directory
    // (the longest root), else C:, else the first such drive in letter order;
    // none when no drive can be selected.
    static FileSystem fromTable(const QString& table, const QString& workingDirectory,
                                QTextStream& warnings);
    // SETUP_DRIVES, or when it is unset or empty C: = the home directory and
    // Z: = /.
    static FileSystem fromEnvironment(QTextStream& warnings);

    // The drives in letter order.
    const std::vector<Drive>& drives() const;
    // The entries of the table that could not be read, as written there.
    const QStringList& unreadEntries() const;
    // The one rule for every control and service: a drive can be selected
    // when it is in the table and its root is a readable directory (an empty
    // floppy or disc drive cannot). A failure says which of the two it is.
    Status selectable(QChar letter) const;
    // The same for the drive whose letter and colon begin the text.
    Status selectable(const QString& text) const;

    // The current drive as "C:"; empty when no drive can be selected.
    QString currentDrive() const;
    // From a text whose first two characters are a letter and a colon.
    Status changeDrive(const QString& text);

    // The current directory of a drive, in display form ("C:\", "C:\OsKelmar");
    // empty for a letter that is not in the table.
    QString currentDirectory(QChar letter) const;
    // Sets the current directory of the drive that the path names (or of the
    // current drive) without changing the current drive.
    Status changeDirectory(const QString& path);
    Status makeDirectory(const QString& path);
    Status removeDirectory(const QString& path);
    // Reads the source only when it is a regular file, or a link to one
    // inside the root of the drive that the source names; anything else
    // counts as missing. The copy is written as a new file beside the target
    // that takes the target's name only when every byte is written: a link
    // under that name is replaced, never followed, and a half-written target
    // is never left behind. A target without write permission for its owner
    // is not replaced (also for root); a replaced one keeps its permission
    // bits, a new one gets the usual mode of the process's umask.
    Status copyFile(const QString& source, const QString& target);

    // The subdirectories of an existing directory, names as on disk, sorted
    // without regard to case; nullopt when the path is no directory. A name
    // that a path of this layer cannot spell (one that holds a backslash, or
    // whose bytes are no text) is left out, since it would open another
    // directory or none.
    std::optional<QStringList> subdirectories(const QString& path) const;

    // The display form of an existing directory ("C:\OsKelmar\Szablony" with
    // the case on disk, "C:\" for a root); nullopt when it does not exist.
    std::optional<QString> directoryPath(const QString& path) const;

    // The path of this machine that a path names: existing components found
    // without regard to case, missing ones kept as typed; nullopt when the
    // drive is not in the table.
    std::optional<QString> hostPath(const QString& path) const;

private:
    // Letter order, and the current drive and directories from the working
    // directory.
    FileSystem(std::vector<Drive> drives, const QString& workingDirectory);
    void startOn(const QString& workingDirectory);

    // What a path names: a drive and the names below its root.
    struct Place {
        qsizetype drive = -1;
        QStringList names;   // as on disk where found, as typed after that
        qsizetype found = 0;       // how many leading names exist on disk
        bool exists = false;       // the whole path exists
        bool isDirectory = false;  // ... and is a directory
        bool parentExists = false; // the directory that holds the last name exists
        QString host;              // the path of this machine
    };

    qsizetype indexOf(QChar letter) const;
    // nullopt when the path names no drive of the table.
    std::optional<Place> resolve(const QString& path) const;
    // A place on a drive that can be selected, or why there is none.
    std::optional<Place> reach(const QString& path, QString& why) const;
    QString displayPath(qsizetype drive, const QStringList& names) const;

    std::vector<Drive> drives_;
    QStringList unread_;
    std::vector<QStringList> current_; // per drive: its current directory below the root
    qsizetype currentDrive_ = -1;
};

// The process-wide file system, read from the environment at first use.
FileSystem& fileSystem();
// Tests put a file system of their own in place.
void setFileSystem(FileSystem fs);

} // namespace platform
