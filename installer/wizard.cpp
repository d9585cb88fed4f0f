#include "wizard.h"

#include "look.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace installer {

namespace {

Forms* running = nullptr;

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
