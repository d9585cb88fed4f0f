#include "forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QEventLoop>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

struct ProgramState {
    bool ended = false;
    std::vector<std::function<void()>> endingHooks;
    std::vector<FormSlotBase*> formSlots;
};

ProgramState& program()
{
    static ProgramState state;
    return state;
}

double logicalDpi()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}

} // namespace

int twipsToPixels(int twips)
{
    return qRound(twips * logicalDpi() / 1440.0);
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void placeControl(QWidget* control, int left, int top, int width, int height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

Form::Form(QWidget* parent)
    : QDialog(parent)
{
    setModal(false);
    setSizeGripEnabled(false);
}

void Form::setPlace(int left, int top, int width, int height, Border border)
{
    const QRect r = twipsRect(left, top, width, height);
    // With CustomizeWindowHint the window manager is told which buttons the
    // title bar has; without it it shows them all.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
    if (border == Border::Sizable) {
        flags |= Qt::WindowMinMaxButtonsHint;
        resize(r.size());
    } else {
        setFixedSize(r.size());
    }
    setWindowFlags(flags);
    // The stored place is the window's top left corner on the screen.
    move(r.topLeft());
}

void Form::closeEvent(QCloseEvent* event)
{
    // A disabled form takes no input, and a close by its frame is input.
    if (!closingByProgram_ && !isEnabled()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!closingByProgram_)
        emit closedByFrame();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (event->key() == Qt::Key_Escape && plain) {
        event->ignore();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        // A button that is not the default one passes Enter on to its form.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void Form::reject()
{
    // A dialog closes on Escape; the program's forms do not.
}

FormSlotBase::FormSlotBase()
{
    program().formSlots.push_back(this);
    onClosedByFrame = [this] {
        unload();
        if (!anyShown())
            endProgram();
    };
}

FormSlotBase::~FormSlotBase()
{
    auto& formSlots = program().formSlots;
    formSlots.erase(std::remove(formSlots.begin(), formSlots.end(), this), formSlots.end());
    if (form_)
        delete form_.data();
}

bool FormSlotBase::isShown() const
{
    return form_ && form_->isVisible();
}

Form& FormSlotBase::load()
{
    if (form_)
        return *form_;
    Form* form = create();
    form_ = form;
    QObject::connect(form, &Form::closedByFrame, [this] { closedByFrame(); });
    // The Load handler may unload the form or end the program; the form
    // itself is only deleted later.
    form->FormLoad();
    return *form;
}

void FormSlotBase::show()
{
    if (programEnded())
        return;
    Form& form = load();
    // The Load handler may have ended the program or unloaded the form.
    if (programEnded() || form_ != &form)
        return;
    form.show();
    form.raise();
    form.activateWindow();
}

void FormSlotBase::hide()
{
    if (form_)
        form_->hide();
}

void FormSlotBase::unload()
{
    if (!form_)
        return;
    Form* form = form_.data();
    form_ = nullptr;
    form->closingByProgram_ = true;
    form->hide();
    form->disconnect();
    // The form may be unloaded from inside one of its own handlers.
    form->deleteLater();
}

void FormSlotBase::enable()
{
    load().setEnabled(true);
}

void FormSlotBase::disable()
{
    load().setEnabled(false);
}

void FormSlotBase::closedByFrame()
{
    if (onClosedByFrame)
        onClosedByFrame();
}

const std::vector<FormSlotBase*>& FormSlotBase::all()
{
    return program().formSlots;
}

bool FormSlotBase::anyShown()
{
    const auto& formSlots = program().formSlots;
    return std::any_of(formSlots.begin(), formSlots.end(), [](const FormSlotBase* s) { return s->isShown(); });
}

void FormSlotBase::unloadAll()
{
    for (FormSlotBase* slot : program().formSlots)
        slot->unload();
}

void endProgram()
{
    ProgramState& state = program();
    if (state.ended)
        return;
    state.ended = true;
    for (auto& hook : state.endingHooks)
        hook();
    FormSlotBase::unloadAll();
    // Leaves the running event loop. With none running there is nothing to
    // leave, and a later loop must not find a stale request to quit.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

bool programEnded()
{
    return program().ended;
}

void addEndingHook(std::function<void()> hook)
{
    program().endingHooks.push_back(std::move(hook));
}

void resetProgramForTests()
{
    program().ended = false;
    program().endingHooks.clear();
    // Ending inside a running event loop leaves Qt's request to quit behind,
    // and every later loop would return at once. A run of the main loop,
    // which starts and ends by clearing that request, takes it away.
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    if (probe.exec() != 0) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

} // namespace platform
