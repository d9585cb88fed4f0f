#include "form7.h"

#include "look.h"
#include "wizard.h"

namespace installer {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char16_t* CompletionText =
    u"Program zakończył instalację pomyślnie. Szablony dostępne są po wybraniu &PLIK -> NOWY na zakładce "
    u"Nowe.               UWAGA! Teraz program umożliwi wydrukowanie zagubionych stron lub wydrukowanie "
    u"kopii istniejących. Jeśli nie chcesz drukować odznacz tą opcję.";

// What the form says when templates were not installed: the names, in copy
// order, between these two texts.
constexpr const char16_t* NotInstalledText = u"Instalacja nie powiodła się. Nie zainstalowano szablonów: ";
constexpr const char16_t* NotInstalledAdvice =
    u". Sprawdź dyskietki oraz ścieżkę programu Ostrena Kelmar 97 i uruchom instalator ponownie.               "
    u"UWAGA! Teraz program umożliwi wydrukowanie zagubionych stron lub wydrukowanie kopii istniejących. Jeśli "
    u"nie chcesz drukować odznacz tą opcję.";

} // namespace

Form7::Form7()
{
    setWizardWindow(*this, u"Instalacja zakończona "_s, 1140, 1515, 6690, 4140, platform::Border::Sizable);

    Picture1 = sidePictureBox(this);
    Label1 = platform::placed(new platform::Label(QString(), Qt::AlignLeft, this), 2160, 120, 4455, 1695);
    showOutcome({}); // the text of a good installation, until one says otherwise
    Check1 = platform::placed(new QCheckBox(u"Chcę wydrukować zagubione strony..."_s, this), 2160, 1920, 3975, 375);
    Check1->setChecked(true);
    // The label's access key (the P of "&PLIK") moves the focus to the check box.
    Label1->setBuddy(Check1);
    Command1 = platform::placed(new platform::CommandButton(u"&Dalej"_s, this), 5160, 3480, 1215, 495);

    connect(Check1, &QCheckBox::clicked, this, &Form7::Check1Click);
    connect(Command1, &QPushButton::clicked, this, &Form7::Command1Click);
}

void Form7::showOutcome(const QStringList& notInstalled)
{
    // Each installation of a run says its own outcome, in the label's own
    // font unless a longer text has to shrink to fit.
    Label1->setFont(makeFont(DialogBold10));
    if (notInstalled.isEmpty()) {
        Label1->setText(QString::fromUtf16(CompletionText));
        return;
    }
    Label1->setText(QString::fromUtf16(NotInstalledText) + notInstalled.join(u", "_s)
                    + QString::fromUtf16(NotInstalledAdvice));
    Label1->shrinkFontToFit();
}

int Form7::Check1Value() const
{
    switch (Check1->checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    }
    // Reached just for a value outside the enumeration, which then counts as cleared.
    return 0;
}

// Runs after the box has changed state, so the new caption describes the choice now in force.
void Form7::Check1Click()
{
    const int value = Check1Value();
    if (value == 0)
        Check1->setText(u"Nie chcę nic drukować i chcę wyjść z programu"_s);
    else if (value == 1)
        Check1->setText(u"Chcę wydrukować zagubione strony"_s);
}

void Form7::Command1Click()
{
    // A greyed box (2) matches neither branch, and the form stays open.
    const int value = Check1Value();
    if (value == 1)
        forms().form9.show();
    else if (value == 0)
        platform::endProgram();
}

} // namespace installer
