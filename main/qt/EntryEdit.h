#pragma once

#include <QLineEdit>
#include <QString>

namespace halvane {

// An entry whose length limit binds typing only. QLineEdit::setMaxLength would also cut what the
// program sets (154.32 would become 154.3), so a validator refuses typed text past the limit and
// the program's own text goes in with the validator taken off for that one call.
//   limit 5, program sets "154.32" -> "154.32"; typing one more character -> still "154.32"
class EntryEdit final : public QLineEdit {
public:
    // maxTypedLength 0: no limit.
    explicit EntryEdit(int maxTypedLength, QWidget* parent = nullptr);

    // Sets the text as the program does: any length. textChanged fires only when the text differs,
    // exactly as for typing.
    void SetProgramText(const QString& text);

private:
    int maxTypedLength;
};

}  // namespace halvane
