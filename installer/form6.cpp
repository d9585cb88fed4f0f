#include "form6.h"

#include "look.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

Form6::Form6()
{
    setWindowTitle(u"Form6"_s);
}

} // namespace installer
