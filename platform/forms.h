// The form layer: forms that are loaded on first use, shown modeless, hidden,
// unloaded and disabled, and the step that ends the program at once.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QRect>

#include <functional>
#include <vector>

class QWidget;

namespace platform {

// Positions and sizes are given in twips: 1440 to the inch, 15 to a pixel at
// 96 dots per inch. The pixel value follows the screen's logical DPI.
int twipsToPixels(int twips);
QRect twipsRect(int left, int top, int width, int height);

// Places a control inside its form or frame, in twips.
void placeControl(QWidget* control, int left, int top, int width, int height);

// The same, giving the control back: Command1 = placed(new ..., 120, 120, 975, 375).
template <class W>
W* placed(W* control, int left, int top, int width, int height)
{
    placeControl(control, left, top, width, height);
    return control;
}

enum class Border {
    FixedSingle, // fixed size, close button only
    Sizable,     // the platform's default frame: resizable, minimise and maximise
};

// One window of the program. Controls are public members named as the
// program's code names them (Command1, Text1 ...), created and preset in the
// derived form's constructor. A form with a Load handler overrides FormLoad().
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // The form's place on the screen and the size of its client area, in twips.
    void setPlace(int left, int top, int width, int height, Border border);

    // The form's Load handler: runs once per loading, after the presets and
    // before the form is first visible.
    virtual void FormLoad() {}

signals:
    // The user closed the window by its frame (the close button, Alt+F4).
    // A disabled form ignores such a close.
    void closedByFrame();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter presses the button that has the focus, else the default button;
    // Escape does nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override; // no Escape binding on any form

private:
    friend class FormSlotBase;
    bool closingByProgram_ = false;
};

// The one place of a form: the form is not loaded until it is first used.
// Every slot registers itself so that ending the program reaches every form.
class FormSlotBase {
public:
    FormSlotBase();
    virtual ~FormSlotBase();
    FormSlotBase(const FormSlotBase&) = delete;
    FormSlotBase& operator=(const FormSlotBase&) = delete;

    bool isLoaded() const { return form_ != nullptr; }
    bool isShown() const;

    Form& load();       // loads hidden when not loaded; returns the form
    void show();        // loads if needed, shows modeless, to the front, active
    void hide();        // invisible, keeps its controls and their values
    void unload();      // discards the form; the next use loads it anew
    void enable();
    void disable();

    // What closing the form by its frame does; by default it unloads the
    // form and ends the program when no form is left shown.
    std::function<void()> onClosedByFrame;

    static const std::vector<FormSlotBase*>& all();
    static bool anyShown();
    static void unloadAll();

protected:
    virtual Form* create() = 0;

private:
    void closedByFrame();
    QPointer<Form> form_;
};

template <class F>
class FormSlot final : public FormSlotBase {
public:
    // Reading or setting a control loads the form hidden.
    F& get() { return static_cast<F&>(load()); }
    F* operator->() { return &get(); }

protected:
    Form* create() override { return new F; }
};

// Ending the program at once: every form goes, no further handler runs, and
// each ending hook (such as the release of the pending print job) runs first,
// while the application object still exists. The caller returns at once.
void endProgram();
bool programEnded();
void addEndingHook(std::function<void()> hook);

// For tests: forget that the program ended, drop the ending hooks, and let
// event loops run again after an ending inside one.
void resetProgramForTests();

} // namespace platform
