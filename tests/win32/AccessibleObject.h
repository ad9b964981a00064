/*
 * Fetches a window's IAccessible through oleacc and reads it as plain values for the tests. The
 * constructor takes one reference, which the destructor gives back, so an instance must end before
 * its thread calls CoUninitialize. Nothing is cached: each getter asks the object again, so one
 * kept instance reports later changes.
 */
#pragma once

#include <string>

#include <windows.h>
#include <oleacc.h>

namespace halvane::testing {

// One control's accessible object, released when done.
class Accessible {
public:
    Accessible(HWND window, LONG object) {
        const HRESULT got =
            AccessibleObjectFromWindow(window, static_cast<DWORD>(object), __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&accessible));
        // mingw's IID_IAccessible is not the interface's id under Wine's oleacc: __uuidof is.
        if (FAILED(got)) accessible = nullptr;
    }
    ~Accessible() {
        if (accessible != nullptr) accessible->Release();
    }
    // A copy would share the pointer without an AddRef, and the two destructors would release one
    // reference twice.
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    [[nodiscard]] bool Exists() const { return accessible != nullptr; }
    [[nodiscard]] std::string Name() const { return Text(&IAccessible::get_accName); }
    [[nodiscard]] std::string Description() const { return Text(&IAccessible::get_accDescription); }
    [[nodiscard]] std::string DefaultAction() const {
        return Text(&IAccessible::get_accDefaultAction);
    }
    [[nodiscard]] long Role() const {
        VARIANT role;
        VariantInit(&role);
        // MSAA may also give a role as a string, so the union is read as a number only after the
        // VT_I4 check.
        if (accessible == nullptr || accessible->get_accRole(Self(), &role) != S_OK ||
            role.vt != VT_I4) {
            return -1;
        }
        return role.lVal;
    }
    [[nodiscard]] HRESULT DoDefaultAction() const {
        return accessible == nullptr ? E_FAIL : accessible->accDoDefaultAction(Self());
    }

private:
    // CHILDID_SELF in a VT_I4 asks about the object itself, not one of its children.
    static VARIANT Self() {
        VARIANT self;
        VariantInit(&self);
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return self;
    }
    [[nodiscard]] std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT,
                                                                                 BSTR*)) const {
        if (accessible == nullptr) return "(no accessible object)";
        BSTR text = nullptr;
        // S_FALSE is a success code meaning no value, hence the comparison with S_OK rather than
        // SUCCEEDED.
        if ((accessible->*get)(Self(), &text) != S_OK || text == nullptr) return "(none)";
        char buffer[1024] = {};
        WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer, nullptr, nullptr);
        SysFreeString(text);
        return buffer;
    }

    IAccessible* accessible = nullptr;
};

}  // namespace halvane::testing
