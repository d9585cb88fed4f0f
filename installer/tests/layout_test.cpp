// What the user sees of the welcome form and the three pages: captions,
// texts, places, sizes, fonts, borders, icons, the side picture and the
// tab order.
#include "installer/look.h"
#include "wizard_fixture.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace installer;
using testsupport::WizardFixture;

using ControlOf = QWidget* (*)();
// QTest carries table columns as metatypes, so this function pointer type has to be declared at
// global scope, ahead of the first addColumn or QFETCH that names it.
Q_DECLARE_METATYPE(ControlOf)
using FormOf = platform::Form* (*)();
Q_DECLARE_METATYPE(FormOf)

namespace {

// Tries the captioned widget classes in turn. None of the four derives from another, so the order
// of the casts is free. The '&' of an access key stays in the result, and a control of another
// class, or a null one, gives an empty string.
QString captionOf(QWidget* control)
{
    if (auto* b = qobject_cast<QAbstractButton*>(control)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(control)) return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(control)) return g->title();
    if (auto* t = qobject_cast<QLineEdit*>(control)) return t->text();
    return {};
}

// The pages as the start of the program and each "&Dalej" reach them.
void reach(int dalejPresses)
{
    // Presses add up: reach(2) starts the wizard, then clicks through Form1 and Form8 and stops on
    // Form2. With 0 the welcome form stays, and a number above 3 acts like 3.
    startWizard();
    // click() emits its signals before it returns, so the next button can be clicked without
    // waiting. On a disabled button it does nothing.
    if (dalejPresses > 0) forms().form1->Command2->click();
    if (dalejPresses > 1) forms().form8->Command1->click();
    if (dalejPresses > 2) forms().form2->Command2->click();
}

// These look a form up when called, not when a table row is built. QTest fills the table before
// init() runs for its rows, so a form pointer stored there would be taken too early. The cast
// gives the lambda the exact return type that FormOf needs.
constexpr FormOf Welcome = [] { return static_cast<platform::Form*>(&forms().form1.get()); };
constexpr FormOf Step1 = [] { return static_cast<platform::Form*>(&forms().form8.get()); };
constexpr FormOf Step2 = [] { return static_cast<platform::Form*>(&forms().form2.get()); };
constexpr FormOf Step3 = [] { return static_cast<platform::Form*>(&forms().form5.get()); };

} // namespace

// Table-driven checks of the finished forms. A row names the presses that lead to a page and a
// function that finds the form or control. The test walks there with reach(), calls the function
// and compares what the widget reports with the row.
class LayoutTest : public QObject {
    Q_OBJECT

    WizardFixture wizard;

private slots:
    void initTestCase() { WizardFixture::setUpApplication(); }
    // Runs before each table row as well as before each plain test, so reach() can count its
    // presses from a freshly started wizard.
    void init() { wizard.start(); }
    // QTest calls this even when a failed check has made the test return early, so the next row
    // doesn't inherit open forms.
    void cleanup() { wizard.finish(); }

