#pragma once

#include <QLineEdit>
#include <QString>

namespace halvane {

// An entry whose length limit binds typing only, as LimitTyping says: a paste is cut to what fits.
// QLineEdit::setMaxLength would also cut what the program sets (154.32 would become 154.3).
//   limit 5, program sets "154.32" -> "154.32"; typing one more character -> still "154.32"
//   limit 5, "" and a paste of "123456789" -> "12345"
class EntryEdit final : public QLineEdit {
public:
    // maxTypedLength 0: no limit.
    explicit EntryEdit(int maxTypedLength, QWidget* parent = nullptr);

    // Sets the text as the program does: any length. textChanged fires only when the text differs,
    // exactly as for typing.
    void SetProgramText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    // A read-only entry shows a result: it takes the window's background, as the design shows
    // results on Windows, so it does not look like a field to type into. Follows theme changes.
    void FollowReadOnlyLook();

    int maxTypedLength;
    QString shownText;  // the text before an edit, which the limit compares with
};

}  // namespace halvane
