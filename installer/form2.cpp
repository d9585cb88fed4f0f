#include "form2.h"

#include "look.h"
#include "wizard.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form2::Form2()
{
    setWizardWindow(*this, u"Instalator - Podaj ścieżkę programu Ostrena Kelmar 97 - Krok 2"_s, 1605, 1695, 6690, 4095);

    Picture1 = sidePictureBox(this);
    Label1 = platform::placed(new platform::Label(u"W tym oknie dialogowym należy podać ścieżkę programu Ostrena "
                                                  u"Kelmar 97. Chodzi tu o główny katalog tego programu a nie np. "
                                                  u"podkatalog \"Szablony\". Domyślnie jest to katalog C:\\OsKelmar"_s,
                                  Qt::AlignLeft, this),
        2040, 120, 4575, 1215);
    Label1->setFont(makeFont(ArialBold10));
    Text1 = platform::placed(new QLineEdit(this), 2040, 1560, 3495, 375);
    Text1->setFont(makeFont(DialogBold8));
    Command1 = platform::placed(new platform::CommandButton(u"&Przeglądaj"_s, this), 5640, 1560, 975, 375);
    Command2 = platform::placed(new platform::CommandButton(u"&Dalej"_s, this), 5520, 3480, 1095, 495);
    Command2->setDefault(true);
    Command3 = platform::placed(new platform::CommandButton(u"&Zakończ instalację"_s, this), 2040, 3480, 1575, 495);
    Drive1 = platform::placed(new platform::DriveList(this), 2280, 2280, 735, 315);
    Drive1->setVisible(false);
    Command4 = platform::placed(new platform::CommandButton(u"&Wstecz"_s, this), 4440, 3480, 975, 495);

    connect(Text1, &QLineEdit::textChanged, this, &Form2::Text1Change);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3Click);
    connect(Command4, &QPushButton::clicked, this, &Form2::Command4Click);
}

void Form2::FormLoad()
{
    // Setting the preset runs the drive tracking inside the write; the drive
    // is then set once more from the text as it now stands. Without a drive
    // C: the page opens all the same, the suite drive unset.
    Text1->setText(u"C:\\OsKelmar"_s);
    (void)Drive1->setDrive(Text1->text());
}

void Form2::Text1Change()
{
    // The suite drive follows the typed directory; a text that names no
    // selectable drive leaves it where it was.
    (void)Drive1->setDrive(Text1->text());
}

void Form2::Command1Click()
{
    forms().form4.show();
    forms().form2.disable();
}

void Form2::Command2Click()
{
    forms().form5.show();
    forms().form2.hide();
}

void Form2::Command3Click()
{
    confirmExit(forms().form2);
}

void Form2::Command4Click()
{
    forms().form2.hide();
    forms().form8.show();
}

} // namespace installer
