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
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::changed);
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
