#include "printer.h"

#include "forms.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPainter>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextLayout>

namespace platform {

namespace {

// The margins around the printed text on every page.
constexpr double MarginMillimetres = 20.0;
// Tab stops every so many average character widths.
constexpr int TabStopCharacters = 8;

Printer*& replacementPrinter()
{
    static Printer* replacement = nullptr;
    return replacement;
}

PrinterDialogScript& dialogScript()
{
    static PrinterDialogScript script;
    return script;
}

QFont printFont()
{
    // The default dialog font, in points so that it keeps its size on paper.
    QFont font = QApplication::font();
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(9.0);
    return font;
}

// One print item as the lines it holds; each line end of the text ends a line.
QStringList linesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

// Shows the dialog on the given printer, which it changes on OK.
PrinterDialogAnswer execPrinterDialog(QPrinter& printer, QWidget* owner)
{
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted ? PrinterDialogAnswer::Ok : PrinterDialogAnswer::Cancel;
}

} // namespace

bool Printer::print(const QString& text)
{
    if (!jobOpen_) {
        if (!beginJob())
            return false;
        jobOpen_ = true;
        // Ending the program releases the job while the application object
        // still exists; leaving the event loop by any other way does so too.
        auto release = [this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.lock())
                endJob();
        };
        addEndingHook(release);
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, release);
    }
    return addItem(text);
}

void Printer::endJob()
{
    if (!jobOpen_)
        return;
    jobOpen_ = false;
    finishJob();
}

PrinterDialogAnswer Printer::showDialog(QWidget* owner)
{
    QPrinter dropped;
    return execPrinterDialog(dropped, owner);
}

Printer& printer()
{
    if (Printer* replacement = replacementPrinter())
        return *replacement;
    // Never destroyed: the job is released when the program ends, and a
    // painter must not be torn down after the application object is gone.
    static SystemPrinter* const system = new SystemPrinter;
    return *system;
}

void setPrinterForTests(Printer* replacement)
{
    replacementPrinter() = replacement;
}

SystemPrinter::SystemPrinter(QString pdfFile)
    : pdfFile_(std::move(pdfFile))
{
}

SystemPrinter::~SystemPrinter()
{
    if (QCoreApplication::instance()) {
        endJob();
    } else {
        // Too late to print: tearing the painter down now would crash.
        (void)painter_.release();
        (void)device_.release();
    }
}

QPrinter& SystemPrinter::settings()
{
    if (!device_) {
        // Qt opens it on the default printer, or with none on another queue.
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!pdfFile_.isEmpty()) {
            device_->setOutputFormat(QPrinter::PdfFormat);
            device_->setOutputFileName(pdfFile_);
        }
    }
    return *device_;
}

// Without a choice in the dialog the job goes to the default printer alone,
// never to a queue that Qt picked in its place.
bool SystemPrinter::takeDefaultPrinter()
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return false;
    QPrinter& device = settings();
    device.setOutputFormat(QPrinter::NativeFormat);
    device.setPrinterName(defaultPrinter.printerName());
    return device.outputFormat() == QPrinter::NativeFormat;
}

bool SystemPrinter::beginJob()
{
    if (!chosen_ && pdfFile_.isEmpty() && !takeDefaultPrinter())
        return false;
    QPrinter& device = settings();
    const bool toFile = device.outputFormat() == QPrinter::PdfFormat;
    if (toFile ? device.outputFileName().isEmpty() : device.printerName().isEmpty())
        return false; // the dialog offered nothing that prints
    device.setDocName(QStringLiteral("Setup"));
    device.setPageMargins(QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
                          QPageLayout::Millimeter);

    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&device))
        return false;
    painter->setFont(printFont());
    painter->setPen(Qt::black);
    painter_ = std::move(painter);
    y_ = 0;
    return true;
}

PrinterDialogAnswer SystemPrinter::showDialog(QWidget* owner)
{
    if (!jobOpen()) {
        const PrinterDialogAnswer answer = execPrinterDialog(settings(), owner);
        chosen_ = chosen_ || answer == PrinterDialogAnswer::Ok;
        return answer;
    }
    // The job has begun, and its device cannot change while it prints: the
    // dialog gets a printer of its own, on the job's queue.
    QPrinter shown(QPrinter::HighResolution);
    if (device_->outputFormat() == QPrinter::NativeFormat)
        shown.setPrinterName(device_->printerName());
    return execPrinterDialog(shown, owner);
}

bool SystemPrinter::addItem(const QString& text)
{
    if (!painter_ || !painter_->isActive())
        return false;
    // Every line of the item ends in a line end, its last one too, so the
    // next item starts on the line after this one.
    for (const QString& line : linesOf(text))
        printLine(line);
    return painter_->isActive();
}

void SystemPrinter::printLine(const QString& line)
{
    const QFont font = painter_->font();
    const QFontMetricsF metrics(font, device_.get());
    const qreal lineSpacing = metrics.lineSpacing();
    const qreal pageWidth = device_->width();
    const qreal pageHeight = device_->height();

    QTextLayout layout(line, font, device_.get());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(metrics.averageCharWidth() * TabStopCharacters);
    layout.setTextOption(option);

    // An empty line still takes a line's height.
    int rows = 0;
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(pageWidth);
        row.setPosition(QPointF(0, 0));
        ++rows;
    }
    layout.endLayout();
    rows = std::max(rows, 1);

    for (int i = 0; i < rows; ++i) {
        if (y_ > 0 && y_ + lineSpacing > pageHeight) {
            device_->newPage();
            y_ = 0;
        }
        if (i < layout.lineCount())
            layout.lineAt(i).draw(painter_.get(), QPointF(0, y_));
        y_ += int(lineSpacing + 0.5);
    }
}

void SystemPrinter::finishJob()
{
    if (painter_)
        painter_->end(); // hands the job to the printer
    painter_.reset();
    device_.reset();
    chosen_ = false;
}

void setPrinterDialogScript(PrinterDialogScript script)
{
    dialogScript() = std::move(script);
}

PrinterDialogAnswer showPrinterDialog(QWidget* owner)
{
    if (const PrinterDialogScript& script = dialogScript())
        return script(owner);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return PrinterDialogAnswer::NotShown;
    return printer().showDialog(owner);
}

} // namespace platform
