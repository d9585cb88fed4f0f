// The directory list over real directories that stand in for drives.
#include "platform/dirlist.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using platform::DirList;

namespace {

// One entry of the list as the user sees it: its text and how deep it stands.
QString row(const QTreeWidgetItem* entry)
{
    int depth = 0;
    for (const QTreeWidgetItem* p = entry->parent(); p; p = p->parent())
        ++depth;
    return QString(depth * 2, u' ') + entry->text(0);
}

QStringList rows(const DirList& list)
{
    QStringList out;
    for (QTreeWidgetItem* e = list.topLevelItemCount() ? list.topLevelItem(0) : nullptr; e; e = list.itemBelow(e))
        out << row(e);
    return out;
}

QTreeWidgetItem* entryNamed(const DirList& list, const QString& name)
{
    const auto found = list.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// A double click as the window system delivers it: a click, then the double
// click on the same spot.
void doubleClick(DirList& list, const QTreeWidgetItem* entry)
{
    const QPoint at = list.visualItemRect(entry).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class DirListTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void showsAncestorsOpenDirectoryAndSubdirectories();
    void writesPath_data();
    void writesPath();
    void startsOnCurrentDirectoryOfCurrentDrive();
    void reportsChangeInsideTheWrite();

    void doubleClickOpensEntry_data();
    void doubleClickOpensEntry();
    void singleClickOnlyHighlights();
    void enterOpensHighlightedEntry();
    void enterOnOpenDirectoryIsLeftToTheForm();

private:
    void makeDir(const QString& relative) { QVERIFY(QDir(tmp_->path()).mkpath(relative)); }

    std::unique_ptr<QTemporaryDir> tmp_;
};

// C: holds the suite with subdirectories in mixed case and a file; D: has a
// current directory of its own; E:'s root is missing, like an empty floppy.
void DirListTest::init()
{
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    makeDir("c/OsKelmar/zeta");
    makeDir("c/OsKelmar/Alfa");
    makeDir("c/OsKelmar/beta");
    makeDir("c/OsKelmar/Szablony/Nowe");
    makeDir("c/Programy");
    makeDir("d/Dokumenty/Listy");
    QFile file(tmp_->filePath("c/OsKelmar/plik.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));

    QString warnings;
    QTextStream stream(&warnings);
    const QString table = QStringLiteral("C:=%1/c;D:=%1/d;E:=%1/missing").arg(tmp_->path());
    platform::setFileSystem(platform::FileSystem::fromTable(table, stream));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    QCOMPARE(platform::fileSystem().currentDrive(), QStringLiteral("C:"));
    QVERIFY(platform::fileSystem().changeDirectory("D:\\Dokumenty"));
}

void DirListTest::showsAncestorsOpenDirectoryAndSubdirectories()
{
    DirList list;
    QVERIFY(list.setPath("C:\\OsKelmar"));
    // Files are not listed; subdirectories are sorted without regard to case.
    const QStringList expected{"C:\\", "  OsKelmar", "    Alfa", "    beta", "    Szablony", "    zeta"};
    QCOMPARE(rows(list), expected);
    QCOMPARE(list.currentItem()->text(0), QStringLiteral("OsKelmar"));

    QVERIFY(list.setPath("C:\\OsKelmar\\Szablony\\Nowe"));
    QCOMPARE(rows(list), (QStringList{"C:\\", "  OsKelmar", "    Szablony", "      Nowe"}));
}

void DirListTest::writesPath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("path"); // after the write, from C:\OsKelmar

    QTest::newRow("bare drive: its current directory") << "D:" << true << "D:\\Dokumenty";
    QTest::newRow("bare drive in lower case") << "d:" << true << "D:\\Dokumenty";
    QTest::newRow("bare current drive") << "C:" << true << "C:\\";
    QTest::newRow("path in another case") << "c:\\oskelmar\\SZABLONY" << true << "C:\\OsKelmar\\Szablony";
    QTest::newRow("trailing backslash dropped") << "C:\\Programy\\" << true << "C:\\Programy";
    QTest::newRow("root keeps its backslash") << "D:\\" << true << "D:\\";
    QTest::newRow("up to the root") << "C:\\OsKelmar\\.." << true << "C:\\";
    QTest::newRow("on the current drive") << "\\Programy" << true << "C:\\Programy";
    QTest::newRow("missing directory") << "C:\\OsKelmar\\Brak" << false << "C:\\OsKelmar";
    QTest::newRow("a file") << "C:\\OsKelmar\\plik.txt" << false << "C:\\OsKelmar";
    QTest::newRow("drive whose root is missing") << "E:" << false << "C:\\OsKelmar";
    QTest::newRow("path on that drive") << "E:\\" << false << "C:\\OsKelmar";
    QTest::newRow("drive not in the table") << "Q:" << false << "C:\\OsKelmar";
}

void DirListTest::writesPath()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, path);

    DirList list;
    QVERIFY(list.setPath("C:\\OsKelmar"));
    const QStringList before = rows(list);

    const platform::Status status = list.setPath(text);
    QCOMPARE(status.ok, ok);
    QCOMPARE(list.path(), path);
    if (!ok)
        QCOMPARE(rows(list), before);
}

void DirListTest::startsOnCurrentDirectoryOfCurrentDrive()
{
    QVERIFY(platform::fileSystem().changeDirectory("C:\\OsKelmar\\Szablony"));
    DirList list;
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar\\Szablony"));
    QCOMPARE(rows(list), (QStringList{"C:\\", "  OsKelmar", "    Szablony", "      Nowe"}));
}

void DirListTest::reportsChangeInsideTheWrite()
{
    DirList list;
    QStringList seen; // the path each change report saw
    connect(&list, &DirList::changed, &list, [&] { seen << list.path(); });

    QVERIFY(list.setPath("C:\\OsKelmar"));
    QCOMPARE(seen, QStringList{"C:\\OsKelmar"});

    // The same directory again, in another case: the path does not change.
    QVERIFY(list.setPath("c:\\oskelmar\\"));
    QVERIFY(!list.setPath("C:\\Brak"));
    QVERIFY(!list.setPath("E:"));
    QCOMPARE(seen, QStringList{"C:\\OsKelmar"});

    QVERIFY(list.setPath("D:"));
    QCOMPARE(seen, (QStringList{"C:\\OsKelmar", "D:\\Dokumenty"}));
}

void DirListTest::doubleClickOpensEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("path");

