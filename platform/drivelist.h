// The drive list control: offers the drives of the drive table and holds one
// of them as its drive. Each entry shows the drive and its directory's name;
// its tip is the directory's whole path.
#pragma once

#include "filesystem.h"

#include <QComboBox>

namespace platform {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    // Lists every drive of the file system's table and shows the current drive.
    explicit DriveList(QWidget* parent = nullptr);

    // The drive shown, as its letter and colon ("A:"); empty with no drives.
    QString drive() const;

    // Selects the drive whose letter and colon begin the text ("C:\OsKelmar"
    // selects C:). Fails, and keeps the drive shown, when the text does not
    // begin with a drive of the table or that drive cannot be selected.
    Status setDrive(const QString& text);

signals:
    // The drive changed, picked by the user or set by setDrive.
    void changed();

private:
    void showRootAsTip();
};

} // namespace platform
