// "&Instaluj" on step 3 as the user meets it: the two floppy prompts, the
// values read from the earlier pages, the template store, and what the
// completion form says, on drive tables of temporary directories.
#include "template_files.h"
#include "wizard_fixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

using namespace installer;
using namespace testsupport;

namespace {

// Which files are opened in a directory, in order, as inotify reports them.
class OpenedFiles {
public:
    explicit OpenedFiles(const QString& host)
        : fd_(inotify_init1(IN_NONBLOCK))
    {
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(host).constData(), IN_OPEN);
    }
    ~OpenedFiles()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    bool watching() const { return fd_ >= 0; }

    // The files opened since the last call.
    QStringList take()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = read(fd_, buffer, sizeof buffer);
            if (got <= 0)
                return names;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && !(event->mask & IN_ISDIR))
                    names << QFile::decodeName(event->name);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int fd_;
};

// The completion form's text after a good installation.
const QString Completed = QStringLiteral(
    "Program zakończył instalację pomyślnie. Szablony dostępne są po wybraniu &PLIK -> NOWY na zakładce Nowe."
    "               UWAGA! Teraz program umożliwi wydrukowanie zagubionych stron lub wydrukowanie kopii "
    "istniejących. Jeśli nie chcesz drukować odznacz tą opcję.");

// ... and after one that left templates out.
QString notInstalled(const QString& names)
{
    return "Instalacja nie powiodła się. Nie zainstalowano szablonów: " + names
        + ". Sprawdź dyskietki oraz ścieżkę programu Ostrena Kelmar 97 i uruchom instalator ponownie."
          "               UWAGA! Teraz program umożliwi wydrukowanie zagubionych stron lub wydrukowanie kopii "
          "istniejących. Jeśli nie chcesz drukować odznacz tą opcję.";
}

ShownBox prompt(const char* which, const QString& drive)
{
    return {QString::fromUtf8(which) + drive, 65, QStringLiteral("Setup")};
}

} // namespace

class InstallHandlerTest : public QObject {
    Q_OBJECT

    WizardFixture wizard;

    QString host(QChar drive, const QString& path = {}) { return wizard.drives().root(drive) + u'/' + path; }

    // Puts the named templates on a drive's medium, as \data\szablony\.
    void putMedium(QChar drive, const QStringList& names) { testsupport::putMedium(host(drive), names); }

    // Walks from the welcome form to step 3; a suite directory is typed on
    // step 2 when given.
    void walkToStepThree(const std::optional<QString>& suiteDirectory = std::nullopt)
    {
        startWizard();
        QTest::mouseClick(forms().form1->Command2, Qt::LeftButton);
        QTest::mouseClick(forms().form8->Command1, Qt::LeftButton);
        if (suiteDirectory) {
            Form2& form2 = forms().form2.get();
            QVERIFY(WizardFixture::activate(form2));
            form2.Text1->setFocus();
            form2.Text1->selectAll();
            QTest::keyClick(form2.Text1, Qt::Key_Backspace);
            WizardFixture::type(form2.Text1, *suiteDirectory);
            QCOMPARE(form2.Text1->text(), *suiteDirectory);
        }
        QTest::mouseClick(forms().form2->Command2, Qt::LeftButton);
        QCOMPARE(wizard.states(), QStringLiteral("Form2 hidden, Form5 shown, Form8 hidden"));
    }

    void pressInstall()
    {
        QPushButton* install = forms().form5->Command1;
        QCOMPARE(install->text(), QStringLiteral("&Instaluj"));
        QTest::mouseClick(install, Qt::LeftButton);
    }

    void expectCompletionForm(const QString& text)
    {
        QCOMPARE(wizard.states(), QStringLiteral("Form2 hidden, Form3 hidden, Form5 hidden, Form7 shown, Form8 hidden"));
        QCOMPARE(forms().form7->Label1->text(), text);
        // The whole text can be read within the label, however many names it lists.
        const platform::Label* label = forms().form7->Label1;
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        QVERIFY(!wizard.windowEvents.contains(QStringLiteral("show Form3")));
        QVERIFY(!platform::programEnded());
    }

private slots:
    void initTestCase() { WizardFixture::setUpApplication(); }
    void cleanup() { wizard.finish(); }

