#include "form5.h"

#include "installation.h"
#include "look.h"
#include "wizard.h"

#include "platform/filesystem.h"
#include "platform/messagebox.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

namespace {

// Each floppy prompt is followed directly by the source drive.
constexpr const char16_t* SecondFloppyPrompt = u"Włóż drugą dyskietkę do napędu ";
constexpr const char16_t* ThirdFloppyPrompt = u"Włóż trzecią dyskietkę do napędu ";

// The text boxes of Form3 that name the templates, in copy order: four from
// the second floppy, then the fifth after the third-floppy prompt.
constexpr QLineEdit* Form3::*SecondFloppyTemplates[] = {&Form3::Text1, &Form3::Text3, &Form3::Text2, &Form3::Text4};
constexpr QLineEdit* Form3::*ThirdFloppyTemplate = &Form3::Text5;

// The values of the earlier pages and the template store, read afresh by
// each step.
QString sourceDrive() { return forms().form8->Drive1->drive(); }
QString suiteDirectory() { return forms().form2->Text1->text(); }
QString suiteDrive() { return forms().form2->Drive1->drive(); }
QString templateName(QLineEdit* Form3::*nameBox) { return (forms().form3.get().*nameBox)->text(); }

// A floppy prompt; its answer is not read, so Cancel leads on like OK.
void askForFloppy(const char16_t* prompt)
{
    (void)platform::MsgBox(QString::fromUtf16(prompt) + sourceDrive(), platform::StyleOkCancel + platform::IconInformation,
        applicationTitle());
}

} // namespace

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
    // Every step runs, a failed one skipped; the completion form then says
    // what this installation left out.
    askForFloppy(SecondFloppyPrompt);
    Installation installation(platform::fileSystem());
    installation.prepareTargetDirectory(suiteDrive(), suiteDirectory());
    for (QLineEdit* Form3::*nameBox : SecondFloppyTemplates)
        installation.copyTemplate(sourceDrive(), suiteDirectory(), templateName(nameBox));
    askForFloppy(ThirdFloppyPrompt);
    installation.copyTemplate(sourceDrive(), suiteDirectory(), templateName(ThirdFloppyTemplate));
    forms().form5.hide();
    forms().form7->showOutcome(installation.notInstalled());
    forms().form7.show();
}

void Form5::Command2Click()
{
    forms().form2.show();
    forms().form5.hide();
}

} // namespace installer
