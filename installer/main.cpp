// setup: the installation wizard. It starts on the welcome form; nothing
// else runs until the user presses one of its buttons.
#include "wizard.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installer::setUpApplication();
    installer::WizardRun run;
    installer::startWizard();
    return QApplication::exec();
}
