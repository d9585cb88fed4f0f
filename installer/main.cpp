// setup: the installation wizard. It starts on the welcome form; nothing
// else runs until the user presses one of its buttons. A drive table that
// leaves no drive to use is reported, and the program ends there.
#include "wizard.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installer::setUpApplication();
    if (!installer::checkDriveTable())
        return 1;
    installer::WizardRun run;
    installer::startWizard();
    return QApplication::exec();
}
