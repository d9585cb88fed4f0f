// The look that the wizard's shown forms share: window icon, fonts and the
// side picture.
#pragma once

#include "platform/controls.h"
#include "platform/forms.h"

#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace installer {

// The 32 x 32 icon in the title bar of every shown form.
QIcon windowIcon();
// The program's own icon (32 x 32 and 16 x 16), also that of its desktop entry.
QIcon programIcon();
// The 120 x 263 picture at the left of the wizard's pages.
QPixmap sidePicture();

// A font of the forms; face nullptr means the default dialog font, the
// application's font (setUpApplication makes it DialogFont).
struct FormFont {
    const char* face;
    double points;
    bool bold;
};

// face, size, weight
// The default dialog font: the face and size the forms' controls were laid
// out for, "Arial" resolving to a metric-compatible face.
inline constexpr FormFont DialogFont {"Arial", 8.25, false};
inline constexpr FormFont DialogBold8 {nullptr, 8.25, true};
inline constexpr FormFont DialogBold10 {nullptr, 9.75, true};
inline constexpr FormFont Dialog12 {nullptr, 12, false};
inline constexpr FormFont Arial10 {"Arial", 9.75, false};
inline constexpr FormFont ArialBold10 {"Arial", 9.75, true};
inline constexpr FormFont TimesBold18 {"Times New Roman", 18, true};

QFont makeFont(const FormFont& wanted);

// Caption, place and border of a shown form, and the window icon.
void setWizardWindow(platform::Form& form, const QString& caption, int left, int top, int width, int height,
    platform::Border border = platform::Border::FixedSingle);

// The side picture box Picture1 at the form's top left, 120, 120, 1815 wide.
inline constexpr int SidePictureHeight = 3855;
platform::PictureBox* sidePictureBox(QWidget* form, int height = SidePictureHeight);

} // namespace installer
