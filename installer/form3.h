// The store of the five template names: created hidden, never shown; the
// install handler reads the names from its text boxes.
#pragma once

#include "platform/forms.h"

#include <QGroupBox>
#include <QLineEdit>

namespace installer {

class Form3 : public platform::Form {
    Q_OBJECT
public:
    Form3();

    QGroupBox* Frame1; // "Szablony", holds the five text boxes
    QLineEdit* Text1;  // "CV.DOT"
    QLineEdit* Text2;  // "Laser.dot"
    QLineEdit* Text3;  // "Dyskietka.dot"
    QLineEdit* Text4;  // "Umowa.dot"
    QLineEdit* Text5;  // "Karta.dot"
};

} // namespace installer
