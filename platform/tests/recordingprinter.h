// A printer object for tests: it records every print item of the run's job
// and the jobs that were handed to the printer.
#pragma once

#include "platform/printer.h"

#include <QStringList>

#include <vector>

namespace testing_support {

class RecordingPrinter final : public platform::Printer {
public:
    bool installed = true;  // false: a machine with no printer, the job cannot begin
    bool takesText = true;  // false: the printer refuses the text

    int jobsBegun = 0;
    QStringList pending;              // items of the open job
    std::vector<QStringList> released; // jobs handed to the printer

    // What a released job puts on paper: each item followed by a line end.
    static QString paperOf(const QStringList& items)
    {
        QString paper;
        for (const QString& item : items)
            paper += item + u'\n';
        return paper;
    }

protected:
    bool beginJob() override
    {
        if (!installed)
            return false;
        ++jobsBegun;
        pending.clear();
        return true;
    }

    bool addItem(const QString& text) override
    {
        if (!takesText)
            return false;
        pending << text;
        return true;
    }

    void finishJob() override
    {
        released.push_back(pending);
        pending.clear();
    }
};

// Puts a recording printer in place of the system's for one test.
class ScopedRecordingPrinter {
public:
    ScopedRecordingPrinter() { platform::setPrinterForTests(&printer); }
    ~ScopedRecordingPrinter() { platform::setPrinterForTests(nullptr); }
    ScopedRecordingPrinter(const ScopedRecordingPrinter&) = delete;
    ScopedRecordingPrinter& operator=(const ScopedRecordingPrinter&) = delete;

    RecordingPrinter printer;
    RecordingPrinter* operator->() { return &printer; }
};

} // namespace testing_support
