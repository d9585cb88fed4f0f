/*
 * Adjusts Qt widgets where their stock behaviour does not suit the program's forms. The label can
 * step its font down until the wrapped caption fits, and the option button paints itself so that
 * its caption can wrap, with a click area that covers the whole widget to match. The picture box
 * keeps its pixmap and repaints from it.
 */
#include "controls.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    // In a dialog Qt makes the first auto-default button the default one when
    // the form has none; the program's forms name their default buttons.
    setAutoDefault(false);
}

Label::Label(const QString& caption, Qt::Alignment alignment, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(alignment | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
    setText(caption);
}

void Label::shrinkFontToFit()
{
    constexpr double SmallestPoints = 6.0;
    QFont smaller = font();
    // heightForWidth measures with the label's current font, so each smaller size is set before
    // the next test. From 7 points the sizes tried are 6.5 and 6; 5.5 would fall below the limit,
    // and the caption may then still be too tall.
    while (heightForWidth(width()) > height() && smaller.pointSizeF() - 0.5 >= SmallestPoints) {
        smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
        setFont(smaller);
    }
}

bool Label::event(QEvent* event)
{
    // QLabel clicks a buddy that is a button; here the key only moves the focus.
    if (event->type() == QEvent::Shortcut) {
        // With no buddy, or a disabled one, the event goes on to QLabel.
        if (QWidget* target = buddy(); target && target->isEnabled()) {
            target->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return QLabel::event(event);
}

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent)
{
}

void OptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    indicator.rect.moveTop((height() - indicator.rect.height()) / 2);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);

    QRect text = rect();
    // right() is the last pixel inside the indicator, hence the + 1 before the spacing.
    text.setLeft(indicator.rect.right() + 1 + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    painter.drawItemText(text, flags, palette(), isEnabled(), caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Measured with the same rectangle and flags as the drawing, so the frame follows the
        // caption's wrapped lines.
        focus.rect = fontMetrics().boundingRect(text, flags, caption).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace platform
