#include "form7.h"

#include "look.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form7::Form7()
{
    setWizardWindow(*this, u"Instalacja zakończona "_s, 1140, 1515, 6690, 4140, platform::Border::Sizable);
}

} // namespace installer
