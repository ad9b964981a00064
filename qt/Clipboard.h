#pragma once

#include <chrono>

#include <QClipboard>
#include <QImage>
#include <QString>

class QWidget;

namespace halvane {

// Replaces what the clipboard holds with `text`, Qt writing the platform's line break where a
// system wants "\r\n". Whether the clipboard took it.
[[nodiscard]] bool PutTextOnClipboard(const QString& text);

// Replaces what the clipboard holds with `picture` beside `text`, for programs that take only
// text; a null picture puts the text alone. Whether the clipboard took them.
[[nodiscard]] bool PutPictureOnClipboard(const QImage& picture, const QString& text);

// Qt asks another program for the clipboard and waits up to 5 s for each of its three requests,
// with the window frozen. On X11 these ask first, on a connection of their own and within a
// short bound, whether the program that holds a selection answers at all.

// How long a program that holds the clipboard has to answer before it is taken as stuck.
inline constexpr std::chrono::milliseconds kClipboardAnswerBound{250};

// Whether the holder of `mode`'s selection (Clipboard or Selection, X11's PRIMARY) answers a
// request for its formats within `bound`. True where this program holds it, where nothing holds
// it, and on every platform but X11.
[[nodiscard]] bool ClipboardHolderAnswers(QClipboard::Mode mode,
                                          std::chrono::milliseconds bound = kClipboardAnswerBound);

// Keeps every entry under `window` from waiting on a clipboard holder that does not answer: a
// paste key, the entry's context menu and a middle click's paste go on only where the holder
// answers, and otherwise do nothing.
void GuardClipboardReads(QWidget& window);

// For the end of the program: Qt hands what this program copied or selected to a clipboard
// manager, and waits up to 5 s for it. Where the manager does not answer within the bound, the
// clipboard and the selection are let go first, so the program ends at once; the copy would not
// have survived such a manager anyway.
void LetClipboardGoUnlessManagerAnswers(std::chrono::milliseconds bound = kClipboardAnswerBound);

}  // namespace halvane