    // Both prompts name the source drive directly after their last blank;
    // Cancel, or closing the box, leads on exactly like OK.
    void thePromptsAskForTheFloppiesInTheSourceDrive_data()
    {
        QTest::addColumn<QString>("sourceDrive");
        QTest::addColumn<QList<int>>("answers");
        QTest::newRow("A:, OK at both") << "A:" << QList<int> {1, 1};
        QTest::newRow("A:, Cancel at both") << "A:" << QList<int> {2, 2};
        QTest::newRow("A:, Cancel at the first") << "A:" << QList<int> {2, 1};
        QTest::newRow("A:, Cancel at the second") << "A:" << QList<int> {1, 2};
        QTest::newRow("D:, OK at both") << "D:" << QList<int> {1, 1};
        QTest::newRow("D:, Cancel at both") << "D:" << QList<int> {2, 2};
    }
    void thePromptsAskForTheFloppiesInTheSourceDrive()
    {
        QFETCH(QString, sourceDrive);
        QFETCH(QList<int>, answers);
        wizard.start();
        putMedium(sourceDrive[0], CopyOrder);
        startWizard();
        QTest::mouseClick(forms().form1->Command2, Qt::LeftButton);
        QVERIFY(forms().form8->Drive1->setDrive(sourceDrive).ok); // the user picks the drive
        QTest::mouseClick(forms().form8->Command1, Qt::LeftButton);
        QTest::mouseClick(forms().form2->Command2, Qt::LeftButton);
        wizard.answers = answers;
        pressInstall();
        QCOMPARE(wizard.boxes,
            (QList<ShownBox> {prompt("Włóż drugą dyskietkę do napędu ", sourceDrive),
                prompt("Włóż trzecią dyskietkę do napędu ", sourceDrive)}));
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(CopyOrder));
        expectCompletionForm(Completed);
    }

    // Four templates come from the second floppy, in order, and the fifth
    // from the third floppy, which the user puts in at the second prompt.
    void theThirdFloppyGivesTheFifthTemplate()
    {
        wizard.start();
        const QStringList secondFloppy = CopyOrder.first(4);
        putMedium(u'A', secondFloppy);
        OpenedFiles opened(host(u'A', "data/szablony"));
        QVERIFY(opened.watching());
        QStringList openedBeforeThirdFloppy;
        platform::setMessageBoxScript([&](const QString& text, int style, const QString& title) {
            wizard.boxes.append({text, style, title});
            if (wizard.boxes.size() == 2) {
                openedBeforeThirdFloppy = opened.take();
                for (const QString& name : secondFloppy)
                    QFile::remove(host(u'A', "data/szablony/" + onMedium(name)));
                putMedium(u'A', {"Karta.dot"});
                opened.take(); // the test's own writing
            }
            return 1;
        });
        walkToStepThree();
        pressInstall();
        QStringList expectedOpened;
        for (const QString& name : secondFloppy)
            expectedOpened << onMedium(name);
        QCOMPARE(openedBeforeThirdFloppy, expectedOpened);
        QCOMPARE(opened.take(), QStringList {onMedium("Karta.dot")});
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(CopyOrder));
        expectCompletionForm(Completed);
    }

    // The fifth copy reads the source drive again when it runs.
    void theFifthCopyReadsTheSourceDriveAgain()
    {
        wizard.start();
        putMedium(u'A', CopyOrder.first(4));
        putMedium(u'D', {"Karta.dot"});
        platform::setMessageBoxScript([&](const QString& text, int style, const QString& title) {
            wizard.boxes.append({text, style, title});
            if (wizard.boxes.size() == 2)
                (void)forms().form8->Drive1->setDrive(QStringLiteral("D:"));
            return 1;
        });
        walkToStepThree();
        pressInstall();
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(CopyOrder));
    }

    // A failed copy skips only its own template; the completion form names
    // what is missing, in copy order.
    void templatesThatCannotBeCopiedAreNamed_data()
    {
        QTest::addColumn<QStringList>("onTheMedium");
        QTest::addColumn<bool>("diskInTheDrive");
        QTest::addColumn<QString>("text");
        QTest::newRow("all five") << CopyOrder << true << Completed;
        QTest::newRow("no CV.DOT") << without(CopyOrder, {"CV.DOT"}) << true << notInstalled("CV.DOT");
        QTest::newRow("no Karta.dot") << without(CopyOrder, {"Karta.dot"}) << true << notInstalled("Karta.dot");
        QTest::newRow("no Laser.dot nor Dyskietka.dot")
            << without(CopyOrder, {"Laser.dot", "Dyskietka.dot"}) << true << notInstalled("Dyskietka.dot, Laser.dot");
        QTest::newRow("an empty medium") << QStringList {} << true
                                         << notInstalled("CV.DOT, Dyskietka.dot, Laser.dot, Umowa.dot, Karta.dot");
        QTest::newRow("no disk in the drive")
            << CopyOrder << false << notInstalled("CV.DOT, Dyskietka.dot, Laser.dot, Umowa.dot, Karta.dot");
    }
    void templatesThatCannotBeCopiedAreNamed()
    {
        QFETCH(QStringList, onTheMedium);
        QFETCH(bool, diskInTheDrive);
        QFETCH(QString, text);
        wizard.start();
        putMedium(u'A', onTheMedium);
        walkToStepThree();
        if (!diskInTheDrive)
            QVERIFY(QDir(host(u'A')).removeRecursively());
        pressInstall();
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(diskInTheDrive ? onTheMedium : QStringList {}));
        QCOMPARE(wizard.boxes.size(), 2);
        expectCompletionForm(text);
    }

    // A template that the copy refuses, one read through a medium link that
    // leads off the medium or one that would replace a read-only template,
    // is named on the completion form like a missing one.
    void refusedTemplatesAreNamed_data()
    {
        QTest::addColumn<bool>("readOnly"); // else a medium link to a file outside the drives
        QTest::addColumn<QString>("text");
        QTest::newRow("a medium link to a file outside") << false << notInstalled("Laser.dot");
        QTest::newRow("a read-only CV.DOT in Nowe") << true << notInstalled("CV.DOT");
    }
    void refusedTemplatesAreNamed()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, text);
        wizard.start();
        putMedium(u'A', CopyOrder);
        const QTemporaryDir outside;
        const QString secret = outside.filePath(QStringLiteral("secret.txt"));
        writeFile(secret, "secret");
        const QString earlier = wizard.drives().mkdir(u'C', QStringLiteral("OsKelmar/Szablony/Nowe")) + "/CV.DOT";
        if (readOnly) {
            writeFile(earlier, "an earlier template");
            QVERIFY(QFile::setPermissions(earlier, QFile::ReadOwner));
        } else {
            const QString laser = host(u'A', "data/szablony/" + onMedium("Laser.dot"));
            QVERIFY(QFile::remove(laser) && QFile::link(secret, laser));
        }
        walkToStepThree();
        pressInstall();
        expectCompletionForm(text);
        QCOMPARE(readFile(secret), QByteArray("secret"));
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")).size(), readOnly ? 5u : 4u);
    }

    // The template names come from the hidden store, loaded on the first
    // copy and never shown; the files take its names and case.
    void theTemplateNamesComeFromTheHiddenStore()
    {
        wizard.start();
        putMedium(u'A', CopyOrder);
        walkToStepThree();
        QVERIFY(!forms().form3.isLoaded());
        pressInstall();
        Form3& store = forms().form3.get();
        QCOMPARE(store.windowTitle(), QStringLiteral("Zasoby programu SETUP"));
        QCOMPARE(store.Frame1->title(), QStringLiteral("Szablony"));
        QVERIFY(!store.windowIcon().isNull());
        QCOMPARE(QDir(host(u'C', "OsKelmar/Szablony/Nowe")).entryList(QDir::Files, QDir::Name),
            (QStringList {"CV.DOT", "Dyskietka.dot", "Karta.dot", "Laser.dot", "Umowa.dot"}));
        QCOMPARE(wizard.windowEvents.filter(QStringLiteral("Form3")), QStringList {});
        expectCompletionForm(Completed);
    }

    // Each installation of a run says its own outcome: after one that left
    // every template out, in a font shrunk to fit the names, the browser's
    // "OK" leads back to step 2 and a second "&Instaluj" installs all five;
    // the form then says so in its own font.
    void aSecondInstallationSaysItsOwnOutcome()
    {
        wizard.start();
        startWizard();
        QTest::mouseClick(forms().form1->Command2, Qt::LeftButton);
        QTest::mouseClick(forms().form8->Command1, Qt::LeftButton);
        QTest::mouseClick(forms().form2->Command1, Qt::LeftButton); // "&Przeglądaj"
        Form4& browser = forms().form4.get();
        QVERIFY(browser.Dir1->setPath(QStringLiteral("C:\\OsKelmar")).ok);
        QTest::mouseClick(browser.Command1, Qt::LeftButton); // "OK"
        QTest::mouseClick(forms().form2->Command2, Qt::LeftButton);
        pressInstall();
        const platform::Label* label = forms().form7->Label1;
        QCOMPARE(label->text(), notInstalled("CV.DOT, Dyskietka.dot, Laser.dot, Umowa.dot, Karta.dot"));
        QVERIFY(label->font().pointSizeF() < 9.75);

        putMedium(u'A', CopyOrder);
        QTest::mouseClick(browser.Command1, Qt::LeftButton); // still open: back to step 2
        QVERIFY(forms().form2.isShown());
        QTest::mouseClick(forms().form2->Command2, Qt::LeftButton);
        pressInstall();
        QCOMPARE(label->text(), Completed);
        QCOMPARE(label->font().pointSizeF(), 9.75);
        QVERIFY(label->font().bold());
        QVERIFY(forms().form7.isShown());
        QCOMPARE(filesIn(host(u'C', "OsKelmar/Szablony/Nowe")), installedFiles(CopyOrder));
    }

    // A suite directory typed on a drive that came only later, while the
    // suite drive stayed on C:, makes no directory in C:'s current one.
    void aDirectoryOnALateDriveMakesNothingElsewhere()
    {
        wizard.start(QStringLiteral("AC"), QStringLiteral("BD"));
        putMedium(u'A', CopyOrder);
        wizard.drives().mkdir(u'C', QStringLiteral("Dokumenty"));
        QVERIFY(platform::fileSystem().changeDirectory(QStringLiteral("C:\\Dokumenty")).ok);
        walkToStepThree(QStringLiteral("D:\\OsKelmar"));
        QCOMPARE(forms().form2->Drive1->drive(), QStringLiteral("C:"));
        QVERIFY(QDir().mkpath(host(u'D', QStringLiteral("OsKelmar"))));
        const QStringList before = everyDrive(wizard.drives());
        pressInstall();
        QCOMPARE(everyDrive(wizard.drives()), before);
        expectCompletionForm(notInstalled("CV.DOT, Dyskietka.dot, Laser.dot, Umowa.dot, Karta.dot"));
    }

    // Step 3 goes before the completion form comes.
    void stepThreeMakesWayForTheCompletionForm()
    {
        wizard.start();
        putMedium(u'A', CopyOrder);
        walkToStepThree();
        wizard.windowEvents.clear();
        pressInstall();
        QCOMPARE(wizard.windowEvents, (QStringList {"hide Form5", "show Form7"}));
        QVERIFY(QTest::qWaitForWindowActive(&forms().form7.get()));
        expectCompletionForm(Completed);
    }
};

QTEST_MAIN(InstallHandlerTest)
#include "install_handler_test.moc"
