#include "installation.h"

namespace installer {

namespace {

constexpr const char16_t* TemplatesDirectory = u"Szablony";        // made in the suite directory
constexpr const char16_t* TemplatesDirectoryEntered = u"szablony"; // the same, entered
constexpr const char16_t* NewTemplatesDirectory = u"Nowe";         // removed and made again inside it
constexpr const char16_t* MediumTemplates = u"\\DATA\\SZABLONY\\";     // source drive + this + name
constexpr const char16_t* InstalledTemplates = u"\\szablony\\nowe\\";  // suite directory + this + name

} // namespace

Installation::Installation(platform::FileSystem& fs)
    : fs_(fs)
{
}

bool Installation::enterSuiteDirectory(const QString& suiteDrive, const QString& suiteDirectory)
{
    (void)fs_.changeDrive(suiteDrive);
    // Where the typed directory leads, read before entering it: a relative
    // path names a place below the current directory of its drive.
    const std::optional<QString> suite = fs_.directoryPath(suiteDirectory);
    if (!fs_.changeDirectory(suiteDirectory) || !suite)
        return false;
    // Entering a directory on another drive sets that drive's current
    // directory only; the current drive may still stand somewhere else.
    const std::optional<QChar> currentDrive = platform::driveLetterOf(fs_.currentDrive());
    return currentDrive
        && QString::compare(fs_.currentDirectory(*currentDrive), *suite, Qt::CaseInsensitive) == 0;
}

void Installation::prepareTargetDirectory(const QString& suiteDrive, const QString& suiteDirectory)
{
    if (!enterSuiteDirectory(suiteDrive, suiteDirectory))
        return;
    // Each on its own: an existing "Szablony" is entered, an empty "Nowe"
    // made again, and one that holds files left as it is.
    (void)fs_.makeDirectory(QString::fromUtf16(TemplatesDirectory));
    (void)fs_.changeDirectory(QString::fromUtf16(TemplatesDirectoryEntered));
    (void)fs_.removeDirectory(QString::fromUtf16(NewTemplatesDirectory));
    (void)fs_.makeDirectory(QString::fromUtf16(NewTemplatesDirectory));
}

void Installation::copyTemplate(const QString& sourceDrive, const QString& suiteDirectory, const QString& name)
{
    const QString target = suiteDirectory + QString::fromUtf16(InstalledTemplates) + name;
    const QString source = sourceDrive + QString::fromUtf16(MediumTemplates) + name;
    if (!fs_.copyFile(source, target))
        notInstalled_ << name;
}

} // namespace installer
