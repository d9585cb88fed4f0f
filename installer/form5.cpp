#include "form5.h"

#include "look.h"
#include "wizard.h"

#include "platform/filesystem.h"
#include "platform/messagebox.h"

#include <QStringList>

namespace installer {

using namespace Qt::Literals::StringLiterals;

namespace {

// The installation's fixed texts. Each prompt is followed directly by the
// source drive.
constexpr const char16_t* SecondFloppyPrompt = u"Włóż drugą dyskietkę do napędu ";
constexpr const char16_t* ThirdFloppyPrompt = u"Włóż trzecią dyskietkę do napędu ";
constexpr const char16_t* TemplatesDirectory = u"Szablony";        // made in the suite directory
constexpr const char16_t* TemplatesDirectoryEntered = u"szablony"; // the same, entered
constexpr const char16_t* NewTemplatesDirectory = u"Nowe";         // removed and made again inside it
constexpr const char16_t* MediumTemplates = u"\\DATA\\SZABLONY\\";     // source drive + this + name
constexpr const char16_t* InstalledTemplates = u"\\szablony\\nowe\\";  // suite directory + this + name

// The text boxes of Form3 that name the templates, in copy order: four from
// the second floppy, then the fifth after the third-floppy prompt.
constexpr QLineEdit* Form3::*SecondFloppyTemplates[] = {&Form3::Text1, &Form3::Text3, &Form3::Text2, &Form3::Text4};
constexpr QLineEdit* Form3::*ThirdFloppyTemplate = &Form3::Text5;

// What the completion form says when templates were not installed: the
// names, in copy order, between these two texts.
constexpr const char16_t* NotInstalledText = u"Instalacja nie powiodła się. Nie zainstalowano szablonów: ";
constexpr const char16_t* NotInstalledAdvice =
    u". Sprawdź dyskietki oraz ścieżkę programu Ostrena Kelmar 97 i uruchom instalator ponownie.               "
    u"UWAGA! Teraz program umożliwi wydrukowanie zagubionych stron lub wydrukowanie kopii istniejących. Jeśli "
    u"nie chcesz drukować odznacz tą opcję.";

// The three values of the earlier pages, read afresh by each step.
QString sourceDrive() { return forms().form8->Drive1->drive(); }
QString suiteDirectory() { return forms().form2->Text1->text(); }
QString suiteDrive() { return forms().form2->Drive1->drive(); }

// A floppy prompt; its answer is not read, so Cancel leads on like OK.
void askForFloppy(const char16_t* prompt)
{
    (void)platform::MsgBox(QString::fromUtf16(prompt) + sourceDrive(), platform::StyleOkCancel + platform::IconInformation,
        applicationTitle());
}

// Makes the suite drive current, then the suite directory as typed. Both are
// tried; true only when both succeeded.
bool enterSuiteDirectory()
{
    platform::FileSystem& fs = platform::fileSystem();
    const bool drive = fs.changeDrive(suiteDrive()).ok;
    const bool directory = fs.changeDirectory(suiteDirectory()).ok;
    return drive && directory;
}

// Prepares "Szablony\Nowe" in the current directory, each step on its own:
// an existing "Szablony" is entered, an empty "Nowe" made again, and one that
// holds files left as it is.
void prepareNewTemplatesDirectory()
{
    platform::FileSystem& fs = platform::fileSystem();
    (void)fs.makeDirectory(QString::fromUtf16(TemplatesDirectory));
    (void)fs.changeDirectory(QString::fromUtf16(TemplatesDirectoryEntered));
    (void)fs.removeDirectory(QString::fromUtf16(NewTemplatesDirectory));
    (void)fs.makeDirectory(QString::fromUtf16(NewTemplatesDirectory));
}

// Copies one template from the medium into the suite's new templates; the
// paths are plain joins of the texts. A name that was not copied goes on
// `notInstalled`.
void copyTemplate(QLineEdit* Form3::*nameBox, QStringList& notInstalled)
{
    const QString name = (forms().form3.get().*nameBox)->text();
    const QString target = suiteDirectory() + QString::fromUtf16(InstalledTemplates) + name;
    const QString source = sourceDrive() + QString::fromUtf16(MediumTemplates) + name;
    if (!platform::fileSystem().copyFile(source, target))
        notInstalled << name;
}

// The completion form's text when templates were not installed, in place
// of the one that says the installation succeeded.
QString notInstalledReport(const QStringList& names)
{
    return QString::fromUtf16(NotInstalledText) + names.join(u", "_s) + QString::fromUtf16(NotInstalledAdvice);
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
    // Every step runs, a failed one skipped. The directories are prepared only
    // where the suite directory was entered, never in whatever directory
    // happens to be current; the copies are tried in any case.
    askForFloppy(SecondFloppyPrompt);
    if (enterSuiteDirectory())
        prepareNewTemplatesDirectory();
    QStringList notInstalled;
    for (QLineEdit* Form3::*nameBox : SecondFloppyTemplates)
        copyTemplate(nameBox, notInstalled);
    askForFloppy(ThirdFloppyPrompt);
    copyTemplate(ThirdFloppyTemplate, notInstalled);
    forms().form5.hide();
    if (!notInstalled.isEmpty()) {
        forms().form7->Label1->setText(notInstalledReport(notInstalled));
        forms().form7->Label1->shrinkFontToFit();
    }
    forms().form7.show();
}

void Form5::Command2Click()
{
    forms().form2.show();
    forms().form5.hide();
}

} // namespace installer
