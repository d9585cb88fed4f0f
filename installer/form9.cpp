#include "form9.h"

#include "look.h"
#include "wizard.h"

#include "platform/messagebox.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char16_t* PrintNotice = u"Drukowanie Rozpocznie się po zakończeniu programu";
constexpr const char16_t* NoPrinterMessage = u"Nie można drukować: nie znaleziono drukarki.";

// The five options, Option1 first: caption, and place inside the frame.
struct OptionRow {
    const char16_t* caption;
    int left, top, width, height;
};
constexpr std::array<OptionRow, 5> OptionRows = {{
    {u"Dane personalne", 120, 240, 2295, 375},
    {u"Charakterystyki rozszerzeń", 120, 600, 2895, 375},
    {u"Oświadczenie", 120, 960, 2895, 375},
    {u"Sposób instalacji", 120, 1320, 2895, 375},
    {u"Uwaga do OsKelmar 97", 120, 1680, 2895, 375},
}};

} // namespace

Form9::Form9()
    : ComDlg1(this)
{
    setWizardWindow(*this, u"Drukowanie..."_s, 1905, 1530, 5490, 4140);

    Picture1 = sidePictureBox(this, 3735);
    Frame1 = platform::placed(new QGroupBox(u"Co chcesz drukować?"_s, this), 2160, 480, 3135, 2295);
    // One group: the options share their frame, so at most one is set.
    auto option = [this](std::size_t i) {
        const OptionRow& row = OptionRows[i];
        return platform::placed(new platform::OptionButton(QString::fromUtf16(row.caption), Frame1), row.left,
                                row.top, row.width, row.height);
    };
    Option1 = option(0);
    Option2 = option(1);
    Option3 = option(2);
    Option4 = option(3);
    Option5 = option(4);
    Command1 = platform::placed(new platform::CommandButton(u"&Drukuj"_s, this), 2160, 3480, 1095, 495);
    Command2 = platform::placed(new platform::CommandButton(u"&Koniec"_s, this), 4320, 3480, 1095, 495);

    connect(Command1, &QPushButton::clicked, this, &Form9::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Form9::Command2Click);
}

int Form9::chosenDocument() const
{
    const auto all = options();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]->isChecked())
            return int(i) + 1;
    }
    return 0;
}

void Form9::Command1Click()
{
    // Cancel in the printer dialog means that nothing is printed. A dialog
    // that could not be shown does not keep the document from printing.
    if (ComDlg1.showPrinter() == platform::PrinterDialogAnswer::Cancel)
        return;
    const int document = chosenDocument();
    if (document == 0)
        return;
    const QString text = forms().form6->document(document);
    if (!platform::printer().print(text)) {
        // No printer, or it refused the text: say so in place of the notice.
        platform::MsgBox(QString::fromUtf16(NoPrinterMessage), platform::IconCritical, applicationTitle());
        return;
    }
    if (document != 1)
        platform::MsgBox(QString::fromUtf16(PrintNotice), platform::StyleOkCancel + platform::IconInformation,
                         applicationTitle());
}

void Form9::Command2Click()
{
    platform::endProgram();
}

} // namespace installer
