// Leaving the wizard: the exit confirmation on the welcome form and on
// step 2, and closing a page by its window frame.
#include "wizard_fixture.h"

#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace installer;
using testsupport::ShownBox;
using testsupport::WizardFixture;

namespace {

// Style 20 is 16 for the critical icon plus 4 for the Yes and No buttons;
// theBoxItselfSaysTakAndNieAndEnterAnswersYes checks the same on the real box. Boxes are compared
// whole, so text, style and title must all match.
const ShownBox ExitConfirmation {QStringLiteral("UWAGA! Nie zaleca się zakańcznia tego programu przed zakończeniem "
                                                "instalacji. Czy chcesz kontynuować?"),
    20, QStringLiteral("Setup")};

} // namespace

class ExitTest : public QObject {
    Q_OBJECT

    WizardFixture wizard;

    // Goes to the welcome form or to step 2 (after a detour to step 3, with
    // a typed directory); gives the form that asks.
    platform::Form* goTo(const QString& page)
    {
        startWizard();
        // Any other name leads on to step 2.
        if (page == u"Form1")
            return &forms().form1.get();
        // The path is Form1, Form8, Form2, Form5 and back to Form2. It leaves Form5 and Form8
        // loaded but hidden, which is why step 2's expected states name them; Form1 is no longer
        // listed.
        forms().form1->Command2->click();
        forms().form8->Command1->click();
        forms().form2->Text1->setText(QStringLiteral("D:\\Biuro"));
        forms().form2->Command2->click();
        forms().form5->Command2->click();
        return &forms().form2.get();
    }

    static QPushButton* exitButton(const QString& page)
    {
        return page == u"Form1" ? forms().form1->Command1 : forms().form2->Command3;
    }

private slots:
    void initTestCase() { WizardFixture::setUpApplication(); }
    void cleanup() { wizard.finish(); }

