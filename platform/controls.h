// The standard controls of the program's forms, where Qt's own widgets need a
// different default: command buttons, labels and picture boxes.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace platform {

// A command button. Enter presses the form's default button, or the button
// that has the focus; a button is the default one only when made so with
// setDefault(true), never because it happens to come first.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent);
};

// A label: its caption is shown as written (no markup), wrapped within the
// label, and it never takes the focus. Its access key moves the focus to its
// buddy and presses nothing.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(const QString& caption, Qt::Alignment alignment, QWidget* parent);

    // Makes the font smaller, step by step, until the wrapped caption fits
    // the label's height (for a caption longer than the label was made for).
    void shrinkFontToFit();

protected:
    bool event(QEvent* event) override;
};

// An option button whose caption wraps within the button when it is too
// long for one line; a click anywhere on the button selects it.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// A picture box: draws its picture unscaled from its top left corner and
// cuts off what does not fit.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace platform