    void eachPageHasItsCaptionPlaceAndWindowLook_data()
    {
        // The number of presses and the form belong together: Form2 is on screen after two
        // presses, and with any other count here the visibility check would fail.
        QTest::addColumn<int>("dalejPresses");
        QTest::addColumn<FormOf>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place"); // left, top, width, height in twips
        QTest::newRow("Form1") << 0 << Welcome << "Instalator rozszerzeń pakietu Ostrena Kelmar 97" << QRect(1365, 1500, 6690, 4140);
        QTest::newRow("Form8") << 1 << Step1 << "Wybór ścieżki źródła danych - Krok 1" << QRect(1920, 1605, 6855, 3525);
        QTest::newRow("Form2") << 2 << Step2 << "Instalator - Podaj ścieżkę programu Ostrena Kelmar 97 - Krok 2"
                               << QRect(1605, 1695, 6690, 4095);
        QTest::newRow("Form5") << 3 << Step3 << "Instalator - Wybór opcji instalacji - Krok 3" << QRect(1515, 1515, 6690, 4140);
    }
    void eachPageHasItsCaptionPlaceAndWindowLook()
    {
        QFETCH(int, dalejPresses);
        QFETCH(FormOf, form);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        reach(dalejPresses);
        // Looked up after reach(), when the page has been opened.
        platform::Form* page = form();
        QVERIFY(page->isVisible());
        QCOMPARE(page->windowTitle(), caption);
        // A twip is 1/1440 inch. At 96 dots per inch 15 twips make a pixel, so 6690 x 4140 twips
        // come to 446 x 276 pixels.
        const QRect pixels = platform::twipsRect(place.left(), place.top(), place.width(), place.height());
        // For a window pos() counts from the outer corner of its frame, while size() below leaves
        // the frame out.
        QCOMPARE(page->pos(), pixels.topLeft());
        QCOMPARE(page->size(), pixels.size());
        // Fixed single border: one size, no minimise or maximise button.
        QCOMPARE(page->minimumSize(), pixels.size());
        QCOMPARE(page->maximumSize(), pixels.size());
        // The mask joins both hints, so either button alone is enough to fail the check.
        QVERIFY(!(page->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(page->windowFlags() & Qt::WindowCloseButtonHint);
        // QIcon has no equality operator, so both icons are drawn at the same size and compared as
        // images.
        QCOMPARE(page->windowIcon().pixmap(32).toImage(), windowIcon().pixmap(32).toImage());
        // A modal page would block input to the other forms.
        QVERIFY(!page->isModal());
    }

    void eachControlHasItsCaptionPlaceAndFont_data()
    {
        // The values of a row must be streamed in the order of these columns and with their exact
        // types; the row helper below sees to both.
        QTest::addColumn<int>("dalejPresses");
        QTest::addColumn<ControlOf>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place"); // in twips, inside its form or frame
        QTest::addColumn<QString>("face"); // empty: the default dialog font
        QTest::addColumn<double>("points"); // 0: the default size
        QTest::addColumn<bool>("bold");
        // Captions are compared letter by letter, so the 21 spaces at the end count as part of the
        // expected text.
        const QString welcome = QStringLiteral("Instalator ma na celu pomoc w instalacji rozszerzeń pakietu Ostrena "
                                               "Kelmar 97. Prosimy postępować zgodnie ze wskazówkami programu.")
            + QString(21, u' ');
        const QString source = QStringLiteral("Należy podać dysk (i katalog) z którego instalowane są rozszerzenia. "
                                              "Jest to ścieżka programu SETUP.EXE (ten który jest teraz "
                                              "uruchomiony).UWAGA! program musi być w głównym katalogu dysku tzn. "
                                              "A:\\, C:\\, X:\\, a nie w jego podkatalogu np. C:\\Programy");
        const QString suite = QStringLiteral("W tym oknie dialogowym należy podać ścieżkę programu Ostrena Kelmar 97. "
                                             "Chodzi tu o główny katalog tego programu a nie np. podkatalog "
                                             "\"Szablony\". Domyślnie jest to katalog C:\\OsKelmar");
        const QString arial = QStringLiteral("Arial"), times = QStringLiteral("Times New Roman");
        // The defaults describe a control with the dialog font, the default size and no bold. The
        // typed parameters also convert their arguments: a plain 12 becomes the double its column
        // demands, and a lambda becomes a ControlOf.
        auto row = [](const char* name, int presses, ControlOf control, const QString& caption, QRect place,
                       const QString& face = {}, double points = 0, bool bold = false) {
            QTest::newRow(name) << presses << control << caption << place << face << points << bold;
        };
        row("Form1 Command2", 0, [] { return static_cast<QWidget*>(forms().form1->Command2); }, "&Dalej", {5160, 3480, 1455, 495});
        row("Form1 Command1", 0, [] { return static_cast<QWidget*>(forms().form1->Command1); }, "&Zakończ instalację", {2040, 3480, 1575, 495});
        row("Form1 Picture1", 0, [] { return static_cast<QWidget*>(forms().form1->Picture1); }, "", {120, 120, 1815, 3855});
        row("Form1 Label2", 0, [] { return static_cast<QWidget*>(forms().form1->Label2); }, welcome, {2160, 720, 4455, 855}, arial, 9.75, false);
        row("Form1 Label1", 0, [] { return static_cast<QWidget*>(forms().form1->Label1); }, "Witamy!", {2160, 120, 4455, 495}, times, 18, true);

        row("Form8 Label1", 1, [] { return static_cast<QWidget*>(forms().form8->Label1); }, source, {120, 120, 6615, 1575}, {}, 12, false);
        row("Form8 Frame1", 1, [] { return static_cast<QWidget*>(forms().form8->Frame1); }, "Dysk:", {240, 1920, 1455, 1455});
        // Counted from the corner of Frame1, the parent of this list. With the frame at 240, 1920
        // the list stands at 480, 2160 on the form, apart from any offset of its own that the
        // frame adds.
        row("Form8 Drive1", 1, [] { return static_cast<QWidget*>(forms().form8->Drive1); }, "", {240, 240, 975, 315});
        row("Form8 Command1", 1, [] { return static_cast<QWidget*>(forms().form8->Command1); }, "&Dalej", {1920, 2880, 1335, 495}, {}, 8.25, true);

        row("Form2 Picture1", 2, [] { return static_cast<QWidget*>(forms().form2->Picture1); }, "", {120, 120, 1815, 3855});
        row("Form2 Label1", 2, [] { return static_cast<QWidget*>(forms().form2->Label1); }, suite, {2040, 120, 4575, 1215}, arial, 9.75, true);
        // For a text box the caption is its content, here the preset directory, since reach()
        // types nothing.
        row("Form2 Text1", 2, [] { return static_cast<QWidget*>(forms().form2->Text1); }, "C:\\OsKelmar", {2040, 1560, 3495, 375}, {}, 8.25, true);
        row("Form2 Command1", 2, [] { return static_cast<QWidget*>(forms().form2->Command1); }, "&Przeglądaj", {5640, 1560, 975, 375});
        row("Form2 Command2", 2, [] { return static_cast<QWidget*>(forms().form2->Command2); }, "&Dalej", {5520, 3480, 1095, 495});
        row("Form2 Command3", 2, [] { return static_cast<QWidget*>(forms().form2->Command3); }, "&Zakończ instalację", {2040, 3480, 1575, 495});
        // This list is hidden on the page, but a hidden widget still reports its geometry and
        // font, so the row works like the others.
        row("Form2 Drive1", 2, [] { return static_cast<QWidget*>(forms().form2->Drive1); }, "", {2280, 2280, 735, 315});
        row("Form2 Command4", 2, [] { return static_cast<QWidget*>(forms().form2->Command4); }, "&Wstecz", {4440, 3480, 975, 495});

        row("Form5 Picture1", 3, [] { return static_cast<QWidget*>(forms().form5->Picture1); }, "", {120, 120, 1815, 3855});
        row("Form5 Option1", 3, [] { return static_cast<QWidget*>(forms().form5->Option1); }, "Standardowa - Instaluje wszystkie rozszerzenia",
            {2040, 120, 4455, 495}, {}, 8.25, true);
        row("Form5 Option2", 3, [] { return static_cast<QWidget*>(forms().form5->Option2); }, "Niestandardowa - Pozwala wybrać instalowane rozszerzenia",
            {2040, 720, 4575, 615}, {}, 8.25, true);
        row("Form5 Command1", 3, [] { return static_cast<QWidget*>(forms().form5->Command1); }, "&Instaluj", {2160, 3480, 1575, 495}, {}, 8.25, true);
        row("Form5 Command2", 3, [] { return static_cast<QWidget*>(forms().form5->Command2); }, "&Wstecz", {5280, 3480, 1335, 495});
    }
    void eachControlHasItsCaptionPlaceAndFont()
    {
        QFETCH(int, dalejPresses);
        QFETCH(ControlOf, control);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        reach(dalejPresses);
        // The row's function runs here, once the page and its controls are there.
        QWidget* c = control();
        QCOMPARE(captionOf(c), caption);
        // geometry() is relative to the parent widget, which is why the table gives places inside
        // the form or frame.
        QCOMPARE(c->geometry(), platform::twipsRect(place.left(), place.top(), place.width(), place.height()));
        const QFont defaultFont = QApplication::font();
        // family() returns the name that was asked for, not the font that gets drawn. "Arial"
        // therefore matches here even where another font stands in for it;
        // theNamedFacesResolveToMetricCompatibleFonts checks the font found.
        QCOMPARE(c->font().family(), face.isEmpty() ? defaultFont.family() : face);
        // A size of 0 in the table means the application's own size. QCOMPARE allows for rounding
        // when it compares doubles.
        QCOMPARE(c->font().pointSizeF(), points == 0 ? defaultFont.pointSizeF() : points);
        QCOMPARE(c->font().bold(), bold);
        QVERIFY(!c->font().italic() && !c->font().underline() && !c->font().strikeOut());
    }

    // No caption is cut off: each fits its control in the control's font,
    // wrapped where the control wraps.
    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<int>("dalejPresses");
        QTest::addColumn<FormOf>("form");
        QTest::newRow("Form1") << 0 << Welcome;
        QTest::newRow("Form8") << 1 << Step1;
        QTest::newRow("Form2") << 2 << Step2;
        QTest::newRow("Form5") << 3 << Step3;
    }
    void everyCaptionFitsItsControl()
    {
        QFETCH(int, dalejPresses);
        QFETCH(FormOf, form);
        reach(dalejPresses);
        // findChildren searches all levels, so controls inside a frame are measured too.
        for (QWidget* control : form()->findChildren<QWidget*>()) {
            QString caption = captionOf(control);
            // Controls without a caption have nothing to measure, and a text box scrolls its
            // content instead of having to fit it.
            if (caption.isEmpty() || qobject_cast<QLineEdit*>(control))
                continue;
            // The access key mark is not drawn as a letter, so leaving it in would make the
            // caption measure too wide.
            caption.remove(u'&');
            const QFontMetrics metrics(control->font());
            // Starts from the case of a label, which has its full width and wraps between words.
            // The branches below take off what other controls need for themselves.
            int room = control->width(), flags = Qt::TextWordWrap;
            // Must come before the QAbstractButton branch, because a push button is one of those
            // too and would be measured like a radio button.
            if (qobject_cast<QPushButton*>(control)) {
                // Takes the margin off on both sides. With the flags at 0 the caption has to fit
                // on one line.
                room -= 2 * control->style()->pixelMetric(QStyle::PM_ButtonMargin);
                flags = 0;
            } else if (qobject_cast<QAbstractButton*>(control)) {
                // A radio button gives up the width of its round mark and the gap after it, and
                // keeps the wrapping.
                room -= control->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                    + control->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
            } else if (qobject_cast<QGroupBox*>(control)) {
                flags = 0;
            }
            // The height of 10000 leaves wrapped text free to grow downwards, so the result tells
            // the height it really takes. A single word wider than the room still shows up as too
            // much width.
            const QRect needed = metrics.boundingRect(QRect(0, 0, room, 10000), flags, caption);
            QVERIFY2(needed.width() <= room && needed.height() <= control->height(),
                qPrintable(QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                               .arg(caption).arg(needed.width()).arg(needed.height()).arg(room).arg(control->height())));
        }
    }

    void theNamedFacesResolveToMetricCompatibleFonts_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("resolved");
        // The Liberation fonts have the same letter widths as these faces, so captions measured
        // with them break into lines at the same places.
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
    }
    void theNamedFacesResolveToMetricCompatibleFonts()
    {
        QFETCH(QString, face);
        QFETCH(QString, resolved);
        // QFont holds the request and QFontInfo the font that was matched to it, so the result
        // depends on the fonts the test run can find.
        QCOMPARE(QFontInfo(QFont(face)).family(), resolved);
    }

