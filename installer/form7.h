// The completion form, the last page of the wizard.
#pragma once

#include "platform/forms.h"

namespace installer {

class Form7 : public platform::Form {
    Q_OBJECT
public:
    Form7();
};

} // namespace installer
