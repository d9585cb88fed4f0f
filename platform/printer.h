// The printer object and the printer dialog.
//
// The printer object keeps one print job open for the whole run: the first
// print begins it, every print adds its text followed by a line end, and
// ending the program ends the job and hands it to the printer. Nothing
// reaches the printer before that.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class QPrinter;
class QPainter;

namespace platform {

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

protected:
    virtual bool beginJob() = 0;
    virtual bool addItem(const QString& text) = 0; // the text without the line end
    virtual void finishJob() = 0;

private:
    bool jobOpen_ = false;
    // Lets the ending hook of a job tell whether this printer still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The run's printer object: the system's default printer unless a test put
// another one in its place.
Printer& printer();

// Tests put a printer of their own (such as one that records what it is
// given) in place of the system's; nullptr brings the system's back.
void setPrinterForTests(Printer* replacement);

// Prints on a QPrinter in native format on the system's default printer
// (through the platform's print service), or into a PDF file when one is
// named. Text is laid out in the default dialog font within the page's
// margins; long lines wrap and a full page begins a new one.
class SystemPrinter final : public Printer {
public:
    explicit SystemPrinter(QString pdfFile = {});
    ~SystemPrinter() override;

protected:
    bool beginJob() override;
    bool addItem(const QString& text) override;
    void finishJob() override;

private:
    void printLine(const QString& line);

    QString pdfFile_;
    std::unique_ptr<QPrinter> device_;
    std::unique_ptr<QPainter> painter_;
    int y_ = 0; // top of the next line on the page, in device pixels
};

// The printer dialog. What it gives back to the program:
enum class PrinterDialogAnswer {
    Ok,
    Cancel,
    NotShown, // the dialog could not be shown
};

// Shows the printer dialog for the system's default printer, modal, owned by
// the given window, and waits until the user closes it. The choices made in
// it are not carried to the printer object.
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