    // Two pages, two ways of pressing and two answers make eight rows. Answer 6 is Yes and 7 is
    // No; an empty statesAfter means that no form is left.
    void theConfirmationAsksAndItsAnswerDecides_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("byAccessKey");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("statesAfter");
        const QString welcome = QStringLiteral("Form1 shown");
        const QString step2 = QStringLiteral("Form2 shown, Form5 hidden, Form8 hidden");
        QTest::newRow("welcome, click, Yes") << "Form1" << false << 6 << welcome;
        QTest::newRow("welcome, click, No") << "Form1" << false << 7 << "";
        QTest::newRow("welcome, Alt+Z, Yes") << "Form1" << true << 6 << welcome;
        QTest::newRow("welcome, Alt+Z, No") << "Form1" << true << 7 << "";
        QTest::newRow("step 2, click, Yes") << "Form2" << false << 6 << step2;
        QTest::newRow("step 2, click, No") << "Form2" << false << 7 << "";
        QTest::newRow("step 2, Alt+Z, Yes") << "Form2" << true << 6 << step2;
        QTest::newRow("step 2, Alt+Z, No") << "Form2" << true << 7 << "";
    }
    void theConfirmationAsksAndItsAnswerDecides()
    {
        QFETCH(QString, page);
        QFETCH(bool, byAccessKey);
        QFETCH(int, answer);
        QFETCH(QString, statesAfter);
        wizard.start();
        platform::Form* form = goTo(page);
        // Drops the events of the walk, so that the last check on step 2 sees only what the
        // question itself caused.
        wizard.windowEvents.clear();
        wizard.answers = {answer};
        if (byAccessKey) {
            QVERIFY(WizardFixture::activate(*form));
            QTest::keyClick(form, Qt::Key_Z, Qt::AltModifier);
            // An access key presses the button with a short animation, so the box may come after
            // keyClick() returns. The mouse click in the other branch needs no such wait.
            QTRY_COMPARE(wizard.boxes.size(), 1);
        } else {
            QTest::mouseClick(exitButton(page), Qt::LeftButton);
        }
        QCOMPARE(wizard.boxes, QList<ShownBox> {ExitConfirmation});
        QCOMPARE(wizard.states(), statesAfter);
        // Checks both directions: No must end the program and Yes must not.
        QCOMPARE(platform::programEnded(), answer == platform::AnswerNo);
        // The form is used again only after Yes; after No every form has gone.
        if (answer == platform::AnswerYes) {
            // The same step, with everything the user entered.
            QVERIFY(QTest::qWaitForWindowActive(form));
            if (page == u"Form2") {
                QCOMPARE(forms().form2->Text1->text(), QStringLiteral("D:\\Biuro"));
                // goTo() types the directory and never sets Drive1, so this also covers the drive
                // that goes with the typed text.
                QCOMPARE(forms().form2->Drive1->drive(), QStringLiteral("D:"));
                // Step 2 must stay up throughout: hiding it and showing it again would look the
                // same in states() but would leave events here.
                QCOMPARE(wizard.windowEvents, QStringList());
            }
        }
    }

    void yesBringsTheAskingFormToTheFront()
    {
        wizard.start();
        platform::Form* form2 = goTo(QStringLiteral("Form2"));
        forms().form4.show(); // a browser left open in front
        // The browser must really be in front first, or the later wait for form2 would pass
        // without anything having been raised.
        QVERIFY(QTest::qWaitForWindowActive(&forms().form4.get()));
        wizard.answers = {platform::AnswerYes};
        forms().form2->Command3->click();
        QCOMPARE(wizard.boxes.size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(form2));
        QCOMPARE(wizard.states(), QStringLiteral("Form2 shown, Form4 shown, Form5 hidden, Form8 hidden"));
    }

    void theBoxItselfSaysTakAndNieAndEnterAnswersYes()
    {
        wizard.start();
        platform::setMessageBoxScript({}); // the real box
        startWizard();
        QString title, text;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Queued before the click because click() does not return until the box is closed; the
        // timer fires inside the box's own event loop. That is also why capturing the locals by
        // reference works.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = {box->button(QMessageBox::Yes)->text(), box->button(QMessageBox::No)->text()};
            // Return presses the box's default button; the checks after the click show that this
            // counted as Yes.
            QTest::keyClick(box, Qt::Key_Return);
        });
        forms().form1->Command1->click();
        // Compared only once the box has closed, so a mismatch cannot leave a modal box open.
        QCOMPARE(title, ExitConfirmation.title);
        QCOMPARE(text, ExitConfirmation.text);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QStringList({"&Tak", "&Nie"}));
        QCOMPARE(wizard.states(), QStringLiteral("Form1 shown"));
        QVERIFY(!platform::programEnded());
    }

    // The real box: Escape and a close by its frame leave the question up
    // and the program running; only Yes or No answers it.
    void escapeAndTheFrameLeaveTheQuestionUp_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("statesAfter");
        const QString step2 = QStringLiteral("Form2 shown, Form5 hidden, Form8 hidden");
        QTest::newRow("welcome, then Yes") << "Form1" << 6 << "Form1 shown";
        QTest::newRow("welcome, then No") << "Form1" << 7 << "";
        QTest::newRow("step 2, then Yes") << "Form2" << 6 << step2;
        QTest::newRow("step 2, then No") << "Form2" << 7 << "";
    }
    void escapeAndTheFrameLeaveTheQuestionUp()
    {
        QFETCH(QString, page);
        QFETCH(int, answer);
        QFETCH(QString, statesAfter);
        wizard.start();
        platform::Form* form = goTo(page);
        platform::setMessageBoxScript({}); // the real box
        const QString statesBefore = wizard.states();
        QStringList seen; // what stood after each key and close
        QTimer user;
        user.setInterval(20);
        connect(&user, &QTimer::timeout, [&] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            user.stop();
            const auto look = [&](const char* after) {
                seen << QStringLiteral("%1: %2, %3").arg(QLatin1String(after),
                                                          box && box->isVisible() ? u"box up" : u"box gone",
                                                          platform::programEnded() ? u"ended" : u"running");
            };
            QTest::keyClick(box, Qt::Key_Escape);
            look("Escape");
            if (box)
                box->close(); // what its close button and Alt+F4 do
            look("close");
            seen << wizard.states();
            if (box)
                box->button(answer == platform::AnswerYes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        user.start();
        QVERIFY(WizardFixture::activate(*form));
        QTest::keyClick(form, Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(seen.size(), 3);
        QCOMPARE(seen, QStringList({"Escape: box up, running", "close: box up, running", statesBefore}));
        QTRY_COMPARE(wizard.states(), statesAfter);
        QCOMPARE(platform::programEnded(), answer == platform::AnswerNo);
        if (page == u"Form2" && answer == platform::AnswerYes)
            QCOMPARE(forms().form2->Text1->text(), QStringLiteral("D:\\Biuro"));
    }

    void noEndsTheProgramWhileOtherFormsAreHidden()
    {
        wizard.start();
        goTo(QStringLiteral("Form2"));
        forms().form4.show(); // a browser left open
        wizard.answers = {platform::AnswerNo};
        forms().form2->Command3->click();
        QVERIFY(platform::programEnded());
        // Hidden Form5 and Form8 must go as well as the shown Form2 and Form4; a form merely
        // hidden would still be listed.
        QCOMPARE(wizard.states(), QString());
        forms().form8.show(); // nothing comes back
        QCOMPARE(wizard.states(), QString());
    }

    // Closing the shown page by its frame: the program never stays running
    // with no form shown.
    void closingAPageByItsFrameEndsTheProgram_data()
    {
        // The number of "&Dalej" presses from the welcome form, 0 to 3, picks the page to close.
        // The last row presses twice to reach step 2 and then goes back, so step 1 is closed with
        // step 2 already visited.
        QTest::addColumn<int>("dalejPresses");
        QTest::addColumn<bool>("backToStepOne");
        QTest::newRow("the welcome form") << 0 << false;
        QTest::newRow("step 1") << 1 << false;
        QTest::newRow("step 2") << 2 << false;
        QTest::newRow("step 3") << 3 << false;
        QTest::newRow("step 1 after step 2") << 2 << true;
    }
    void closingAPageByItsFrameEndsTheProgram()
    {
        QFETCH(int, dalejPresses);
        QFETCH(bool, backToStepOne);
        wizard.start();
        startWizard();
        // Functions rather than button pointers, so that each form is reached for only when the
        // walk gets to it. With 2 presses, entries 0 and 1 run and step 2 is shown. Three entries
        // allow at most three presses.
        QPushButton* (*const dalej[])() = {[]() -> QPushButton* { return forms().form1->Command2; },
            []() -> QPushButton* { return forms().form8->Command1; }, []() -> QPushButton* { return forms().form2->Command2; }};
        for (int i = 0; i < dalejPresses; ++i)
            dalej[i]()->click();
        if (backToStepOne)
            forms().form2->Command4->click();
        QWidget* shown = WizardFixture::activePage();
        QVERIFY(shown);
        // QWidget::close() sends the same close event as the window frame's button.
        shown->close();
        QVERIFY(platform::programEnded());
        QCOMPARE(wizard.states(), QString());
        // Closing by the frame ends the program without asking, unlike the exit buttons.
        QVERIFY(wizard.boxes.isEmpty());
    }
};

QTEST_MAIN(ExitTest)
#include "exit_test.moc"
