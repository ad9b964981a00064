/*
 * Looks texts up in a gettext catalogue held in memory, reading it in place. The constructor
 * settles the byte order and accepts the header only if both string tables fit; Find then searches
 * the sorted originals and takes the translation at the same index. Table and string reads go
 * through StringAt and Word, which check against the size. The views returned point into the
 * caller's bytes, so those must outlive the catalogue and its results.
 */
#include "MoCatalogue.h"

#include <string>

namespace halvane {
namespace {

constexpr std::uint32_t kMagic = 0x950412DE;
constexpr std::uint32_t kHeaderBytes = 28;
constexpr std::uint32_t kEntryBytes = 8;  // a string's length and offset

}  // namespace

MoCatalogue::MoCatalogue(std::span<const unsigned char> mo) : bytes(mo) {
    if (bytes.size() < kHeaderBytes) return;
    const std::uint32_t littleMagic =
        static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
        static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    // The magic number shows the byte order: DE 12 04 95 is little-endian, 95 04 12 DE big-endian.
    // bigEndian is set before the second test because Word reads by it.
    if (littleMagic != kMagic) {
        bigEndian = true;
        if (Word(0) != kMagic) {
            bytes = {};
            return;
        }
    }
    // Held in 64 bits so that the table sums below cannot wrap, whatever 32-bit values the header
    // gives.
    const std::uint64_t entries = Word(8).value_or(0);
    const std::uint64_t originalsAt = Word(12).value_or(0);
    const std::uint64_t translationsAt = Word(16).value_or(0);
    // Both tables must lie wholly inside the bytes; then every entry can be read without a check.
    if (originalsAt + entries * kEntryBytes > bytes.size() ||
        translationsAt + entries * kEntryBytes > bytes.size()) {
        bytes = {};
        return;
    }
    count = static_cast<std::uint32_t>(entries);
    originals = static_cast<std::uint32_t>(originalsAt);
    translations = static_cast<std::uint32_t>(translationsAt);
    // A catalogue without entries is still valid, though its count is 0 just as after a refusal;
    // this flag tells the two apart.
    validEmpty = entries == 0;
}

std::optional<std::uint32_t> MoCatalogue::Word(std::uint64_t offset) const {
    if (offset + 4 > bytes.size()) return std::nullopt;
    const auto byte = [&](std::uint64_t i) {
        return static_cast<std::uint32_t>(bytes[offset + i]);
    };
    if (bigEndian) return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::optional<std::string_view> MoCatalogue::StringAt(std::uint32_t table,
                                                      std::uint32_t index) const {
    const std::uint64_t entry = table + static_cast<std::uint64_t>(index) * kEntryBytes;
    const std::optional<std::uint32_t> length = Word(entry);
    const std::optional<std::uint32_t> offset = Word(entry + 4);
    if (!length || !offset) return std::nullopt;
    if (static_cast<std::uint64_t>(*offset) + *length > bytes.size()) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + *offset, *length);
}

std::optional<std::string_view> MoCatalogue::Find(std::string_view original) const {
    // msgfmt sorts the originals as strcmp does, by unsigned bytes, as string_view compares.
    std::uint32_t low = 0;
    // The range still to search is [low, high): of three entries, index 1 is tried first, then 0
    // or 2.
    std::uint32_t high = count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::optional<std::string_view> candidate = StringAt(originals, middle);
        if (!candidate) return std::nullopt;
        const int order = candidate->compare(original);
        if (order == 0) return StringAt(translations, middle);
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> MoCatalogue::Find(std::string_view context,
                                                  std::string_view original) const {
    std::string key(context);
    key += '\x04';
    key += original;
    // The key may go when this returns, since the result views the catalogue's bytes and not the
    // key.
    return Find(key);
}

}  // namespace halvane
