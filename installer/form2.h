// Step 2: the suite's main directory.
#pragma once

#include "platform/controls.h"
#include "platform/drivelist.h"
#include "platform/forms.h"

#include <QLineEdit>

namespace installer {

class Form2 : public platform::Form {
    Q_OBJECT
public:
    Form2();

    // In tab order.
    platform::PictureBox* Picture1;
    platform::Label* Label1;
    QLineEdit* Text1;                  // the suite directory
    platform::CommandButton* Command1; // "&Przeglądaj"
    platform::CommandButton* Command2; // "&Dalej", the default button
    platform::CommandButton* Command3; // "&Zakończ instalację"
    platform::DriveList* Drive1;       // the suite drive, never shown
    platform::CommandButton* Command4; // "&Wstecz"

    void FormLoad() override;
    void Text1Change();
    void Command1Click();
    void Command2Click();
    void Command3Click();
    void Command4Click();
};

} // namespace installer
