#include "drivelist.h"

#include <QAbstractItemView>

namespace platform {

namespace {

// The drive letter that a text begins with, in capitals; nothing when the
// text does not begin with a letter and a colon.
std::optional<QChar> leadingDrive(const QString& text)
{
    if (text.size() < 2 || text[1] != u':' || text[0].unicode() > 0x7F || !text[0].isLetter())
        return std::nullopt;
    return text[0].toUpper();
}

} // namespace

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
    const std::optional<QChar> letter = leadingDrive(text);
    if (!letter)
        return Status::failure(QStringLiteral("\"%1\" does not begin with a drive").arg(text));
    const QString value = QString(*letter) + u':';
    const int index = findData(value);
    if (index < 0)
        return Status::failure(QStringLiteral("there is no drive %1").arg(value));
    if (!fileSystem().canSelect(*letter))
        return Status::failure(QStringLiteral("drive %1 cannot be selected").arg(value));
    setCurrentIndex(index);
    return Status::success();
}

} // namespace platform
