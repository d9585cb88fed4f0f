// The directory list over real directories that stand in for drives.
#include "platform/dirlist.h"
#include "list_user.h"
#include "test_drives.h"

#include <QFile>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

using platform::DirList;
using testsupport::doubleClick;
using testsupport::entryNamed;

namespace {

// One entry of the list as the user sees it: its text and how deep it stands.
QString row(const QTreeWidgetItem* entry)
{
    // Counts the parents up to the top level and indents two spaces for each: an entry two levels
    // down starts with four spaces.
    int depth = 0;
    for (const QTreeWidgetItem* p = entry->parent(); p; p = p->parent())
        ++depth;
    return QString(depth * 2, u' ') + entry->text(0);
}

QStringList rows(const DirList& list)
{
    QStringList out;
    // Walks the rows in the order they stand on the screen, from the first top-level entry.
    // itemBelow() passes into children and back out again, and gives null after the last row. An
    // empty list skips the loop.
    for (QTreeWidgetItem* e = list.topLevelItemCount() ? list.topLevelItem(0) : nullptr; e; e = list.itemBelow(e))
        out << row(e);
    return out;
}

} // namespace

class DirListTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, and does not run the function
    // when a check in here fails.
    void init();
    void cleanup() { drives_.reset(); }

    void showsAncestorsOpenDirectoryAndSubdirectories();
    void writesPath_data();
    void writesPath();
    void startsOnCurrentDirectoryOfCurrentDrive();
    void reportsChangeInsideTheWrite();

    void doubleClickOpensEntry_data();
    void doubleClickOpensEntry();
    void singleClickOnlyHighlights();
    void spaceOpensTheHighlightedEntry();
    void enterIsLeftToTheForm_data();
    void enterIsLeftToTheForm();
    void namesThatNoPathCanSpellAreLeftOut();

private:
    std::unique_ptr<testsupport::TestDrives> drives_;
};

// C: holds the suite with subdirectories in mixed case and a file; D: has a
// current directory of its own; E:'s root is missing, like an empty floppy.
void DirListTest::init()
{
    drives_ = std::make_unique<testsupport::TestDrives>(QStringLiteral("CD"), QStringLiteral("E"));
    QVERIFY2(drives_->warnings().isEmpty(), qPrintable(drives_->warnings()));
    for (const char* dir : {"OsKelmar/zeta", "OsKelmar/Alfa", "OsKelmar/beta", "OsKelmar/Szablony/Nowe", "Programy"})
        drives_->mkdir(u'C', QString::fromLatin1(dir));
    drives_->mkdir(u'D', QStringLiteral("Dokumenty/Listy"));
    QFile file(drives_->root(u'C') + QStringLiteral("/OsKelmar/plik.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));

    // The tests count on C: at its root as the starting point; the bare "C:" row of writesPath()
    // expects "C:\".
    QCOMPARE(platform::fileSystem().currentDrive(), QStringLiteral("C:"));
    // D: gets a directory of its own while C: stays current, so a bare "D:" has something other
    // than the root to lead to.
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

    // One level deeper the siblings Alfa, beta and zeta are gone: what remains is the chain from
    // the root down to the open directory, and Nowe has no children to add.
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
    // From here on the write is refused: the third column is the path set before it, not the one
    // asked for.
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
    // The rows are kept as text, since a write may rebuild the entries. Comparing them afterwards
    // shows that a refused write leaves the display alone too.
    const QStringList before = rows(list);

    const platform::Status status = list.setPath(text);
    QCOMPARE(status.ok, ok);
    QCOMPARE(list.path(), path);
    if (!ok)
        QCOMPARE(rows(list), before);
}

void DirListTest::startsOnCurrentDirectoryOfCurrentDrive()
{
    // Has to come before the list is made, because a new list opens on the current directory of
    // that moment.
    QVERIFY(platform::fileSystem().changeDirectory("C:\\OsKelmar\\Szablony"));
    DirList list;
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar\\Szablony"));
    QCOMPARE(rows(list), (QStringList{"C:\\", "  OsKelmar", "    Szablony", "      Nowe"}));
}

void DirListTest::reportsChangeInsideTheWrite()
{
    DirList list;
    QStringList seen; // the path each change report saw
    // The list is read inside the handler, so the check covers that path() already has its new
    // value when the report comes; a plain signal count would not show that.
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
    // The spy is attached after setPath(), so the change which that call reports is not counted.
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
    testsupport::click(list, target);
    // The highlight and the open directory are two separate things: the click moves currentItem()
    // to beta while path() stays.
    QCOMPARE(list.currentItem(), target);
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar"));
    QCOMPARE(changes.count(), 0);
}

void DirListTest::spaceOpensTheHighlightedEntry()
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

    QTest::keyClick(&list, Qt::Key_Space);
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar\\Alfa"));
    QCOMPARE(changes.count(), 1);

    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Space);
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar"));
    QCOMPARE(changes.count(), 2);

    // On the open directory itself there is nothing to open.
    QTest::keyClick(&list, Qt::Key_Space);
    QCOMPARE(changes.count(), 2);
}

// Enter, plain or on the keypad, goes on to the form (whose default button
// takes it), whether the open directory or another entry is highlighted.
void DirListTest::enterIsLeftToTheForm_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("highlightAnother");
    QTest::newRow("Enter on the open directory") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on a highlighted entry") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on a highlighted entry") << int(Qt::Key_Enter) << true;
}

void DirListTest::enterIsLeftToTheForm()
{
    QFETCH(int, key);
    QFETCH(bool, highlightAnother);
    DirList list;
    QVERIFY(list.setPath("C:\\OsKelmar"));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    if (highlightAnother)
        QTest::keyClick(&list, Qt::Key_Down);
    QSignalSpy changes(&list, &DirList::changed);
    QKeyEvent enter(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(&list, &enter);
    QVERIFY(!enter.isAccepted());
    QCOMPARE(list.path(), QStringLiteral("C:\\OsKelmar"));
    QCOMPARE(changes.count(), 0);
}

// "a\b" would open C:\a\b, "x\..\.." the root, and a name whose bytes are
// no text nothing at all: none of them is shown, and every entry shown opens
// the directory that it names.
void DirListTest::namesThatNoPathCanSpellAreLeftOut()
{
    drives_->mkdir(u'C', QStringLiteral("a/b"));
    const QByteArray root = QFile::encodeName(drives_->root(u'C'));
    for (const QByteArray& name : {QByteArray("a\\b"), QByteArray("x\\..\\.."), QByteArray("z\xff")})
        QCOMPARE(::mkdir(root + '/' + name, 0755), 0);

    DirList list;
    QVERIFY(list.setPath("C:\\"));
    QCOMPARE(rows(list), (QStringList{"C:\\", "  a", "  OsKelmar", "  Programy"}));

    list.resize(240, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    for (const QString name : {"a", "OsKelmar", "Programy"}) {
        QVERIFY(list.setPath("C:\\"));
        doubleClick(list, entryNamed(list, name));
        QCOMPARE(list.path(), "C:\\" + name);
    }
}

QTEST_MAIN(DirListTest)
#include "dirlist_test.moc"
