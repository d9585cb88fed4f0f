/*
 * Builds the shared look of the wizard's forms from pictures in the Qt resources and from the
 * application font, which must be set before makeFont gets a null face.
 */
#include "look.h"

#include <QApplication>

namespace installer {

QIcon windowIcon()
{
    return QIcon(QStringLiteral(":/pictures/window-icon.png"));
}

QIcon programIcon()
{
    QIcon icon(QStringLiteral(":/pictures/program-icon-32.png"));
    // A second size in the same icon spares small uses from scaling the 32-pixel picture down.
    icon.addFile(QStringLiteral(":/pictures/program-icon-16.png"));
    return icon;
}

QPixmap sidePicture()
{
    return QPixmap(QStringLiteral(":/pictures/side.bmp"));
}

QFont makeFont(const FormFont& wanted)
{
    QFont f = wanted.face ? QFont(QString::fromLatin1(wanted.face)) : QApplication::font();
    f.setPointSizeF(wanted.points);
    f.setBold(wanted.bold);
    // A copied application font could otherwise carry these styles over.
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

void setWizardWindow(platform::Form& form, const QString& caption, int left, int top, int width, int height,
    platform::Border border)
{
    form.setWindowTitle(caption);
    form.setPlace(left, top, width, height, border);
    form.setWindowIcon(windowIcon());
}

platform::PictureBox* sidePictureBox(QWidget* form, int height)
{
    // The form is the box's parent and deletes it, so callers must not.
    auto* box = platform::placed(new platform::PictureBox(form), 120, 120, 1815, height);
    box->setPicture(sidePicture());
    return box;
}

} // namespace installer
