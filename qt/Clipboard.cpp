#include "Clipboard.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QObject>
#include <QtGui/qguiapplication_platform.h>
#include <poll.h>
#include <xcb/xcb.h>

namespace halvane {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Asks the holder of `selection` for its TARGETS, as a paste's first request does, and waits for
// its answer at most `bound`. A refusal is an answer too. True where nothing holds it or no X
// display can be opened: then there is no one to wait for.
bool SelectionHolderAnswers(std::string_view selection, std::chrono::milliseconds bound) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const auto disconnect = [connection] { xcb_disconnect(connection); };
    if (xcb_connection_has_error(connection) != 0) {
        disconnect();
        return true;
    }
    const xcb_atom_t selectionAtom = Atom(connection, selection);
    const xcb_atom_t targets = Atom(connection, "TARGETS");
    const xcb_atom_t property = Atom(connection, "HALVANE_ANSWER");
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(connection,
                                      xcb_get_selection_owner(connection, selectionAtom), nullptr),
        &std::free);
    if (!owner || owner->owner == XCB_WINDOW_NONE) {
        disconnect();
        return true;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_convert_selection(connection, window, selectionAtom, targets, property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    bool answered = false;
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!answered) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            answered = answered || (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY;
            std::free(event);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (answered || left.count() <= 0 || xcb_connection_has_error(connection) != 0) break;
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        (void)poll(&descriptor, 1, static_cast<int>(left.count()));
    }
    disconnect();
    return answered;
}

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Whether this program holds `selection`, as the X server says: its holder is a window of this
// program's connection, whose ids all share the connection's resource base. Qt's own word can be
// wrong: it takes a copy refused for a stale time as made.
bool ThisProgramHolds(std::string_view selection) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return false;
    xcb_connection_t* connection = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, Atom(connection, selection)), nullptr),
        &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE &&
           (owner->owner & ~setup->resource_id_mask) == setup->resource_id_base;
}

// The event filter on each entry: the events whose default handling reads the clipboard go on
// only where its holder answers.
class ClipboardReadGuard final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                    return !ClipboardHolderAnswers(QClipboard::Clipboard);
                }
                break;
            // The menu asks whether there is text to paste before it opens.
            case QEvent::ContextMenu:
                return !ClipboardHolderAnswers(QClipboard::Clipboard);
            case QEvent::MouseButtonRelease:
                if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
                    return !ClipboardHolderAnswers(QClipboard::Selection);
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Whether the clipboard holds what was just put on it. On X11 a copy makes this program the
// clipboard's holder whoever held it before, and the X server says whether it is; elsewhere the
// clipboard is read back, which asks no other program once the copy took.
bool Took(const QString& text) {
    const QClipboard* clipboard = QApplication::clipboard();
    if (OnX11()) return ThisProgramHolds("CLIPBOARD");
    const QMimeData* data = clipboard->mimeData();
    return data != nullptr && data->text() == text;
}

}  // namespace

// Qt writes the platform's line break itself where a system wants "\r\n".
bool PutTextOnClipboard(const QString& text) {
    QApplication::clipboard()->setText(text);
    return Took(text);
}

bool PutPictureOnClipboard(const QImage& picture, const QString& text) {
    auto data = std::make_unique<QMimeData>();
    if (!picture.isNull()) data->setImageData(picture);
    data->setText(text);
    QApplication::clipboard()->setMimeData(data.release());
    return Took(text);
}

bool ClipboardHolderAnswers(QClipboard::Mode mode, std::chrono::milliseconds bound) {
    if (!OnX11()) return true;
    // Qt answers its own selection without asking the X server.
    const std::string_view selection = mode == QClipboard::Selection ? "PRIMARY" : "CLIPBOARD";
    return ThisProgramHolds(selection) || SelectionHolderAnswers(selection, bound);
}

void GuardClipboardReads(QWidget& window) {
    if (!OnX11()) return;
    auto* guard = new ClipboardReadGuard(&window);
    for (QLineEdit* entry : window.findChildren<QLineEdit*>()) entry->installEventFilter(guard);
}

void LetClipboardGoUnlessManagerAnswers(std::chrono::milliseconds bound) {
    if (!OnX11() || (!ThisProgramHolds("CLIPBOARD") && !ThisProgramHolds("PRIMARY"))) return;
    if (SelectionHolderAnswers("CLIPBOARD_MANAGER", bound)) return;
    // Qt hands over whenever it holds either, though a manager keeps only the clipboard.
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->clear(QClipboard::Selection);
}

}  // namespace halvane
