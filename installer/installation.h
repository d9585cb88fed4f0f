// The installation's steps over the drive-letter layer: entering the suite
// directory, preparing its "Szablony\Nowe" and copying the templates from the
// medium. The install handler reads the wizard's pages and passes the values
// on; these steps read no form.
#pragma once

#include "platform/filesystem.h"

#include <QString>
#include <QStringList>

namespace installer {

class Installation {
public:
    explicit Installation(platform::FileSystem& fs);

    // Makes the suite drive current and enters the suite directory as typed,
    // then makes "Szablony", enters it, removes an empty "Nowe" and makes
    // "Nowe". Every step is tried and a failed one skipped; the directories
    // are made only where the suite directory itself became the current
    // directory of the current drive, never in some other directory that
    // happens to be current.
    void prepareTargetDirectory(const QString& suiteDrive, const QString& suiteDirectory);

    // Copies one template from the source drive's "\DATA\SZABLONY\" into the
    // suite directory's "\szablony\nowe\", the paths being plain joins of the
    // texts. A template that was not copied is kept for notInstalled().
    void copyTemplate(const QString& sourceDrive, const QString& suiteDirectory, const QString& name);

    // The templates that were not copied, in copy order.
    const QStringList& notInstalled() const { return notInstalled_; }

private:
    // Steps 2 and 3; true when the suite directory is then the current
    // directory of the current drive.
    bool enterSuiteDirectory(const QString& suiteDrive, const QString& suiteDirectory);

    platform::FileSystem& fs_;
    QStringList notInstalled_;
};

} // namespace installer
