// The message box: buttons and icon by style code, the answer by button,
// the first button as the default one, and the scripted box of the tests.
#include "platform/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace platform;

namespace {

// What the box looked like when it came up.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Sorted by enum value, so this tells which buttons there are but not their order on the
    // screen.
    QList<QMessageBox::StandardButton> buttons;
    // Stays NoButton if the box has no default button.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool applicationModal = false;
};

// Opens a box and, once it is up, records it and lets `answer` press a key
// or a button on it.
int showAndAnswer(const QString& text, int style, SeenBox& seen, std::function<void(QMessageBox*)> answer)
{
    // A named std::function, so that the lambda can schedule itself again. It captures locals by
    // reference, which holds because MsgBox below does not return before the box is answered.
    std::function<void()> poll;
    poll = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            // The box may not be up at the first try, so it looks again every 10 ms.
            QTimer::singleShot(10, poll);
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons())
            seen.buttons << box->standardButton(b);
        std::sort(seen.buttons.begin(), seen.buttons.end());
        if (box->defaultButton())
            seen.defaultButton = box->standardButton(box->defaultButton());
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        // Comes last, since the answer closes the box and everything has to be read before that.
        answer(box);
    };
    // Must be queued before MsgBox, which blocks; the timer then fires in the event loop that the
    // box runs.
    QTimer::singleShot(0, poll);
    return MsgBox(text, style, QStringLiteral("Setup"));
}

using Buttons = QList<QMessageBox::StandardButton>;

} // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Removes the script after every test, so the next one gets the real box and no script is left
    // holding references to a finished test's locals.
    void cleanup() { setMessageBoxScript({}); }

    void buttonsIconAndAnswerFollowTheStyle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QMessageBox::StandardButton>("press");
        QTest::addColumn<int>("answer");
        // The answers belong to the buttons, whatever the icon: OK gives 1, Cancel 2, Yes 6 and No
        // 7.
        const auto ok = QMessageBox::Ok, cancel = QMessageBox::Cancel, yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("1 OK") << 1 << Buttons {ok, cancel} << QMessageBox::NoIcon << ok << 1;
        QTest::newRow("1 Cancel") << 1 << Buttons {ok, cancel} << QMessageBox::NoIcon << cancel << 2;
        QTest::newRow("4 Yes") << 4 << Buttons {yes, no} << QMessageBox::NoIcon << yes << 6;
        QTest::newRow("4 No") << 4 << Buttons {yes, no} << QMessageBox::NoIcon << no << 7;
        QTest::newRow("16 OK") << 16 << Buttons {ok} << QMessageBox::Critical << ok << 1;
        // A style is a sum of buttons and icon: 20 is 4 for Yes and No plus 16 for the critical
        // icon, just as 65 is 1 plus 64.
        QTest::newRow("20 Yes") << 20 << Buttons {yes, no} << QMessageBox::Critical << yes << 6;
        QTest::newRow("20 No") << 20 << Buttons {yes, no} << QMessageBox::Critical << no << 7;
        QTest::newRow("64 OK") << 64 << Buttons {ok} << QMessageBox::Information << ok << 1;
        QTest::newRow("65 OK") << 65 << Buttons {ok, cancel} << QMessageBox::Information << ok << 1;
        QTest::newRow("65 Cancel") << 65 << Buttons {ok, cancel} << QMessageBox::Information << cancel << 2;
    }
    void buttonsIconAndAnswerFollowTheStyle()
    {
        QFETCH(int, style);
        QFETCH(Buttons, buttons);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QMessageBox::StandardButton, press);
        QFETCH(int, answer);
        SeenBox seen;
        // The angle brackets and the ampersand could be taken for markup or a shortcut, so the
        // text has to come back unchanged and in plain format.
        const QString text = QStringLiteral("Włóż drugą dyskietkę do napędu <A:> & dalej");
        const int got = showAndAnswer(text, style, seen, [press](QMessageBox* box) { box->button(press)->click(); });
        QCOMPARE(got, answer);
        QCOMPARE(seen.title, QStringLiteral("Setup"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.icon, icon);
        // Both lists are sorted the same way before they are compared, as the rows name the
        // buttons in reading order.
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(seen.buttons, buttons);
        QVERIFY(seen.applicationModal);
    }

    void enterAnswersTheFirstButton_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
        QTest::addColumn<int>("answer");
        // Style 20 has Yes first, so Enter gives 6; style 65 has OK first and gives 1.
        QTest::newRow("20") << 20 << QMessageBox::Yes << 6;
        QTest::newRow("65") << 65 << QMessageBox::Ok << 1;
    }
    void enterAnswersTheFirstButton()
    {
        QFETCH(int, style);
        QFETCH(QMessageBox::StandardButton, defaultButton);
        QFETCH(int, answer);
        SeenBox seen;
        // The key goes to the box and not to a button, so it is the default button that has to
        // answer.
        const int got = showAndAnswer(QStringLiteral("?"), style, seen, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
        QCOMPARE(seen.defaultButton, defaultButton);
        QCOMPARE(got, answer);
    }

    // A Yes/No box is answered only by its buttons: after Escape or a close
    // by its frame it is still up, and the button pressed then answers. The
    // other boxes take either as their last button.
    void escapeAndTheFrame_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("byFrame");
        QTest::addColumn<int>("answer"); // 0: the box stays up
        QTest::newRow("20, Escape") << 20 << false << 0;
        QTest::newRow("20, the frame") << 20 << true << 0;
        QTest::newRow("4, Escape") << 4 << false << 0;
        QTest::newRow("4, the frame") << 4 << true << 0;
        QTest::newRow("65, Escape: Cancel") << 65 << false << 2;
        QTest::newRow("65, the frame: Cancel") << 65 << true << 2;
        QTest::newRow("16, Escape: OK") << 16 << false << 1;
    }
    void escapeAndTheFrame()
    {
        QFETCH(int, style);
        QFETCH(bool, byFrame);
        QFETCH(int, answer);
        SeenBox seen;
        bool closeButton = true;
        const int got = showAndAnswer(QStringLiteral("?"), style, seen, [&](QMessageBox* box) {
            closeButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            if (byFrame)
                box->close(); // what the close button and Alt+F4 do
            else
                QTest::keyClick(box, Qt::Key_Escape);
            QTimer::singleShot(200, [box = QPointer<QMessageBox>(box)] {
                if (!box || !box->isVisible() || QApplication::activeModalWidget() != box)
                    return;
                QTest::keyClick(box, Qt::Key_Return);
            });
        });
        if (answer == 0) {
            QCOMPARE(got, AnswerYes); // Enter, pressed while the box was still up, answered
            QVERIFY(!closeButton);
        } else {
            QCOMPARE(got, answer);
            QVERIFY(closeButton);
        }
    }

    void aScriptTakesThePlaceOfTheBox()
    {
        QList<std::tuple<QString, int, QString>> shown;
        // The script records its three arguments and answers at once, so MsgBox can be called
        // directly here, without a timer to press a button.
        setMessageBoxScript([&](const QString& text, int style, const QString& title) {
            shown.append({text, style, title});
            return AnswerNo;
        });
        QCOMPARE(MsgBox(QStringLiteral("Czy?"), 20, QStringLiteral("Setup")), AnswerNo);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.front(), std::make_tuple(QStringLiteral("Czy?"), 20, QStringLiteral("Setup")));
        // No real box may have been left open beside the script.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Gives this file its own main and QApplication, so it is built as a test program of its own.
QTEST_MAIN(MessageBoxTest)
#include "messagebox_test.moc"
