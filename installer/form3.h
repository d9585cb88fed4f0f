// The store of the five template names; never shown.
#pragma once

#include "platform/forms.h"

namespace installer {

class Form3 : public platform::Form {
    Q_OBJECT
public:
    Form3();
};

} // namespace installer
