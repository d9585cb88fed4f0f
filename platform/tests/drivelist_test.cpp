// The drive list: what it offers, what it shows, and setting its drive.
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/forms.h"
#include "list_user.h"
#include "test_drives.h"

#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <memory>

using platform::DriveList;
using testsupport::TestDrives;

class DriveListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDrives> drives;

    // A, C and D hold a medium; B is a floppy drive with no disk.
    void useDrives(const QString& current)
    {
        drives = std::make_unique<TestDrives>(QStringLiteral("ACD"), QStringLiteral("B"));
        QVERIFY2(drives->warnings().isEmpty(), qPrintable(drives->warnings()));
        // The current drive is set here, before the list exists, so that the list opens on it.
        QVERIFY(platform::fileSystem().changeDrive(current).ok);
    }

private slots:
    void cleanup() { drives.reset(); }

    void offersEveryDriveOfTheTable()
    {
        useDrives(QStringLiteral("C:"));
        DriveList list;
        QStringList letters;
        for (int i = 0; i < list.count(); ++i)
            letters << list.itemData(i).toString();
        QCOMPARE(letters, QStringList({"A:", "B:", "C:", "D:"}));
    }

    // Each entry is the drive and its directory's own name, as a volume label
    // stands; the directory's whole path is the entry's tip and, for the
    // drive shown, the list's.
    void eachEntryShowsTheDriveAndItsDirectorysName_data()
    {
        QTest::addColumn<QString>("directory"); // below the temporary root, or "/"
        QTest::addColumn<QString>("entry");
        QTest::newRow("a floppy") << "a" << "A: [a]";
        QTest::newRow("a name in capitals with a blank") << "Dysk C" << "A: [Dysk C]";
        QTest::newRow("a trailing slash") << "media/floppy/" << "A: [floppy]";
        QTest::newRow("a directory that is not there") << "brak" << "A: [brak]";
        QTest::newRow("the machine's root") << "/" << "A:";
    }
    void eachEntryShowsTheDriveAndItsDirectorysName()
    {
        QFETCH(QString, directory);
        QFETCH(QString, entry);
        const QTemporaryDir tmp;
        const QString root = directory == u"/" ? directory : tmp.filePath(directory);
        if (directory != u"brak")
            QVERIFY(QDir().mkpath(root));
        QString ignored;
        QTextStream warnings(&ignored);
        platform::setFileSystem(platform::FileSystem::fromTable("A:=" + root, warnings));
        DriveList list;
        QCOMPARE(list.itemText(0), entry);
        QCOMPARE(list.itemData(0, Qt::ToolTipRole).toString(), QDir::cleanPath(root));
        QCOMPARE(list.toolTip(), QDir::cleanPath(root));
        platform::setFileSystem(platform::FileSystem {});
    }

    // Step 1's list is 975 twips wide: the entry of the drive shown can be
    // read there whole, and the tip follows the drive picked.
    void theDriveShownCanBeReadInANarrowList()
    {
        useDrives(QStringLiteral("C:"));
        DriveList list;
        list.resize(platform::twipsRect(0, 0, 975, 315).size());
        QStyleOptionComboBox option;
        option.initFrom(&list);
        option.currentText = list.currentText();
        const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
        QVERIFY2(list.fontMetrics().horizontalAdvance(list.currentText()) <= field.width(),
                 qPrintable(QStringLiteral("\"%1\" in %2 pixels").arg(list.currentText()).arg(field.width())));
        testsupport::pick(list, QStringLiteral("D:"));
        QCOMPARE(list.toolTip(), drives->root(u'D'));
    }

    void showsTheCurrentDriveWhenCreated_data()
    {
        QTest::addColumn<QString>("current");
        QTest::newRow("C:") << "C:";
        QTest::newRow("D:") << "D:";
    }
    void showsTheCurrentDriveWhenCreated()
    {
        QFETCH(QString, current);
        useDrives(current);
        DriveList list;
        QCOMPARE(list.drive(), current);
    }

    void setDrive_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("drive");
        QTest::newRow("a drive") << "A:" << true << "A:";
        QTest::newRow("small letter") << "a:" << true << "A:";
        QTest::newRow("a path on it") << "D:\\Suite\\Szablony" << true << "D:";
        // Just the drive letter counts; the rest of the path need not exist.
        QTest::newRow("a path that does not exist") << "d:\\nothing here" << true << "D:";
        QTest::newRow("the drive shown") << "C:\\OsKelmar" << true << "C:";
        // A refused text leaves the drive at C:, where the list started.
        QTest::newRow("empty floppy drive") << "B:\\" << false << "C:";
        QTest::newRow("drive not in the table") << "Q:\\OsKelmar" << false << "C:";
        QTest::newRow("empty text") << "" << false << "C:";
        QTest::newRow("letter alone") << "A" << false << "C:";
        QTest::newRow("no drive") << "\\OsKelmar" << false << "C:";
        QTest::newRow("digit") << "1:" << false << "C:";
        QTest::newRow("Polish letter") << "Ą:" << false << "C:";
        QTest::newRow("blank first") << " A:" << false << "C:";
    }
    void setDrive()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, drive);
        useDrives(QStringLiteral("C:"));
        DriveList list;
        const int items = list.count();
        QCOMPARE(list.setDrive(text).ok, ok);
        QCOMPARE(list.drive(), drive);
        // A refused drive adds no item, and an accepted one is not added a second time.
        QCOMPARE(list.count(), items);
        QCOMPARE(platform::fileSystem().currentDrive(), QStringLiteral("C:")); // the list changes no current drive
    }

    void reportsEachChangeOfItsDrive()
    {
        useDrives(QStringLiteral("C:"));
        DriveList list;
        QSignalSpy changed(&list, &DriveList::changed);
        QVERIFY(list.setDrive(QStringLiteral("A:")).ok);
        QCOMPARE(changed.count(), 1);
        QVERIFY(list.setDrive(QStringLiteral("a:\\")).ok); // the same drive: no change
        QCOMPARE(changed.count(), 1);
        QVERIFY(!list.setDrive(QStringLiteral("Q:")).ok);
        QCOMPARE(changed.count(), 1);
    }

    void theUserMayPickAnyDriveEvenWithNoDisk()
    {
        useDrives(QStringLiteral("C:"));
        DriveList list;
        QSignalSpy changed(&list, &DriveList::changed);
        // Finds the item by its first characters, because the text goes on with the directory
        // after the letter.
        const int floppy = list.findText(QStringLiteral("B:"), Qt::MatchStartsWith);
        QVERIFY(floppy >= 0);
        // Up and down keys walk the closed list, as a user picks from it.
        const Qt::Key key = floppy < list.currentIndex() ? Qt::Key_Up : Qt::Key_Down;
        // A key press moves the selection by one item; the direction was taken from where B:
        // stands relative to the current item.
        while (list.currentIndex() != floppy)
            QTest::keyClick(&list, key);
        // setDrive() refuses B: while it has no disk, but a pick by hand goes through, so drive()
        // can name a drive that holds no medium.
        QCOMPARE(list.drive(), QStringLiteral("B:"));
        // One report for each step of the walk: with the items in letter order B: is one step from
        // C:, so one change.
        QCOMPARE(changed.count(), qAbs(floppy - list.findText(QStringLiteral("C:"), Qt::MatchStartsWith)));
    }

    // The drive list, the directory list and the file system refuse a drive
    // by one rule, for one reason, which names the drive.
    void everyPartOfTheLayerRefusesADriveForTheSameReason_data()
    {
        QTest::addColumn<QString>("drive");
        QTest::addColumn<QString>("reason");
        QTest::newRow("floppy drive with no disk") << "B:" << "drive B: is not ready";
        QTest::newRow("drive not in the table") << "Q:" << "there is no drive Q:";
        QTest::newRow("in small letters") << "q:" << "there is no drive Q:";
    }
    void everyPartOfTheLayerRefusesADriveForTheSameReason()
    {
        QFETCH(QString, drive);
        QFETCH(QString, reason);
        useDrives(QStringLiteral("C:"));
        DriveList list;
        platform::DirList directories;
        QCOMPARE(platform::fileSystem().selectable(drive[0]).reason, reason);
        QCOMPARE(platform::fileSystem().changeDrive(drive).reason, reason);
        QCOMPARE(list.setDrive(drive).reason, reason);
        QCOMPARE(directories.setPath(drive).reason, reason);
        QCOMPARE(directories.setPath(drive + u'\\').reason, reason);
    }

    void withNoDrivesItIsEmptyAndCannotBeSet()
    {
        // No drives with a medium and none without: the list must cope with an empty table and no
        // current drive.
        drives = std::make_unique<TestDrives>(QString(), QString());
        DriveList list;
        QCOMPARE(list.count(), 0);
        QCOMPARE(list.drive(), QString());
        QVERIFY(!list.setDrive(QStringLiteral("C:")).ok);
    }
};

QTEST_MAIN(DriveListTest)
#include "drivelist_test.moc"
