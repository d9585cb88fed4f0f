// Step 3: the installation type; only the standard one can be chosen.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"


namespace installer {

class Form5 : public platform::Form {
    Q_OBJECT
public:
    Form5();

    // In tab order.
    platform::PictureBox* Picture1;
    platform::OptionButton* Option1;             // standard, selected
    platform::OptionButton* Option2;             // custom, disabled
    platform::CommandButton* Command1; // "&Instaluj"
    platform::CommandButton* Command2; // "&Wstecz"

    void Command1Click();
    void Command2Click();
};

} // namespace installer
