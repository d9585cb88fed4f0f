// The program's nine forms, reached by name from every handler, and what
// the program does when it starts.
#pragma once

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"
#include "form9.h"

#include "platform/forms.h"

#include <QString>

#include <memory>

namespace installer {

struct Forms {
    platform::FormSlot<Form1> form1; // welcome form, the startup form
    platform::FormSlot<Form2> form2; // step 2: suite directory
    platform::FormSlot<Form3> form3; // store of the template names, never shown
    platform::FormSlot<Form4> form4; // browser for the suite directory
    platform::FormSlot<Form5> form5; // step 3: installation type
    platform::FormSlot<Form6> form6; // store of the printable documents, never shown
    platform::FormSlot<Form7> form7; // installation finished
    platform::FormSlot<Form8> form8; // step 1: source drive
    platform::FormSlot<Form9> form9; // printing
};

// The forms of the running wizard; valid while a WizardRun exists.
Forms& forms();

// One run of the wizard: its forms, none loaded at first. Destroying it
// discards whatever forms are left.
class WizardRun {
public:
    WizardRun();
    ~WizardRun();
    WizardRun(const WizardRun&) = delete;
    WizardRun& operator=(const WizardRun&) = delete;

private:
    std::unique_ptr<Forms> forms_;
};

// The application title, shown in the title bar of every message box.
inline constexpr const char16_t* ApplicationTitle = u"Setup";
// The title as the program reads it for each box.
QString applicationTitle();

// What the program sets up before its first form: its name and title, the
// default dialog font, Qt's own Polish texts for the standard buttons, and
// that the program ends only by its ending step.
void setUpApplication();

// What the program checks before its first form: one critical box names
// the entries of the drive table that cannot be read, which are skipped.
// When no drive at all can be used, the box says so and the result is
// false: the program then ends.
bool checkDriveTable();

// The start of the program: the welcome form, shown at its place. It has no
// Load handler, so nothing else runs until the user presses one of its buttons.
void startWizard();

// The exit confirmation behind "&Zakończ instalację": No ends the program,
// Yes shows the asking form again.
void confirmExit(platform::FormSlotBase& askingForm);

} // namespace installer
