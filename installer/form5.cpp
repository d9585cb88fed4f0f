#include "form5.h"

#include "look.h"
#include "wizard.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form5::Form5()
{
    setWizardWindow(*this, u"Instalator - Wybór opcji instalacji - Krok 3"_s, 1515, 1515, 6690, 4140);

    Picture1 = sidePictureBox(this);
    Option1 = platform::placed(new platform::OptionButton(u"Standardowa - Instaluje wszystkie rozszerzenia"_s, this), 2040, 120, 4455, 495);
    Option1->setFont(makeFont(DialogBold8));
    Option1->setChecked(true);
    Option2 = platform::placed(new platform::OptionButton(u"Niestandardowa - Pozwala wybrać instalowane rozszerzenia"_s, this), 2040, 720, 4575, 615);
    Option2->setFont(makeFont(DialogBold8));
    Option2->setEnabled(false);
    Command1 = platform::placed(new platform::CommandButton(u"&Instaluj"_s, this), 2160, 3480, 1575, 495);
    Command1->setFont(makeFont(DialogBold8));
    Command2 = platform::placed(new platform::CommandButton(u"&Wstecz"_s, this), 5280, 3480, 1335, 495);

    connect(Command1, &QPushButton::clicked, this, &Form5::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form5::Command2Click);
}

void Form5::Command1Click()
{
    // Installs the templates.
}

void Form5::Command2Click()
{
    forms().form2.show();
    forms().form5.hide();
}

} // namespace installer
