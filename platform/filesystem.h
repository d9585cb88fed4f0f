// Drive letters and case-insensitive names over this machine's file system.
// Every form and handler of the installer reaches the disk through this layer.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QTextStream;

namespace platform {

// The outcome of a service: success, or failure with a short reason.
struct Status {
    bool ok = true;
    QString reason;

    static Status success() { return {}; }
    static Status failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

struct Drive {
    QChar letter;      // 'A' to 'Z'
    QString root;      // the directory of this machine that is the drive's root
    QString value() const { return QString(letter) + u':'; } // "A:"
};

class FileSystem {
public:
    // A drive table such as "A:=/media/floppy;C:=/home/ola/c". Each malformed
    // entry gives one line on `warnings` naming it and is skipped.
    static FileSystem fromTable(const QString& table, QTextStream& warnings);
    // SETUP_DRIVES, or when it is unset C: = the home directory and Z: = /.
    static FileSystem fromEnvironment(QTextStream& warnings);

    const std::vector<Drive>& drives() const;
    // A drive can be selected when it is in the table and its root is a
    // readable directory (an empty floppy or disc drive cannot).
    bool canSelect(QChar letter) const;

    // The current drive as "C:".
    QString currentDrive() const;
    // From a text whose first two characters are a letter and a colon.
    Status changeDrive(const QString& text);

    // The current directory of a drive, in display form ("C:\", "C:\OsKelmar").
    QString currentDirectory(QChar letter) const;
    // Sets the current directory of the drive that the path names (or of the
    // current drive) without changing the current drive.
    Status changeDirectory(const QString& path);
    Status makeDirectory(const QString& path);
    Status removeDirectory(const QString& path);
    // Replaces an existing target only when every byte is written; never
    // leaves a half-written target behind.
    Status copyFile(const QString& source, const QString& target);

    // The subdirectories of an existing directory, names as on disk, sorted
    // without regard to case; nullopt when the path is no directory.
    std::optional<QStringList> subdirectories(const QString& path) const;

    // The display form of an existing directory ("C:\OsKelmar\Szablony" with
    // the case on disk, "C:\" for a root); nullopt when it does not exist.
    std::optional<QString> directoryPath(const QString& path) const;

    // The path of this machine that a path names: existing components found
    // without regard to case, missing ones kept as typed; nullopt when the
    // drive is not in the table.
    std::optional<QString> hostPath(const QString& path) const;

private:
    struct DriveState {
        Drive drive;
        QStringList current; // components of the current directory below the root
    };
    std::vector<Drive> drives_;
    std::vector<DriveState> state_;
    int currentDrive_ = -1;
};

// The process-wide file system, read from the environment at first use.
FileSystem& fileSystem();
// Tests put a file system of their own in place.
void setFileSystem(FileSystem fs);

} // namespace platform
