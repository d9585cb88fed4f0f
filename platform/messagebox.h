// Message boxes with a style code (buttons plus icon) that give back the
// button pressed, as numbers.
#pragma once

#include <QString>

#include <functional>

namespace platform {

// Style codes: one buttons value plus one icon value.
inline constexpr int StyleOkCancel = 1;
inline constexpr int StyleYesNo = 4;
inline constexpr int IconCritical = 16;
inline constexpr int IconInformation = 64;

// Answers.
inline constexpr int AnswerOk = 1;
inline constexpr int AnswerCancel = 2;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;

// Shows a box modal to the application, with the first button as the default
// one, waits for the answer and returns it. A style without a buttons value
// shows OK alone. A Yes/No box is answered only by its buttons: Escape and
// its frame do nothing. Other boxes take Escape or a close by the frame as
// Cancel (or OK when that is the only button).
int MsgBox(const QString& text, int style, const QString& title);

// Tests put a scripted box in place of the real one: it is called with what
// the real box would show and returns the answer it chose.
using MessageBoxScript = std::function<int(const QString& text, int style, const QString& title)>;
void setMessageBoxScript(MessageBoxScript script);

} // namespace platform
