#include "form9.h"

#include "look.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form9::Form9()
{
    setWizardWindow(*this, u"Drukowanie..."_s, 1905, 1530, 5490, 4140);
}

} // namespace installer
