// A program that holds X11 selections for the clipboard tests, as another program would:
//   ClipboardHolder stuck SELECTION...   takes each selection and never answers a request
//   ClipboardHolder text TEXT            holds CLIPBOARD and PRIMARY and answers with TEXT
//   ClipboardHolder manager              a clipboard manager that answers: on SAVE_TARGETS it
//                                        reads CLIPBOARD's text, prints it and says it is saved
// It prints "ready" once it holds what it was asked to, and runs until it is killed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Owns X selections through one connection and one window, which every helper here uses, so main
// connects before it calls any of them. main claims the selections its mode names and announces
// itself, then sleeps or answers requests in a loop. Each request read there ends in one Notify.
// In manager mode ReadText waits on the same event queue from inside that loop.
xcb_connection_t* connection = nullptr;

// Waits for the server's reply. The 0 has the server create a name it does not know yet, and a
// failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(std::string_view name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void Hold(xcb_window_t window, xcb_atom_t selection) {
    xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
}

// Copies the request's fields so that the requestor can match the answer to its question. A
// `property` of XCB_ATOM_NONE tells it that the conversion was refused.
void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(connection);
}

// Reads `selection` as UTF-8 text into a property of `window`, waiting for its holder.
std::string ReadText(xcb_window_t window, xcb_atom_t selection) {
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    const xcb_atom_t property = Atom("HOLDER_TEXT");
    xcb_convert_selection(connection, window, selection, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    // A notify sent by another client has the top bit set in its type: 159 & 0x7F is 31,
    // XCB_SELECTION_NOTIFY. Other events are dropped, and a broken connection ends the wait with
    // null.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool notified = (event->response_type & 0x7F) == XCB_SELECTION_NOTIFY;
        std::free(event);
        if (notified) break;
    }
    // The 1 deletes the property once it is read whole, so a later refused conversion finds no old
    // text and gives an empty string. The length counts 4-byte units: 1 << 20 allows 4 MiB.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 1, window, property, XCB_ATOM_ANY, 0, 1 << 20),
        nullptr);
    std::string text;
    if (reply != nullptr) {
        text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string_view mode = argv[1];
    connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error has to be asked for.
    if (xcb_connection_has_error(connection) != 0) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Selections belong to a window, so one is needed, but it is never mapped and shows nothing.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t clipboard = Atom("CLIPBOARD");
    const xcb_atom_t primary = XCB_ATOM_PRIMARY;
    if (mode == "stuck") {
        for (int i = 2; i < argc; ++i) Hold(window, Atom(argv[i]));
    } else if (mode == "text") {
        Hold(window, clipboard);
        Hold(window, primary);
    } else if (mode == "manager") {
        Hold(window, Atom("CLIPBOARD_MANAGER"));
    } else {
        return 2;
    }
    // Both flushes matter: the claims go out before the line that a waiting test reads, and a
    // piped stdout would otherwise keep that line in its buffer.
    xcb_flush(connection);
    std::printf("ready\n");
    std::fflush(stdout);
    if (mode == "stuck") {
        // Holds the selections and reads nothing: every request waits for ever.
        for (;;) pause();
    }
    const xcb_atom_t targets = Atom("TARGETS");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    const xcb_atom_t saveTargets = Atom("SAVE_TARGETS");
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7F) == XCB_SELECTION_REQUEST) {
            const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            // Stays XCB_ATOM_NONE, a refusal, for any target the mode does not serve.
            xcb_atom_t answer = XCB_ATOM_NONE;
            if (mode == "text" && request.target == targets) {
                const xcb_atom_t offered[] = {targets, utf8};
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                    request.property, XCB_ATOM_ATOM, 32, 2, offered);
                answer = request.property;
            } else if (mode == "text" && request.target == utf8) {
                const std::string_view text = argv[2];
                // Written before Notify, because the requestor reads the property once notified.
                // The size counts bytes without a terminator: 2 for "81".
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                    request.property, utf8, 8, static_cast<uint32_t>(text.size()),
                                    text.data());
                answer = request.property;
            } else if (mode == "manager" && request.target == saveTargets) {
                // Read before the answer goes out, while the program asking still waits and can
                // supply its text.
                std::printf("saved: %s\n", ReadText(window, clipboard).c_str());
                std::fflush(stdout);
                // This request may name no property; the target then stands in, since
                // XCB_ATOM_NONE would mean refusal.
                answer = request.property == XCB_ATOM_NONE ? saveTargets : request.property;
            }
            Notify(request, answer);
        }
        std::free(event);
    }
    return 0;
}
