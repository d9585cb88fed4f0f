// The welcome form, the first form the user sees.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

namespace installer {

class Form1 : public platform::Form {
    Q_OBJECT
public:
    Form1();

    // In tab order.
    platform::PictureBox* Picture1;
    platform::Label* Label1;
    platform::Label* Label2;
    platform::CommandButton* Command1; // "&Zakończ instalację"
    platform::CommandButton* Command2; // "&Dalej"

    void Command1Click();
    void Command2Click();
};

} // namespace installer
