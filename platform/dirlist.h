// The directory list: the open directory of one drive, with its ancestors
// from the drive's root above it and its subdirectories below it.
#pragma once

#include "filesystem.h"

#include <QTreeWidget>

namespace platform {

class DirList : public QTreeWidget {
    Q_OBJECT
public:
    // Starts on the current directory of the current drive.
    explicit DirList(QWidget* parent = nullptr);

    // The full path of the open directory in display form: "C:\" for a root,
    // "C:\OsKelmar\Szablony" otherwise, with the case on disk. An entry that is
    // only highlighted does not count.
    QString path() const;

    // A bare drive ("D:") moves the list to that drive's current directory;
    // any other text is a path, which the list opens. Fails, leaving the list
    // as it was, when the drive cannot be selected or the path is no
    // readable directory. A change of the path is reported inside the call.
    Status setPath(const QString& text);

signals:
    // The path changed, by the user or by setPath.
    void changed();

protected:
    // Enter is left to the form; Space opens the highlighted entry.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void open(QTreeWidgetItem* entry);
    void fill(const QString& directory, const QStringList& subdirectories);

    QString path_;
    QTreeWidgetItem* openEntry_ = nullptr;
};

} // namespace platform
