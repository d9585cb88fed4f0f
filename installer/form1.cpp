/*
 * Builds the welcome window and wires its two buttons: one asks through confirmExit whether to
 * leave, the other leads on to the source-drive page. Both handlers reach the forms through the
 * shared forms() store, not through this.
 */
#include "form1.h"

#include "look.h"
#include "wizard.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form1::Form1()
{
    setWizardWindow(*this, u"Instalator rozszerzeń pakietu Ostrena Kelmar 97"_s, 1365, 1500, 6690, 4140);

    Picture1 = sidePictureBox(this);
    Label1 = platform::placed(new platform::Label(u"Witamy!"_s, Qt::AlignHCenter, this), 2160, 120, 4455, 495);
    Label1->setFont(makeFont(TimesBold18));
    Label2 = platform::placed(new platform::Label(u"Instalator ma na celu pomoc w instalacji rozszerzeń pakietu "
                                                  u"Ostrena Kelmar 97. Prosimy postępować zgodnie ze wskazówkami "
                                                  u"programu."_s + QString(21, u' '),
                                  Qt::AlignLeft, this),
        2160, 720, 4455, 855);
    Label2->setFont(makeFont(Arial10));
    Command1 = platform::placed(new platform::CommandButton(u"&Zakończ instalację"_s, this), 2040, 3480, 1575, 495);
    Command2 = platform::placed(new platform::CommandButton(u"&Dalej"_s, this), 5160, 3480, 1455, 495);

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2Click);
}

void Form1::Command1Click()
{
    confirmExit(forms().form1);
}

// Form8 is shown first, so the change of page does not pass through a moment with no form on
// screen. This form is unloaded, not hidden: Form8 has no button that leads back here.
void Form1::Command2Click()
{
    forms().form8.show();
    forms().form1.unload();
}

} // namespace installer