    QTest::newRow("a subdirectory") << "Szablony" << "C:\\OsKelmar\\Szablony";
    QTest::newRow("the root") << "C:\\" << "C:\\";
}

void DirListTest::doubleClickOpensEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, path);

    DirList list;
    QVERIFY(list.setPath("C:\\OsKelmar"));
    list.resize(240, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy changes(&list, &DirList::changed);

    QTreeWidgetItem* target = entryNamed(list, entry);
    QVERIFY(target);
    doubleClick(list, target);
    QCOMPARE(list.path(), path);
    QCOMPARE(changes.count(), 1);
}

void DirListTest::singleClickOnlyHighlights()
{
    DirList list;
    QVERIFY(list.setPath("C:\\OsKelmar"));
    list.resize(240, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy changes(&list, &DirList::changed);

    QTreeWidgetItem* target = entryNamed(list, "beta");
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(target).center());
    QCOMPARE(list.currentItem(), target);
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar"));
    QCOMPARE(changes.count(), 0);
}

void DirListTest::enterOpensHighlightedEntry()
{
    DirList list;
    QVERIFY(list.setPath("C:\\OsKelmar"));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy changes(&list, &DirList::changed);

    // From the open directory the arrow key highlights the first subdirectory.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(list.currentItem()->text(0), QStringLiteral("Alfa"));
    QCOMPARE(changes.count(), 0);

    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar\\Alfa"));
    QCOMPARE(changes.count(), 1);

    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar"));
    QCOMPARE(changes.count(), 2);
}

void DirListTest::enterOnOpenDirectoryIsLeftToTheForm()
{
    DirList list;
    QVERIFY(list.setPath("C:\\OsKelmar"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &enter);
    QVERIFY(!enter.isAccepted());
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar"));
}

QTEST_MAIN(DirListTest)
#include "dirlist_test.moc"
