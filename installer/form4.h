// The browser for the suite directory.
#pragma once

#include "platform/controls.h"
#include "platform/dirlist.h"
#include "platform/drivelist.h"
#include "platform/forms.h"

#include <QLineEdit>

namespace installer {

class Form4 : public platform::Form {
    Q_OBJECT
public:
    Form4();

    // In tab order.
    QLineEdit* Text1;                  // locked: the directory list's path
    platform::DriveList* Drive1;
    platform::DirList* Dir1;
    platform::CommandButton* Command1; // "OK", the default button
    platform::CommandButton* Command2; // "&Anuluj"

    void FormLoad() override;
    void Drive1Change();
    void Dir1Change();
    void Command1Click();
    void Command2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openDriveDirectory();
    void driveNotReady();
};

} // namespace installer
