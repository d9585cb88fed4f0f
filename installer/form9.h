// The print form: prints one of the five stored documents into the run's
// print job, or ends the program.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/printer.h"

#include <QGroupBox>

#include <array>

namespace installer {

class Form9 : public platform::Form {
    Q_OBJECT
public:
    Form9();

    platform::PictureBox* Picture1;
    platform::CommonDialog ComDlg1;
    QGroupBox* Frame1;
    platform::OptionButton* Option1; // "Dane personalne": stored document 1
    platform::OptionButton* Option2; // "Charakterystyki rozszerzeń": 2
    platform::OptionButton* Option3; // "Oświadczenie": 3
    platform::OptionButton* Option4; // "Sposób instalacji": 4
    platform::OptionButton* Option5; // "Uwaga do OsKelmar 97": 5
    platform::CommandButton* Command1; // "&Drukuj"
    platform::CommandButton* Command2; // "&Koniec"

    void Command1Click();
    void Command2Click();

private:
    // The options in the order they are tested; the n-th prints document n.
    std::array<platform::OptionButton*, 5> options() const { return {Option1, Option2, Option3, Option4, Option5}; }
    // The document that the first set option selects; 0 when none is set.
    int chosenDocument() const;
};

} // namespace installer
