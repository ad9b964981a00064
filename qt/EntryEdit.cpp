#include "EntryEdit.h"

#include <QEvent>
#include <QValidator>

#include "PastedLine.h"
#include "TypingLimit.h"

namespace halvane {
namespace {

// Applies the one-line rule and the typing limit to what the user typed or pasted. QLineEdit
// hands the validator the text as it would be, line breaks and all; a changed text that is not
// Invalid is taken as it comes back.
class TypedLengthLimit final : public QValidator {
public:
    TypedLengthLimit(int limit, const QString& before, QObject* parent)
        : QValidator(parent), limit(limit), before(before) {}

    State validate(QString& input, int& position) const override {
        const std::u16string shown = before.toStdU16String();
        const EditedText line =
            KeepFirstLine(shown, input.toStdU16String(), static_cast<std::size_t>(position));
        const auto edited =
            LimitTyping(shown, line.text, line.cursor, static_cast<std::size_t>(limit));
        if (!edited) return Invalid;
        input = QString::fromStdU16String(edited->text);
        position = static_cast<int>(edited->cursor);
        return Acceptable;
    }

private:
    int limit;
    const QString& before;
};

}  // namespace

EntryEdit::EntryEdit(int maxTypedLength, bool windowColours, QWidget* parent)
    : QLineEdit(parent), maxTypedLength(maxTypedLength), windowColours(windowColours) {
    FollowWindowColours();
    setValidator(new TypedLengthLimit(maxTypedLength, shownText, this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { shownText = text; });
}

void EntryEdit::SetProgramText(const QString& text) {
    if (text == this->text()) return;
    // setText runs the validator as an edit does. The limit lets a text through whole when it is
    // the text the edit starts from, so the program's own text, which may be longer than typing
    // may make it (154.32), becomes that text first; the limit then counts from it.
    shownText = text;
    setText(text);
    // A number is read from its first digit: shown from its start, the caret there and nothing
    // selected, as the system's edit control leaves an entry after WM_SETTEXT. setText leaves the
    // caret at the end, and the entry scrolls to keep the caret in view.
    setCursorPosition(0);
}

void EntryEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) FollowWindowColours();
}

void EntryEdit::FollowWindowColours() {
    if (!windowColours) return;
    const QPalette colours = palette();
    const QBrush& window = colours.brush(QPalette::Window);
    const QBrush& windowText = colours.brush(QPalette::WindowText);
    // Setting the colours raises another palette change: it stops here.
    if (colours.brush(QPalette::Base) == window && colours.brush(QPalette::Text) == windowText) {
        return;
    }
    QPalette own = colours;
    own.setBrush(QPalette::Base, window);
    own.setBrush(QPalette::Text, windowText);
    setPalette(own);
}

}  // namespace halvane
