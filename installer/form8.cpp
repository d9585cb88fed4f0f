/*
 * Asks for the drive that the templates are copied from and leads on to the suite-directory page.
 * The choice is not passed along: it stays in Drive1, where the install step reads it through
 * forms() for each prompt and each copy.
 */
#include "form8.h"

#include "look.h"
#include "wizard.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form8::Form8()
{
    setWizardWindow(*this, u"Wybór ścieżki źródła danych - Krok 1"_s, 1920, 1605, 6855, 3525);

    Label1 = platform::placed(new platform::Label(u"Należy podać dysk (i katalog) z którego instalowane są "
                                                  u"rozszerzenia. Jest to ścieżka programu SETUP.EXE (ten który "
                                                  u"jest teraz uruchomiony).UWAGA! program musi być w głównym "
                                                  u"katalogu dysku tzn. A:\\, C:\\, X:\\, a nie w jego "
                                                  u"podkatalogu np. C:\\Programy"_s,
                                  Qt::AlignLeft, this),
        120, 120, 6615, 1575);
    Label1->setFont(makeFont(Dialog12));
    Frame1 = platform::placed(new QGroupBox(u"Dysk:"_s, this), 240, 1920, 1455, 1455);
    // A child of the frame, so its place counts from the frame's corner, not the form's.
    Drive1 = platform::placed(new platform::DriveList(Frame1), 240, 240, 975, 315);
    Command1 = platform::placed(new platform::CommandButton(u"&Dalej"_s, this), 1920, 2880, 1335, 495);
    Command1->setFont(makeFont(DialogBold8));

    connect(Command1, &QPushButton::clicked, this, &Form8::Command1Click);
}

void Form8::FormLoad()
{
    // Failure ignored: without a drive A: the list keeps the drive it showed.
    (void)Drive1->setDrive(u"A:"_s);
}

// The form is hidden, not unloaded, since Drive1 is still read later and the next page's back
// button shows this form again.
void Form8::Command1Click()
{
    forms().form8.hide();
    forms().form2.show();
}

} // namespace installer
