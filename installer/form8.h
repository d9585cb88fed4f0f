// Step 1: the drive that holds the installation media.
#pragma once

#include "platform/controls.h"
#include "platform/drivelist.h"
#include "platform/forms.h"

#include <QGroupBox>

namespace installer {

class Form8 : public platform::Form {
    Q_OBJECT
public:
    Form8();

    // In tab order.
    platform::Label* Label1;
    QGroupBox* Frame1;
    platform::DriveList* Drive1; // the source drive
    platform::CommandButton* Command1; // "&Dalej"

    void FormLoad() override;
    void Command1Click();
};

} // namespace installer
