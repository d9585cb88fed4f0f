// The print form.
#pragma once

#include "platform/forms.h"

namespace installer {

class Form9 : public platform::Form {
    Q_OBJECT
public:
    Form9();
};

} // namespace installer
