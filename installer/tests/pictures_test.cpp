// The pictures the program carries: sizes, colour depths and formats.
#include "installer/look.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QtEndian>

namespace {

// The sixteen colours a 16-colour picture may use.
const QSet<QRgb> SixteenColours {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
    0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff,
    0xff00ffff, 0xffffffff};

// Reads a T stored least significant byte first, at an offset that need not be aligned. Nothing
// checks bounds, so offset + sizeof(T) must lie within the bytes.
template <class T>
T at(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void theSidePictureIsA24BitUncompressedBitmap()
    {
        QFile file(QStringLiteral(":/pictures/side.bmp"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bmp = file.readAll();
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(at<qint32>(bmp, 18), 120); // width
        // A bitmap whose rows run from the top down stores its height as a negative number, so
        // either sign passes.
        QCOMPARE(qAbs(at<qint32>(bmp, 22)), 263); // height
        QCOMPARE(at<quint16>(bmp, 28), quint16(24)); // bits a pixel
        QCOMPARE(at<quint32>(bmp, 30), quint32(0)); // no compression
        // The number at offset 10 says where the pixels begin. Bitmap rows are padded to a
        // multiple of 4 bytes, and 360 already is one, so 360 * 263 = 94680 bytes must follow with
        // nothing after them.
        QCOMPARE(bmp.size(), at<qint32>(bmp, 10) + 120 * 3 * 263); // rows of 360 bytes, no padding needed
        const QPixmap picture = installer::sidePicture();
        QCOMPARE(picture.size(), QSize(120, 263));
        QCOMPARE(picture.toImage().pixel(0, 0), qRgb(0, 128, 128)); // on a teal ground
    }

    void theIconsHaveSixteenColours_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        QTest::newRow("window icon") << ":/pictures/window-icon.png" << 32;
        QTest::newRow("program icon 32") << ":/pictures/program-icon-32.png" << 32;
        QTest::newRow("program icon 16") << ":/pictures/program-icon-16.png" << 16;
    }
    // Runs once for each row of the data function above, which Qt Test finds by its _data suffix.
    void theIconsHaveSixteenColours()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        const QImage icon(path);
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(icon.format(), QImage::Format_Indexed8);
        QSet<QRgb> used;
        int transparent = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                // Clear pixels are left out, so whatever colour they store does not count. A
                // half-transparent pixel does go into the set and fails the palette check below,
                // where every colour has alpha ff.
                if (qAlpha(pixel) == 0)
                    ++transparent;
                else
                    used.insert(pixel);
            }
        }
        QVERIFY2(used.size() <= 16, qPrintable(QString::number(used.size())));
        QVERIFY(used.size() >= 4); // a drawing, not a blank
        QVERIFY(SixteenColours.contains(used));
        // For the 32-pixel icons this allows 1 to 511 clear pixels out of 1024, for the 16-pixel
        // one 1 to 127 out of 256.
        QVERIFY(transparent > 0 && transparent < size * size / 2);
    }

    void theProgramIconComesInBothSizesAndDiffersFromTheWindowIcon()
    {
        const QIcon program = installer::programIcon();
        // The lists are compared in order, so the 32-pixel picture has to come first.
        QCOMPARE(program.availableSizes(), QList<QSize>({QSize(32, 32), QSize(16, 16)}));
        QVERIFY(program.pixmap(32).toImage() != installer::windowIcon().pixmap(32).toImage());
        QCOMPARE(installer::windowIcon().availableSizes(), QList<QSize>({QSize(32, 32)}));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