    void onlyStepTwoHasADefaultButtonAndItsDriveListIsHidden()
    {
        // Goes through to the last page first, so that all four forms have had their turn before
        // their buttons are searched.
        reach(3);
        QList<QPushButton*> defaults;
        for (platform::Form* form : {Welcome(), Step1(), Step2(), Step3()}) {
            for (QPushButton* b : form->findChildren<QPushButton*>()) {
                if (b->isDefault())
                    defaults << b;
            }
        }
        // Comparing whole lists checks two things at once: there is exactly one default button,
        // and it is this one.
        QCOMPARE(defaults, QList<QPushButton*>({forms().form2->Command2}));
        // A child of a hidden window always counts as not visible. Form2 has to be back on screen
        // before the check on its drive list says anything about the list itself.
        forms().form5->Command2->click();
        QVERIFY(forms().form2->isVisible());
        QVERIFY(!forms().form2->Drive1->isVisible());
        QCOMPARE(forms().form8->Drive1->parentWidget(), forms().form8->Frame1);
    }

    // The picture stands unscaled from the box's top left corner; what does
    // not fit is cut off.
    void theSidePictureIsDrawnUnscaledAndCutOff_data()
    {
        QTest::addColumn<int>("dalejPresses");
        QTest::addColumn<ControlOf>("box");
        // The explicit ControlOf is needed because the stream operator would otherwise take the
        // lambda's own type, which is not the type of the column. There is no row for one press,
        // as the table of controls lists no picture on Form8.
        QTest::newRow("Form1") << 0 << ControlOf([] { return static_cast<QWidget*>(forms().form1->Picture1); });
        QTest::newRow("Form2") << 2 << ControlOf([] { return static_cast<QWidget*>(forms().form2->Picture1); });
        QTest::newRow("Form5") << 3 << ControlOf([] { return static_cast<QWidget*>(forms().form5->Picture1); });
    }
    void theSidePictureIsDrawnUnscaledAndCutOff()
    {
        QFETCH(int, dalejPresses);
        QFETCH(ControlOf, box);
        reach(dalejPresses);
        // Both images get the same pixel format, so that a difference in format or alpha cannot
        // make equal colours compare as different.
        const QImage picture = sidePicture().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = box()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The smaller of the two sizes keeps the pixel lookups below inside both images.
        const int rows = qMin(shown.height(), picture.height());
        const int columns = qMin(shown.width(), picture.width());
        // Makes sure the cut-off case is really tested: a side picture no taller than its box
        // fails here.
        QVERIFY(rows < picture.height()); // the bottom rows are cut off
        QCOMPARE(columns, picture.width()); // the whole width fits
        // Samples a grid instead of comparing every pixel. A scaled or shifted picture would put
        // other colours at these points.
        for (int y = 0; y < rows; y += 7) {
            for (int x = 0; x < columns; x += 5)
                QCOMPARE(shown.pixel(x, y), picture.pixel(x, y));
        }
        // The grid can miss the last row and column. In 257 rows, for example, y stops at 252, so
        // the far corner is compared by itself.
        QCOMPARE(shown.pixel(columns - 1, rows - 1), picture.pixel(columns - 1, rows - 1));
    }

