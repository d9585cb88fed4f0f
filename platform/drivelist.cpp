/*
 * Shows the drives with their root directories in a combo box. Each entry carries the letter and
 * colon as its data, which the lookups and drive() use instead of the shown text. setDrive checks
 * the drive with the file system but does not change the current drive there.
 */
#include "drivelist.h"

#include <QAbstractItemView>

namespace platform {

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    const FileSystem& fs = fileSystem();
    for (const Drive& d : fs.drives())
        addItem(QStringLiteral("%1 [%2]").arg(d.value(), d.root), d.value());
    const int current = findData(fs.currentDrive());
    setCurrentIndex(current >= 0 ? current : (count() > 0 ? 0 : -1));
    // The list is narrow; its open list shows each drive's whole line.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
    // Connected last, so filling the list and choosing the first entry emit nothing.
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::changed);
}

QString DriveList::drive() const
{
    return currentData().toString();
}

Status DriveList::setDrive(const QString& text)
{
    const std::optional<QChar> letter = driveLetterOf(text);
    if (!letter)
        return Status::failure(QStringLiteral("\"%1\" does not begin with a drive").arg(text));
    const QString value = QString(*letter) + u':';
    const int index = findData(value);
    if (index < 0)
        return Status::failure(QStringLiteral("there is no drive %1").arg(value));
    if (!fileSystem().canSelect(*letter))
        return Status::failure(QStringLiteral("drive %1 cannot be selected").arg(value));
    // Setting the drive already shown leaves the index as it is and emits nothing.
    setCurrentIndex(index);
    return Status::success();
}

} // namespace platform
