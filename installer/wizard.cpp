#include "wizard.h"

#include "look.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace installer {

namespace {

Forms* running = nullptr;

// What the start-up says about the drive table.
constexpr const char16_t* UnreadEntry = u"Pominięto wpis zmiennej SETUP_DRIVES, którego nie można odczytać: %1.";
constexpr const char16_t* UnreadEntries = u"Pominięto wpisy zmiennej SETUP_DRIVES, których nie można odczytać: %1.";
constexpr const char16_t* EntryForm = u"Wpis ma postać litera:=katalog, np. C:=/home/ola/c.";
constexpr const char16_t* NoUsableDrive =
    u"SETUP_DRIVES nie podaje żadnego napędu, którego katalog istnieje. Program zostanie zakończony.";

// The entries that could not be read, each in quotes, and how an entry reads.
QString unreadEntriesText(const QStringList& entries)
{
    QStringList quoted;
    for (const QString& entry : entries)
        quoted << u'"' + entry + u'"';
    const char16_t* sentence = entries.size() == 1 ? UnreadEntry : UnreadEntries;
    return QString::fromUtf16(sentence).arg(quoted.join(u", ")) + u' ' + QString::fromUtf16(EntryForm);
}

constexpr const char16_t* ExitQuestion = u"UWAGA! Nie zaleca się zakańcznia tego programu przed zakończeniem "
                                         u"instalacji. Czy chcesz kontynuować?";

} // namespace

Forms& forms()
{
    Q_ASSERT(running);
    return *running;
}

WizardRun::WizardRun()
    : forms_(std::make_unique<Forms>())
{
    running = forms_.get();
}

WizardRun::~WizardRun()
{
    running = nullptr;
    forms_.reset();
    // Forms unloaded earlier wait for the event loop to delete them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

void setUpApplication()
{
    const QString title = QString::fromUtf16(ApplicationTitle);
    QCoreApplication::setApplicationName(title);
    QCoreApplication::setApplicationVersion(QStringLiteral(SETUP_VERSION));
    QApplication::setFont(makeFont(DialogFont));
    // Closing a window by its frame ends the program only by the ending step.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    static QTranslator* qtTexts = nullptr;
    if (!qtTexts) {
        qtTexts = new QTranslator(qApp);
        if (qtTexts->load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtTexts);
    }
}

bool checkDriveTable()
{
    const platform::FileSystem& fs = platform::fileSystem();
    QStringList paragraphs;
    if (!fs.unreadEntries().isEmpty())
        paragraphs << unreadEntriesText(fs.unreadEntries());
    // The file system starts on a drive that can be selected, when there is one.
    const bool usable = !fs.currentDrive().isEmpty();
    if (!usable)
        paragraphs << QString::fromUtf16(NoUsableDrive);
    if (!paragraphs.isEmpty())
        (void)platform::MsgBox(paragraphs.join(u"\n\n"), platform::IconCritical, applicationTitle());
    return usable;
}

void startWizard()
{
    forms().form1.show();
}

void confirmExit(platform::FormSlotBase& askingForm)
{
    const QString title = applicationTitle();
    const int answer = platform::MsgBox(QString::fromUtf16(ExitQuestion), platform::StyleYesNo + platform::IconCritical, title);
    if (answer == platform::AnswerNo) {
        platform::endProgram();
        return;
    }
    if (answer == platform::AnswerYes)
        askingForm.show();
}

} // namespace installer
