#include "form3.h"

#include "look.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form3::Form3()
{
    setWindowTitle(u"Zasoby programu SETUP"_s);
    setWindowIcon(programIcon());
}

} // namespace installer
