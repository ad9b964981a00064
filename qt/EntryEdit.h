#pragma once

#include <QLineEdit>
#include <QString>

namespace halvane {

// An entry whose length limit binds typing only, as LimitTyping says: a paste is cut to what fits.
// QLineEdit::setMaxLength would also cut what the program sets (154.32 would become 154.3). A
// paste keeps its first line (KeepFirstLine), where QLineEdit would keep the line breaks.
//   limit 5, program sets "154.32" -> "154.32"; typing one more character -> still "154.32"
//   limit 5, "" and a paste of "123456789" -> "12345"
class EntryEdit final : public QLineEdit {
public:
    // maxTypedLength 0: no limit. `windowColours`: painted in the window's colours rather than
    // the theme's field colours (ControlLook), following the theme as it changes.
    EntryEdit(int maxTypedLength, bool windowColours, QWidget* parent = nullptr);

    // Sets the text as the program does: any length, shown from its start with the caret there.
    // textChanged fires only when the text differs, exactly as for typing.
    void SetProgramText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FollowWindowColours();

    int maxTypedLength;
    bool windowColours;
    QString shownText;  // the text before an edit, which the limit compares with
};

}  // namespace halvane
