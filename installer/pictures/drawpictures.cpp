// Draws the wizard's pictures: the side picture (120 x 263, 24-bit BMP), the
// window icon (32 x 32, 16 colours) and the program icon (16 colours, 32 x 32
// and 16 x 16). Run it with the output directory to redraw the committed files.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <array>
#include <cstdio>

namespace {

// The sixteen colours of a 16-colour icon.
constexpr std::array<QRgb, 16> Palette16 = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

enum Colour { Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver, Grey, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White };

QColor c(Colour colour) { return QColor::fromRgb(Palette16[colour]); }

// A monitor on a base, with a keyboard below it, in the box x, y, w, h.
void drawComputer(QPainter& p, qreal x, qreal y, qreal w, qreal h, bool smooth)
{
    const qreal screenH = h * 0.62;
    p.setPen(QPen(c(Black), smooth ? 1.2 : 0));
    p.setBrush(c(Silver));
    p.drawRect(QRectF(x, y, w, screenH));                                  // case
    p.setBrush(c(Navy));
    p.drawRect(QRectF(x + w * 0.12, y + screenH * 0.12, w * 0.76, screenH * 0.66)); // screen
    if (smooth) {
        p.setPen(QPen(c(Aqua), 1));
        p.drawLine(QPointF(x + w * 0.2, y + screenH * 0.3), QPointF(x + w * 0.55, y + screenH * 0.3));
        p.drawLine(QPointF(x + w * 0.2, y + screenH * 0.45), QPointF(x + w * 0.7, y + screenH * 0.45));
        p.drawLine(QPointF(x + w * 0.2, y + screenH * 0.6), QPointF(x + w * 0.45, y + screenH * 0.6));
        p.setPen(QPen(c(Black), 1.2));
    }
    p.setBrush(c(Grey));
    p.drawRect(QRectF(x + w * 0.35, y + screenH, w * 0.3, h * 0.1));       // neck
    p.setBrush(c(Silver));
    p.drawRect(QRectF(x - w * 0.05, y + screenH + h * 0.1, w * 1.1, h * 0.12)); // base unit
    p.drawRect(QRectF(x, y + h * 0.88, w, h * 0.12));                      // keyboard
}

// An opened cardboard box with its two flaps up.
void drawOpenBox(QPainter& p, qreal x, qreal y, qreal w, qreal h, bool smooth)
{
    p.setPen(QPen(c(Black), smooth ? 1.2 : 0));
    const qreal top = y + h * 0.3;
    // Cardboard on the side picture; the icons keep to their sixteen colours.
    const QColor flap = smooth ? QColor(176, 128, 64) : c(Olive);
    const QColor inside = smooth ? QColor(96, 60, 24) : c(Maroon);
    const QColor front = smooth ? QColor(216, 168, 96) : c(Yellow);
    p.setBrush(flap);
    p.drawPolygon(QPolygonF({QPointF(x, top), QPointF(x - w * 0.25, y), QPointF(x + w * 0.2, y + h * 0.08), QPointF(x + w * 0.35, top)}));
    p.drawPolygon(QPolygonF({QPointF(x + w, top), QPointF(x + w * 1.2, y + h * 0.02), QPointF(x + w * 0.8, y + h * 0.1), QPointF(x + w * 0.65, top)}));
    p.setBrush(inside);
    p.drawRect(QRectF(x, top, w, h * 0.12));                               // inside seen over the front
    p.setBrush(front);
    p.drawRect(QRectF(x, top + h * 0.12, w, h * 0.58));                    // front
    p.setPen(QPen(flap, smooth ? 2 : 0));
    p.drawLine(QPointF(x + w * 0.5, top + h * 0.12), QPointF(x + w * 0.5, y + h));
}

// A compact disc: silver with a coloured shine and a hole.
void drawDisc(QPainter& p, QPointF centre, qreal r)
{
    p.setPen(QPen(c(Black), 1));
    p.setBrush(c(Silver));
    p.drawEllipse(centre, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(c(White));
    p.drawPie(QRectF(centre.x() - r * 0.9, centre.y() - r * 0.9, r * 1.8, r * 1.8), 40 * 16, 35 * 16);
    p.setBrush(c(Aqua));
    p.drawPie(QRectF(centre.x() - r * 0.9, centre.y() - r * 0.9, r * 1.8, r * 1.8), 220 * 16, 30 * 16);
    p.setBrush(c(Fuchsia));
    p.drawPie(QRectF(centre.x() - r * 0.9, centre.y() - r * 0.9, r * 1.8, r * 1.8), 250 * 16, 20 * 16);
    p.setPen(QPen(c(Grey), 1));
    p.setBrush(c(White));
    p.drawEllipse(centre, r * 0.3, r * 0.3);
    p.setBrush(c(Teal));
    p.drawEllipse(centre, r * 0.12, r * 0.12);
}

// A globe: blue sea, green land, meridians and parallels.
void drawGlobe(QPainter& p, QPointF centre, qreal r)
{
    p.setPen(QPen(c(Black), 1.2));
    p.setBrush(c(Blue));
    p.drawEllipse(centre, r, r);
    QPainterPath clip;
    clip.addEllipse(centre, r, r);
    p.save();
    p.setClipPath(clip);
    p.setPen(QPen(c(Black), 0.8));
    p.setBrush(c(Green));
    const qreal x = centre.x(), y = centre.y();
    p.drawPolygon(QPolygonF({QPointF(x - r * 0.7, y - r * 0.6), QPointF(x - r * 0.1, y - r * 0.75), QPointF(x, y - r * 0.3),
        QPointF(x - r * 0.3, y), QPointF(x - r * 0.2, y + r * 0.5), QPointF(x - r * 0.5, y + r * 0.3), QPointF(x - r * 0.8, y - r * 0.1)}));
    p.drawPolygon(QPolygonF({QPointF(x + r * 0.2, y - r * 0.5), QPointF(x + r * 0.8, y - r * 0.4), QPointF(x + r * 0.9, y + r * 0.1),
        QPointF(x + r * 0.5, y + r * 0.6), QPointF(x + r * 0.3, y + r * 0.2)}));
    p.setPen(QPen(c(Aqua), 0.8));
    p.setBrush(Qt::NoBrush);
    for (qreal k : {0.35, 0.7})
        p.drawEllipse(centre, r * k, r);
    p.drawLine(QPointF(x, y - r), QPointF(x, y + r));
    for (qreal k : {-0.5, 0.0, 0.5})
        p.drawLine(QPointF(x - r, y + r * k), QPointF(x + r, y + r * k));
    p.restore();
    p.setPen(QPen(c(Black), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
}

// A 3.5-inch floppy disk.
void drawFloppy(QPainter& p, qreal x, qreal y, qreal s)
{
    p.setPen(QPen(c(Black), 0));
    p.setBrush(c(Navy));
    p.drawRect(QRectF(x, y, s, s));
    p.setBrush(c(Silver));
    p.drawRect(QRectF(x + s * 0.25, y, s * 0.5, s * 0.35));                 // shutter
    p.setBrush(c(White));
    p.drawRect(QRectF(x + s * 0.15, y + s * 0.55, s * 0.7, s * 0.45));      // label
}

QImage sidePicture()
{
    QImage image(120, 263, QImage::Format_RGB32);
    image.fill(c(Teal));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawGlobe(p, QPointF(60, 48), 34);
    drawComputer(p, 10, 108, 52, 68, true);
    drawOpenBox(p, 76, 112, 36, 64, true);
    drawDisc(p, QPointF(38, 214), 25);
    drawDisc(p, QPointF(84, 226), 25);
    return image;
}

// Reduces a drawing to the sixteen colours; what is left transparent stays so.
QImage toSixteenColours(const QImage& drawing)
{
    QList<QRgb> table(Palette16.begin(), Palette16.end());
    table.append(qRgba(0, 0, 0, 0));
    QImage indexed(drawing.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb pixel = drawing.pixel(x, y);
            int best = 16;
            if (qAlpha(pixel) >= 128) {
                int bestDistance = INT_MAX;
                for (int i = 0; i < 16; ++i) {
                    const int dr = qRed(pixel) - qRed(Palette16[i]);
                    const int dg = qGreen(pixel) - qGreen(Palette16[i]);
                    const int db = qBlue(pixel) - qBlue(Palette16[i]);
                    const int distance = dr * dr + dg * dg + db * db;
                    if (distance < bestDistance) {
                        bestDistance = distance;
                        best = i;
                    }
                }
            }
            indexed.setPixel(x, y, uint(best));
        }
    }
    return indexed;
}

QImage blankIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// The window icon: a computer with a disc going in, on every shown form.
QImage windowIcon()
{
    QImage image = blankIcon(32);
    QPainter p(&image);
    drawComputer(p, 2, 4, 20, 26, false);
    drawDisc(p, QPointF(24, 22), 7);
    return toSixteenColours(image);
}

// The program icon: a computer beside an opened box and a disk.
QImage programIcon32()
{
    QImage image = blankIcon(32);
    QPainter p(&image);
    drawComputer(p, 1, 3, 15, 22, false);
    drawOpenBox(p, 20, 10, 10, 14, false);
    drawFloppy(p, 17, 22, 9);
    p.end();
    return toSixteenColours(image);
}

// The same at 16 x 16, laid out pixel by pixel: outlines would fill it.
QImage programIcon16()
{
    QImage image = blankIcon(16);
    QPainter p(&image);
    const auto fill = [&p](int x, int y, int w, int h, Colour colour) { p.fillRect(x, y, w, h, c(colour)); };
    fill(0, 1, 9, 7, Black);   // monitor
    fill(1, 2, 7, 5, Silver);
    fill(2, 3, 5, 3, Navy);
    fill(3, 8, 3, 1, Grey);    // neck
    fill(0, 9, 9, 2, Black);   // base unit
    fill(1, 9, 7, 1, Silver);
    fill(9, 3, 2, 2, Olive);   // box flaps
    fill(14, 3, 2, 2, Olive);
    fill(10, 5, 5, 6, Black);  // box
    fill(11, 6, 3, 4, Yellow);
    fill(7, 11, 5, 5, Navy);   // disk
    fill(8, 11, 3, 2, Silver);
    fill(8, 14, 3, 2, White);
    p.end();
    return toSixteenColours(image);
}

bool save(const QImage& image, const QString& dir, const char* name, const char* format)
{
    const QString path = dir + u'/' + QString::fromLatin1(name);
    if (image.save(path, format))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const bool ok = save(sidePicture(), dir, "side.bmp", "BMP")
        && save(windowIcon(), dir, "window-icon.png", "PNG")
        && save(programIcon32(), dir, "program-icon-32.png", "PNG")
        && save(programIcon16(), dir, "program-icon-16.png", "PNG");
    return ok ? 0 : 1;
}
