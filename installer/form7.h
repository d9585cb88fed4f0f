// The completion form, the last page of the wizard: it offers to print the
// stored documents, or ends the program.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <QCheckBox>
#include <QStringList>

namespace installer {

class Form7 : public platform::Form {
    Q_OBJECT
public:
    Form7();

    // In tab order.
    platform::PictureBox* Picture1;
    platform::Label* Label1;           // the completion text, or what was not installed
    QCheckBox* Check1;                 // set: print; cleared: leave
    platform::CommandButton* Command1; // "&Dalej"

    // Sets the completion text from an installation's outcome: the templates
    // that it did not install, none when it succeeded.
    void showOutcome(const QStringList& notInstalled);

    // The check box's value: 0 cleared, 1 set, 2 greyed.
    int Check1Value() const;

    void Check1Click();
    void Command1Click();
};

} // namespace installer
