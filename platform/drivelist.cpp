#include "drivelist.h"

#include <QAbstractItemView>
#include <QFileInfo>

namespace platform {

namespace {

// A drive as the list shows it: its letter and colon, then the name of its
// directory in brackets, as a volume label stands ("A: [a]"); a drive on the
// machine's root has no name to show ("Z:").
QString entryText(const Drive& drive)
{
    const QString name = QFileInfo(drive.root).fileName();
    return name.isEmpty() ? drive.value() : QStringLiteral("%1 [%2]").arg(drive.value(), name);
}

} // namespace

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    const FileSystem& fs = fileSystem();
    for (const Drive& d : fs.drives()) {
        addItem(entryText(d), d.value());
        setItemData(count() - 1, d.root, Qt::ToolTipRole);
    }
    const int current = findData(fs.currentDrive());
    setCurrentIndex(current >= 0 ? current : (count() > 0 ? 0 : -1));
    showRootAsTip();
    // The list is narrow; its open list shows each drive's whole line.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::showRootAsTip);
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::changed);
}

// The closed list's tip is the whole directory of the drive shown.
void DriveList::showRootAsTip()
{
    setToolTip(currentData(Qt::ToolTipRole).toString());
}

QString DriveList::drive() const
{
    return currentData().toString();
}

Status DriveList::setDrive(const QString& text)
{
    Status ready = fileSystem().selectable(text);
    if (ready)
        setCurrentIndex(findData(QString(text[0].toUpper()) + u':'));
    return ready;
}

} // namespace platform
