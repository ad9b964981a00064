#include "EntryEdit.h"

#include <QValidator>

namespace halvane {
namespace {

class TypedLengthLimit final : public QValidator {
public:
    TypedLengthLimit(int limit, QObject* parent) : QValidator(parent), limit(limit) {}

    State validate(QString& input, int&) const override {
        return input.size() <= limit ? Acceptable : Invalid;
    }

private:
    int limit;
};

}  // namespace

EntryEdit::EntryEdit(int maxTypedLength, QWidget* parent)
    : QLineEdit(parent), maxTypedLength(maxTypedLength) {
    if (maxTypedLength > 0) setValidator(new TypedLengthLimit(maxTypedLength, this));
}

void EntryEdit::SetProgramText(const QString& text) {
    if (text == this->text()) return;
    // Without a validator the new text counts as valid input, so the next typed character is
    // checked against the limit again; set with the validator on, a text over the limit would
    // count as invalid and let every later keystroke through.
    const QValidator* limit = validator();
    setValidator(nullptr);
    setText(text);
    setValidator(limit);
}

}  // namespace halvane
