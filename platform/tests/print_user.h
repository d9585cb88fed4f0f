// A user at the real printer dialog and message boxes, for tests: it answers
// each modal window as it comes up, keeping what each one showed.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace testing_support {

class PrintUser : public QObject {
public:
    // What the user does in each printer dialog, in turn: "" presses Print
    // with the dialog as it opened, a queue's name picks that queue,
    // "file:PATH" picks printing to the file PATH, and "cancel" presses
    // Cancel. With no choice left the dialog is printed as it opened.
    QStringList choices;

    // Where each dialog opened: a queue's name, or "file:PATH".
    QStringList openedOn;
    // The text of each message box, which the user answers with OK.
    QStringList boxes;

    PrintUser()
    {
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start();
    }

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QPrintDialog*>(modal))
            answer(*dialog, choices.isEmpty() ? QString() : choices.takeFirst());
        else if (auto* box = qobject_cast<QMessageBox*>(modal))
            answer(*box);
    }

    void answer(QPrintDialog& dialog, const QString& choice)
    {
        // Qt's own dialog: the destinations in one list, the last one
        // printing to a file, whose name is typed beside it.
        auto* destinations = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        const bool onFile = destinations && destinations->currentIndex() == destinations->count() - 1;
        openedOn << (onFile && fileName ? QStringLiteral("file:") + fileName->text()
                                        : destinations ? destinations->currentText() : QString());
        if (choice.startsWith(u"file:") && destinations && fileName) {
            destinations->setCurrentIndex(destinations->count() - 1);
            fileName->setText(choice.mid(5));
        } else if (!choice.isEmpty() && choice != u"cancel" && destinations) {
            destinations->setCurrentIndex(destinations->findText(choice));
        }
        press(dialog, choice == u"cancel" ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole);
    }

    void answer(QMessageBox& box)
    {
        boxes << box.text();
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->click();
        else if (QAbstractButton* first = box.defaultButton())
            first->click();
    }

    static void press(QPrintDialog& dialog, QDialogButtonBox::ButtonRole role)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        for (QAbstractButton* b : buttons ? buttons->buttons() : QList<QAbstractButton*>()) {
            if (buttons->buttonRole(b) == role) {
                b->click();
                return;
            }
        }
    }

    QTimer timer_;
};

} // namespace testing_support
