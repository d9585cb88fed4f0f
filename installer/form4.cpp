#include "form4.h"

#include "look.h"
#include "platform/messagebox.h"
#include "wizard.h"

#include <QCloseEvent>
#include <QSignalBlocker>

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form4::Form4()
{
    setWizardWindow(*this, u"Przeglądaj - Wybór ścieżki OsKelmar 97"_s, 2505, 1845, 4515, 3750);

    Text1 = platform::placed(new QLineEdit(this), 120, 120, 3015, 375);
    Text1->setReadOnly(true);
    Drive1 = platform::placed(new platform::DriveList(this), 120, 3240, 3015, 315);
    Dir1 = platform::placed(new platform::DirList(this), 120, 600, 3015, 2505);
    Command1 = platform::placed(new platform::CommandButton(u"OK"_s, this), 3360, 2760, 975, 375);
    Command1->setDefault(true);
    Command2 = platform::placed(new platform::CommandButton(u"&Anuluj"_s, this), 3360, 3240, 975, 375);

    connect(Drive1, &platform::DriveList::changed, this, &Form4::Drive1Change);
    connect(Dir1, &platform::DirList::changed, this, &Form4::Dir1Change);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2Click);
}

void Form4::FormLoad()
{
    openDriveDirectory();
}

void Form4::Drive1Change()
{
    openDriveDirectory();
}

// The directory list moves to the current directory of the drive list's
// drive, and the text box shows its path.
void Form4::openDriveDirectory()
{
    if (!Dir1->setPath(Drive1->drive())) {
        driveNotReady();
        return;
    }
    Text1->setText(Dir1->path());
}

// A drive with no readable medium: the user is told, and the drive list goes
// back to the drive that the directory list is on; nothing else changes.
void Form4::driveNotReady()
{
    const QString picked = Drive1->drive();
    (void)platform::MsgBox(u"Napęd %1 nie jest gotowy."_s.arg(picked), platform::IconCritical, applicationTitle());
    const QSignalBlocker noChange(Drive1);
    (void)Drive1->setDrive(Dir1->path());
}

void Form4::Dir1Change()
{
    Text1->setText(Dir1->path());
}

void Form4::Command1Click()
{
    Forms& f = forms();
    f.form2->Text1->setText(Text1->text());
    f.form2.enable();
    f.form2.show();
    // A drive read from a drive list can be selected in another.
    (void)f.form2->Drive1->setDrive(Drive1->drive());
}

void Form4::Command2Click()
{
    Forms& f = forms();
    f.form4.unload();
    f.form2.show();
    f.form2.enable();
}

// Closing the browser by its frame cancels it, as "&Anuluj" does: otherwise
// nothing would enable the suite-directory form again.
void Form4::closeEvent(QCloseEvent* event)
{
    event->accept();
    Command2Click();
}

} // namespace installer
