// What a user does to a drive list and a directory list, for the tests.
#pragma once

#include "platform/dirlist.h"
#include "platform/drivelist.h"

#include <QTest>

namespace testsupport {

// The entry of a directory list that shows this name.
inline QTreeWidgetItem* entryNamed(const platform::DirList& list, const QString& name)
{
    const auto found = list.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

// A double click as the window system delivers it: a click, then the double
// click on the same spot.
inline void doubleClick(platform::DirList& list, const QTreeWidgetItem* entry)
{
    const QPoint at = list.visualItemRect(entry).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
}

inline void click(platform::DirList& list, const QTreeWidgetItem* entry)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(entry).center());
}

// Picks a drive ("D:") in the list, as choosing it from the open list does.
inline void pick(platform::DriveList& list, const QString& drive)
{
    const int index = list.findData(drive);
    QVERIFY2(index >= 0, qPrintable(drive));
    list.setCurrentIndex(index);
}

} // namespace testsupport
