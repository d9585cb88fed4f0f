#include "form4.h"

#include "look.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form4::Form4()
{
    setWizardWindow(*this, u"Przeglądaj - Wybór ścieżki OsKelmar 97"_s, 2505, 1845, 4515, 3750);
}

} // namespace installer
