/*
 * Fills five text boxes with template file names that the copy step in form5.cpp reads back, so
 * these texts are data: changing one changes which file is copied.
 */
#include "form3.h"

#include "look.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

namespace {

QLineEdit* nameBox(const QString& name, QWidget* frame, int top)
{
    return platform::placed(new QLineEdit(name, frame), 120, top, 2175, 285);
}

} // namespace

Form3::Form3()
{
    setWindowTitle(u"Zasoby programu SETUP"_s);
    setWindowIcon(programIcon());
    setPlace(0, 0, 2655, 2415, platform::Border::FixedSingle);

    Frame1 = platform::placed(new QGroupBox(u"Szablony"_s, this), 120, 120, 2415, 2175);
    Text1 = nameBox(u"CV.DOT"_s, Frame1, 240);
    // The box order is not the copy order, which takes Text3 before Text2.
    Text2 = nameBox(u"Laser.dot"_s, Frame1, 600);
    Text3 = nameBox(u"Dyskietka.dot"_s, Frame1, 960);
    Text4 = nameBox(u"Umowa.dot"_s, Frame1, 1320);
    Text5 = nameBox(u"Karta.dot"_s, Frame1, 1680);
}

} // namespace installer
