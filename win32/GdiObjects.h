#pragma once

#include <windows.h>

namespace halvane {

// Owns a pen, brush, font or bitmap and deletes it on every path out.
class UniqueGdiObject {
public:
    UniqueGdiObject() = default;
    explicit UniqueGdiObject(HGDIOBJ object) : object(object) {}
    UniqueGdiObject(UniqueGdiObject&& other) noexcept : object(other.object) {
        other.object = nullptr;
    }
    UniqueGdiObject& operator=(UniqueGdiObject&& other) noexcept {
        if (this != &other) {
            Reset(other.object);
            other.object = nullptr;
        }
        return *this;
    }
    UniqueGdiObject(const UniqueGdiObject&) = delete;
    UniqueGdiObject& operator=(const UniqueGdiObject&) = delete;
    ~UniqueGdiObject() { Reset(); }

    [[nodiscard]] HGDIOBJ Get() const { return object; }
    [[nodiscard]] HFONT Font() const { return static_cast<HFONT>(object); }
    void Reset(HGDIOBJ other = nullptr) {
        if (object != nullptr) DeleteObject(object);
        object = other;
    }

private:
    HGDIOBJ object = nullptr;
};

// Selects an object into a device context for one scope and puts the old one back, so that the
// object can be deleted afterwards.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc(dc), previous(SelectObject(dc, object)) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() { SelectObject(dc, previous); }

private:
    HDC dc;
    HGDIOBJ previous;
};

}  // namespace halvane
