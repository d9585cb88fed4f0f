#include "dirlist.h"

#include <QKeyEvent>
#include <QStyle>

namespace platform {

namespace {

// Each entry holds the display path of the directory that it stands for.
constexpr int PathRole = Qt::UserRole;

QString join(const QString& directory, const QString& name)
{
    return directory.endsWith(u'\\') ? directory + name : directory + u'\\' + name;
}

} // namespace

DirList::DirList(QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(12);

    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* entry) { open(entry); });

    // Like the drive list, the directory list starts on the current drive.
    const QString drive = fileSystem().currentDrive();
    if (!drive.isEmpty())
        (void)setPath(drive);
}

QString DirList::path() const
{
    return path_;
}

Status DirList::setPath(const QString& text)
{
    FileSystem& fs = fileSystem();
    QString target = text;
    if (const std::optional<QChar> letter = driveLetterOf(text)) {
        if (Status ready = fs.selectable(*letter); !ready)
            return ready;
        if (text.size() == 2) // a bare drive
            target = fs.currentDirectory(*letter);
    }
    const std::optional<QString> directory = fs.directoryPath(target);
    if (!directory)
        return Status::failure(QStringLiteral("%1 is no directory").arg(text));
    const std::optional<QStringList> subdirectories = fs.subdirectories(*directory);
    if (!subdirectories)
        return Status::failure(QStringLiteral("%1 cannot be read").arg(*directory));

    const bool pathChanges = *directory != path_;
    fill(*directory, *subdirectories);
    if (pathChanges)
        emit changed();
    return Status::success();
}

void DirList::fill(const QString& directory, const QStringList& subdirectories)
{
    openEntry_ = nullptr;
    clear();
    path_ = directory;

    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const auto addEntry = [](QTreeWidgetItem* entry, const QString& name, const QString& at, const QIcon& icon) {
        entry->setText(0, name);
        entry->setIcon(0, icon);
        entry->setData(0, PathRole, at);
        return entry;
    };

    // The root ("C:\"), then each ancestor, each one level deeper, down to
    // the open directory.
    const QString root = directory.left(3);
    QString at = root;
    QTreeWidgetItem* entry = addEntry(new QTreeWidgetItem(this), root, at, openIcon);
    for (const QString& name : directory.mid(3).split(u'\\', Qt::SkipEmptyParts)) {
        at = join(at, name);
        entry = addEntry(new QTreeWidgetItem(entry), name, at, openIcon);
    }
    openEntry_ = entry;
    for (const QString& name : subdirectories)
        addEntry(new QTreeWidgetItem(openEntry_), name, join(directory, name), closedIcon);

    expandAll();
    setCurrentItem(openEntry_);
    scrollToItem(openEntry_);
}

void DirList::open(QTreeWidgetItem* entry)
{
    if (!entry)
        return;
    // A directory that vanished since the list was filled stays unopened.
    (void)setPath(entry->data(0, PathRole).toString());
}

void DirList::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the form: it presses the default button, whatever
    // entry is highlighted. Space opens the highlighted entry, as a double
    // click does, for those who browse by keyboard.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    if (event->key() == Qt::Key_Space && plain) {
        if (currentItem() && currentItem() != openEntry_)
            open(currentItem());
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

} // namespace platform
