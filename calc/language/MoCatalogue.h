#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace halvane {

// A compiled gettext catalogue (the .mo format msgfmt writes), read in place: a text is found by
// binary search over the catalogue's sorted originals, without copying anything. A catalogue that
// is cut short, has the wrong magic number or points outside itself finds nothing rather than
// reading past its end.
//   a German catalogue: Find("Sex:") -> "Geschlecht:";   Find("Not in it") -> nullopt
//   16 bytes of zeros: Valid() -> false, Find(anything) -> nullopt
class MoCatalogue {
public:
    MoCatalogue() = default;
    explicit MoCatalogue(std::span<const unsigned char> bytes);

    [[nodiscard]] bool Valid() const { return count > 0 || validEmpty; }
    [[nodiscard]] std::optional<std::string_view> Find(std::string_view original) const;
    // A text with a context, stored as context, EOT, original.
    [[nodiscard]] std::optional<std::string_view> Find(std::string_view context,
                                                       std::string_view original) const;

private:
    [[nodiscard]] std::optional<std::uint32_t> Word(std::uint64_t offset) const;
    // The index'th string of the table at `table`, or nullopt where it lies outside the bytes.
    [[nodiscard]] std::optional<std::string_view> StringAt(std::uint32_t table,
                                                           std::uint32_t index) const;

    std::span<const unsigned char> bytes;
    bool bigEndian = false;
    bool validEmpty = false;
    std::uint32_t count = 0;
    std::uint32_t originals = 0;
    std::uint32_t translations = 0;
};

}  // namespace halvane
