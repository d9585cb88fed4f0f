// A drive table of temporary directories, put in place of the machine's.
#pragma once

#include "platform/filesystem.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

namespace testsupport {

class TestDrives {
public:
    // Every letter of `present` is a drive whose root is a fresh directory;
    // every letter of `empty` is a drive whose root does not exist, like a
    // floppy drive with no disk in it.
    explicit TestDrives(const QString& present = QStringLiteral("AC"), const QString& empty = {})
    {
        QStringList entries;
        for (const QChar letter : present) {
            QDir(dir_.path()).mkpath(letter);
            entries << QStringLiteral("%1:=%2").arg(letter, root(letter));
        }
        for (const QChar letter : empty)
            entries << QStringLiteral("%1:=%2").arg(letter, root(letter));
        table_ = entries.join(u';');
        QTextStream warnings(&warnings_);
        platform::setFileSystem(platform::FileSystem::fromTable(table_, warnings));
    }
    ~TestDrives() { platform::setFileSystem(platform::FileSystem {}); }
    TestDrives(const TestDrives&) = delete;
    TestDrives& operator=(const TestDrives&) = delete;

    // The directory of this machine that is the drive's root.
    QString root(QChar letter) const { return dir_.path() + u'/' + letter; }
    // Makes a directory below a drive's root, such as mkdir('C', "OsKelmar").
    QString mkdir(QChar letter, const QString& path) const
    {
        const QString host = root(letter) + u'/' + path;
        QDir().mkpath(host);
        return host;
    }
    const QString& table() const { return table_; }
    // What reading the table reported; empty when every entry was taken.
    const QString& warnings() const { return warnings_; }

private:
    QTemporaryDir dir_;
    QString table_;
    QString warnings_;
};

} // namespace testsupport
