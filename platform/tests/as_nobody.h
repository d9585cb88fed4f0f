// Running part of a test as the ordinary user nobody from a test that runs
// as root: in a forked child that drops its privileges before the work.
#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline constexpr uid_t NobodyId = 65534;

// Hands a directory and everything below it to nobody, links themselves
// included; false when that fails.
inline bool giveToNobody(const QString& dir)
{
    if (lchown(QFile::encodeName(dir).constData(), NobodyId, NobodyId) != 0)
        return false;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        if (lchown(QFile::encodeName(it.next()).constData(), NobodyId, NobodyId) != 0)
            return false;
    return true;
}

// Runs `work` as nobody in a child process and gives back the bytes it
// returned. Nullopt when this process is not root or the child cannot drop
// its privileges; a child that fails otherwise gives "<the child failed>".
inline std::optional<QByteArray> runAsNobody(const std::function<QByteArray()>& work)
{
    int pipeEnds[2];
    if (geteuid() != 0 || pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        if (setgroups(0, nullptr) != 0 || setgid(NobodyId) != 0 || setuid(NobodyId) != 0)
            _exit(2);
        const QByteArray result = work();
        for (qsizetype done = 0; done < result.size();) {
            const ssize_t put = write(pipeEnds[1], result.constData() + done, size_t(result.size() - done));
            if (put <= 0)
                _exit(1);
            done += put;
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray result;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return std::nullopt;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QByteArray("<the child failed>");
    return result;
}

} // namespace testsupport
