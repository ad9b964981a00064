#include "AccessibleControl.h"

#include <atomic>
#include <unordered_map>

#include <commctrl.h>
#include <oleacc.h>

#include "Utf16.h"

namespace halvane {
namespace {

// Set only while a control's own question is being answered, on the window's thread.
thread_local AccessibleFacts* pendingRequest = nullptr;

[[nodiscard]] BSTR ToBstr(const std::string& text) {
    const std::wstring wide = Utf16(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

[[nodiscard]] bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's object for the control, with the facts its parent gives put over it. Every
// question the facts do not answer goes to the system's object unchanged.
class AnnotatedAccessible final : public IAccessible {
public:
    AnnotatedAccessible(HWND control, IAccessible* system) : control(control), system(system) {}

    AnnotatedAccessible(const AnnotatedAccessible&) = delete;
    AnnotatedAccessible& operator=(const AnnotatedAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: screen readers call IAccessible directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count != nullptr) *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible: what the facts answer.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        AccessibleFacts facts;
        if (IsSelf(child) && Facts(facts) && !facts.name.empty()) return Answer(facts.name, name);
        return system->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        AccessibleFacts facts;
        if (IsSelf(child) && Facts(facts) && !facts.description.empty()) {
            return Answer(facts.description, description);
        }
        return system->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        AccessibleFacts facts;
        if (role != nullptr && IsSelf(child) && Facts(facts) && facts.ownRole) {
            VariantInit(role);
            role->vt = VT_I4;
            role->lVal = ToMsaaRole(facts.role);
            return S_OK;
        }
        return system->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (IsSelf(child) && IsLink()) return Answer(Translate(kLinkActionName), action);
        return system->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (IsSelf(child) && IsLink()) {
            // Posted: the screen reader's call returns at once, and the page opens from the
            // window's own message loop as after a click.
            PostMessageW(GetParent(control), WM_COMMAND,
                         MAKEWPARAM(GetDlgCtrlID(control), STN_CLICKED),
                         reinterpret_cast<LPARAM>(control));
            return S_OK;
        }
        return system->accDoDefaultAction(child);
    }

    // IAccessible: the system's answers.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return system->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return system->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return system->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return system->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return system->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return system->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return system->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return system->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return system->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return system->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return system->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return system->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return system->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return system->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return system->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return system->put_accValue(child, value);
    }

private:
    ~AnnotatedAccessible() { system->Release(); }

    // Asked anew each time, so that a kept object hears the current unit; nothing once the window
    // is gone.
    bool Facts(AccessibleFacts& facts) const {
        if (!IsWindow(control)) return false;
        const bool child = (GetWindowLongPtrW(control, GWL_STYLE) & WS_CHILD) != 0;
        pendingRequest = &facts;
        const bool answered =
            SendMessageW(child ? GetParent(control) : control, kGetAccessibleFacts,
                         reinterpret_cast<WPARAM>(control), 0) != 0;
        pendingRequest = nullptr;
        return answered;
    }
    bool IsLink() const {
        AccessibleFacts facts;
        return Facts(facts) && facts.ownRole && facts.role == AccessibleRole::Link;
    }
    static HRESULT Answer(const std::string& text, BSTR* out) {
        if (out == nullptr) return E_POINTER;
        *out = ToBstr(text);
        return *out != nullptr ? S_OK : E_OUTOFMEMORY;
    }

    HWND control;
    IAccessible* system;
    std::atomic<ULONG> references{1};
};

// The window procedure each accessible control had before, and the object it answers for. Kept
// in the process rather than in window properties: under Wine every property lookup is a trip to
// the server, and the subclassing of the common controls does several per message. Touched only on
// the windows' thread.
struct Subclass {
    WNDPROC original = nullptr;
    LONG object = OBJID_CLIENT;
};

std::unordered_map<HWND, Subclass>& Subclasses() {
    static std::unordered_map<HWND, Subclass> subclasses;
    return subclasses;
}

LRESULT CALLBACK AccessibleProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = Subclasses().find(control);
    if (found == Subclasses().end()) return DefWindowProcW(control, message, wParam, lParam);
    const Subclass subclass = found->second;
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == subclass.object) {
        IAccessible* system = nullptr;
        if (SUCCEEDED(CreateStdAccessibleObject(control, subclass.object, __uuidof(IAccessible),
                                                reinterpret_cast<void**>(&system)))) {
            auto* annotated = new AnnotatedAccessible(control, system);
            const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, annotated);
            annotated->Release();
            return result;
        }
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclass.original));
        Subclasses().erase(control);
    }
    return CallWindowProcW(subclass.original, control, message, wParam, lParam);
}

}  // namespace

AccessibleFacts* PendingFactsRequest() { return pendingRequest; }

long ToMsaaRole(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Frame:
            return ROLE_SYSTEM_WINDOW;
        case AccessibleRole::Grouping:
            return ROLE_SYSTEM_GROUPING;
        case AccessibleRole::StaticText:
            break;
        case AccessibleRole::Link:
            return ROLE_SYSTEM_LINK;
        case AccessibleRole::Text:
            return ROLE_SYSTEM_TEXT;
        case AccessibleRole::RadioButton:
            return ROLE_SYSTEM_RADIOBUTTON;
        case AccessibleRole::PushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
        case AccessibleRole::Chart:
            return ROLE_SYSTEM_CHART;
    }
    return ROLE_SYSTEM_STATICTEXT;
}

void MakeAccessible(HWND control, LONG object) {
    if (control == nullptr || Subclasses().contains(control)) return;
    // The W setter keeps the control a Unicode window; the A one would turn its messages' texts
    // into the ANSI code page and lose every letter outside it.
    const auto original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AccessibleProc)));
    if (original != nullptr) Subclasses()[control] = {original, object};
}

}  // namespace halvane
