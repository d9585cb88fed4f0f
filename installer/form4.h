// The browser for the suite directory.
#pragma once

#include "platform/forms.h"

namespace installer {

class Form4 : public platform::Form {
    Q_OBJECT
public:
    Form4();
};

} // namespace installer
