// The five templates as the installation tests put them on a medium and find
// them installed: their names, their bytes, and what lies in a directory.
#pragma once

#include "test_drives.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>

#include <map>

namespace testsupport {

// The templates as the program names them, in the order it copies them.
inline const QStringList CopyOrder {"CV.DOT", "Dyskietka.dot", "Laser.dot", "Umowa.dot", "Karta.dot"};

// How the sample medium spells them: the names ignore case.
inline QString onMedium(const QString& name)
{
    static const std::map<QString, QString> spelling {{"CV.DOT", "cv.dot"}, {"Dyskietka.dot", "DYSKIETKA.DOT"},
        {"Laser.dot", "laser.DOT"}, {"Umowa.dot", "Umowa.DOT"}, {"Karta.dot", "karta.dot"}};
    return spelling.at(name);
}

// Each template's bytes, all different: one spans several copy chunks and
// holds every byte value, one is empty.
inline QByteArray contents(const QString& name, const QByteArray& edition = "1")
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

inline QByteArray readFile(const QString& host)
{
    QFile f(host);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline void writeFile(const QString& host, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(host).path());
    QFile f(host);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Puts the named templates on a medium whose root is `root`, in \data\szablony\.
inline void putMedium(const QString& root, const QStringList& names, const QByteArray& edition = "1")
{
    for (const QString& name : names)
        writeFile(root + "/data/szablony/" + onMedium(name), contents(name, edition));
}

// Every directory and file below a directory, relative to it, sorted; a
// directory ends in a slash.
inline QStringList tree(const QString& host)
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

// Every directory and file on the named drives of a table, as "C:/OsKelmar/".
inline QStringList everyDrive(const TestDrives& drives, const QString& letters = QStringLiteral("ABCD"))
{
    QStringList all;
    for (const QChar drive : letters)
        for (const QString& entry : tree(drives.root(drive)))
            all << QString(drive) + ":/" + entry;
    return all;
}

// The names in a directory and the bytes of each file.
inline std::map<QString, QByteArray> filesIn(const QString& host)
{
    std::map<QString, QByteArray> files;
    for (const QFileInfo& f : QDir(host).entryInfoList(QDir::Files | QDir::Hidden))
        files[f.fileName()] = readFile(f.filePath());
    return files;
}

// The files a correct installation leaves, from a medium of one edition.
inline std::map<QString, QByteArray> installedFiles(const QStringList& names, const QByteArray& edition = "1")
{
    std::map<QString, QByteArray> files;
    for (const QString& name : names)
        files[name] = contents(name, edition);
    return files;
}

inline QStringList without(QStringList names, const QStringList& left)
{
    for (const QString& name : left)
        names.removeAll(name);
    return names;
}

} // namespace testsupport
