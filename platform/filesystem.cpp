// Placeholder until the drive layer lands: every service fails.
#include "filesystem.h"

#include <QTextStream>

namespace platform {

FileSystem FileSystem::fromTable(const QString&, QTextStream&) { return {}; }
FileSystem FileSystem::fromEnvironment(QTextStream&) { return {}; }
const std::vector<Drive>& FileSystem::drives() const { return drives_; }
bool FileSystem::canSelect(QChar) const { return false; }
QString FileSystem::currentDrive() const { return {}; }
Status FileSystem::changeDrive(const QString&) { return Status::failure("no drives"); }
QString FileSystem::currentDirectory(QChar) const { return {}; }
Status FileSystem::changeDirectory(const QString&) { return Status::failure("no drives"); }
Status FileSystem::makeDirectory(const QString&) { return Status::failure("no drives"); }
Status FileSystem::removeDirectory(const QString&) { return Status::failure("no drives"); }
Status FileSystem::copyFile(const QString&, const QString&) { return Status::failure("no drives"); }
std::optional<QStringList> FileSystem::subdirectories(const QString&) const { return std::nullopt; }
std::optional<QString> FileSystem::directoryPath(const QString&) const { return std::nullopt; }
std::optional<QString> FileSystem::hostPath(const QString&) const { return std::nullopt; }

FileSystem& fileSystem()
{
    static FileSystem fs;
    return fs;
}

void setFileSystem(FileSystem fs) { fileSystem() = std::move(fs); }

} // namespace platform
