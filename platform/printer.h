// The printer object and the printer dialog.
//
// The printer object keeps one print job open for the whole run: the first
// print begins it, every print adds its text followed by a line end, and
// ending the program ends the job and hands it to the printer. Nothing
// reaches the printer before that. The printer dialog chooses where the job
// begins: a printer, or a file.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class QPrinter;
class QPainter;

namespace platform {

// The printer dialog. What it gives back to the program:
enum class PrinterDialogAnswer {
    Ok,
    Cancel,
    NotShown, // the dialog could not be shown
};

class Printer {
public:
    Printer() = default;
    virtual ~Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Adds the text as one print item followed by a line end, starting on the
    // line after the previous text. The first print begins the job. False
    // when the job cannot begin or the text was not taken (no printer);
    // nothing is added then.
    bool print(const QString& text);

    // Ends the job and hands it to the printer; nothing when no job is open.
    // Ending the program calls it; a later print would begin a new job.
    void endJob();

    bool jobOpen() const { return jobOpen_; }

    // Shows the printer dialog, modal, owned by the given window, and waits
    // until the user closes it. Here the choice made in it is dropped; a
    // printer that can use it says so.
    virtual PrinterDialogAnswer showDialog(QWidget* owner);

protected:
    virtual bool beginJob() = 0;
    virtual bool addItem(const QString& text) = 0; // the text without the line end
    virtual void finishJob() = 0;

private:
    bool jobOpen_ = false;
    // Lets the ending hook of a job tell whether this printer still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The run's printer object: a SystemPrinter unless a test put another one
// in its place.
Printer& printer();

// Tests put a printer of their own (such as one that records what it is
// given) in place of the system's; nullptr brings the system's back.
void setPrinterForTests(Printer* replacement);

// Prints on a QPrinter through the platform's print service: on the printer
// or into the file chosen in the printer dialog, or, with no choice made
// there, on the system's default printer; a test may name a PDF file
// instead. Text is laid out in the default dialog font within the page's
// margins; long lines wrap and a full page begins a new one.
class SystemPrinter final : public Printer {
public:
    explicit SystemPrinter(QString pdfFile = {});
    ~SystemPrinter() override;

    // Before the job begins, the dialog opens on the printer that the job
    // would begin on (at first the default printer), and OK makes its
    // choice, printer or file, the one the job begins on. Once the job has
    // begun, a choice made in the dialog is dropped: every print of the run
    // goes into the one job, and the dialog opens on the job's queue.
    PrinterDialogAnswer showDialog(QWidget* owner) override;

protected:
    bool beginJob() override;
    bool addItem(const QString& text) override;
    void finishJob() override;

private:
    QPrinter& settings();
    bool takeDefaultPrinter();
    void printLine(const QString& line);

    QString pdfFile_;
    bool chosen_ = false; // the dialog was closed with OK on settings()
    std::unique_ptr<QPrinter> device_; // the settings, then the job's device
    std::unique_ptr<QPainter> painter_;
    int y_ = 0; // top of the next line on the page, in device pixels
};

// Shows the printer dialog of the run's printer object (see showDialog),
// modal, owned by the given window, and waits until the user closes it.
PrinterDialogAnswer showPrinterDialog(QWidget* owner);

// Tests put a scripted dialog in place of the real one: it is called with
// the owner the real dialog would have and returns the answer it chose.
using PrinterDialogScript = std::function<PrinterDialogAnswer(QWidget* owner)>;
void setPrinterDialogScript(PrinterDialogScript script);

// The common-dialog control of a form: invisible, it shows the printer dialog.
class CommonDialog {
public:
    explicit CommonDialog(QWidget* owner)
        : owner_(owner)
    {
    }
    PrinterDialogAnswer showPrinter() const { return showPrinterDialog(owner_); }

private:
    QWidget* owner_;
};

} // namespace platform
