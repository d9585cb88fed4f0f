// The store of the five printable documents; never shown.
#pragma once

#include "platform/forms.h"
#include "platform/richtext.h"

#include <array>

namespace installer {

class Form6 : public platform::Form {
    Q_OBJECT
public:
    Form6();

    // Each holds one stored document from the form's loading on.
    platform::RichTextBox* RTB1;
    platform::RichTextBox* RTB2;
    platform::RichTextBox* RTB3;
    platform::RichTextBox* RTB4;
    platform::RichTextBox* RTB5;

    // The plain text of stored document n (1 to 5), that of box RTBn.
    QString document(int n) const;

private:
    std::array<platform::RichTextBox*, 5> boxes() const { return {RTB1, RTB2, RTB3, RTB4, RTB5}; }
};

} // namespace installer