    // Tab walks the controls in the order of the tables; labels, frames,
    // pictures, hidden and disabled controls take no focus.
    void tabWalksTheControlsInTheirOrder_data()
    {
        QTest::addColumn<int>("dalejPresses");
        QTest::addColumn<FormOf>("form");
        QTest::addColumn<QStringList>("order");
        // The entries are captions as captionOf() gives them, with the '&', or a control's name
        // where a caption would not do.
        QTest::newRow("Form1") << 0 << Welcome << QStringList {"&Zakończ instalację", "&Dalej"};
        QTest::newRow("Form8") << 1 << Step1 << QStringList {"Drive1", "&Dalej"};
        QTest::newRow("Form2") << 2 << Step2 << QStringList {"Text1", "&Przeglądaj", "&Dalej", "&Zakończ instalację", "&Wstecz"};
        // Option2 is left out because it is disabled on this page, just as the hidden Drive1 is
        // left out of the Form2 row.
        QTest::newRow("Form5") << 3 << Step3 << QStringList {"Standardowa - Instaluje wszystkie rozszerzenia", "&Instaluj", "&Wstecz"};
    }
    void tabWalksTheControlsInTheirOrder()
    {
        QFETCH(int, dalejPresses);
        QFETCH(FormOf, form);
        QFETCH(QStringList, order);
        reach(dalejPresses);
        platform::Form* page = form();
        QVERIFY(WizardFixture::activate(*page));
        // The drive list and the text box are named before captionOf() is asked: the list has no
        // caption, and the text box would answer with its content. A page without focus gives
        // "(none)" instead of a crash.
        const auto name = [](QWidget* w) -> QString {
            if (qobject_cast<platform::DriveList*>(w)) return QStringLiteral("Drive1");
            if (qobject_cast<QLineEdit*>(w)) return QStringLiteral("Text1");
            return w ? captionOf(w) : QStringLiteral("(none)");
        };
        QStringList walked {name(page->focusWidget())}; // the page opens on its first control
        // One Tab for each entry leads round the page and back to its start. On Form8 the walk
        // reads Drive1, &Dalej, Drive1.
        for (int i = 0; i < order.size(); ++i) {
            // The focus is read anew each time, since the last Tab has moved it.
            QTest::keyClick(page->focusWidget(), Qt::Key_Tab);
            walked << name(page->focusWidget());
        }
        QCOMPARE(walked, order + QStringList {order.front()});
    }
};

// Creates the QApplication before the test object, so the fixture inside it is built when widgets
// are already possible. The moc include below is needed because a class with Q_OBJECT is defined
// in a .cpp file.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
