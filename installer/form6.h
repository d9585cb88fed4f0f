// The store of the five printable documents; never shown.
#pragma once

#include "platform/forms.h"

namespace installer {

class Form6 : public platform::Form {
    Q_OBJECT
public:
    Form6();
};

} // namespace installer
