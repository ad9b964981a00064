#include "PngImage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <vector>

namespace halvane {
namespace {

// ---- checksums

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

// CRC-32 as PNG's chunks carry it, over the chunk's type and data.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        c = kCrcTable[(c ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

// Adler-32 as the zlib stream ends with it, over the uncompressed bytes.
std::uint32_t Adler32(const std::vector<std::uint8_t>& bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    // 5552 bytes is the most that can be summed before b could pass 2^32.
    for (std::size_t start = 0; start < bytes.size(); start += 5552) {
        const std::size_t end = std::min(bytes.size(), start + 5552);
        for (std::size_t i = start; i < end; ++i) {
            a += bytes[i];
            b += a;
        }
        a %= kModulus;
        b %= kModulus;
    }
    return (b << 16) | a;
}

void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed.append(data);
    png.append(typed);
    AppendBigEndian(png, Crc32(typed));
}

// ---- deflate with the fixed Huffman codes (RFC 1951, 3.2.6)

// Bits are packed from each byte's least significant bit up; Huffman codes go in from their
// most significant bit, everything else from its least.
class BitWriter {
public:
    void Bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
    }
    void Code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
    }
    std::string Finish() {
        if (used > 0) out.push_back(static_cast<char>(current));
        current = 0;
        used = 0;
        return std::move(out);
    }

private:
    void Bit(std::uint32_t bit) {
        current |= bit << used;
        if (++used == 8) {
            out.push_back(static_cast<char>(current));
            current = 0;
            used = 0;
        }
    }
    std::string out;
    std::uint32_t current = 0;
    int used = 0;
};

// A literal byte or a length's code (256 ends the block) in the fixed literal/length code.
void LiteralOrLength(BitWriter& bits, int symbol) {
    if (symbol < 144) {
        bits.Code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        bits.Code(0x190 + (symbol - 144), 9);
    } else if (symbol < 280) {
        bits.Code(symbol - 256, 7);
    } else {
        bits.Code(0xC0 + (symbol - 280), 8);
    }
}

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                          15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,    2,    3,    4,    5,    7,     9,     13,
                                            17,   25,   33,   49,   65,   97,    129,   193,
                                            257,  385,  513,  769,  1025, 1537,  2049,  3073,
                                            4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The last table entry whose base is at most `value`.
template <std::size_t N>
int CodeFor(const std::array<int, N>& bases, int value) {
    return static_cast<int>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) -
           1;
}

void Match(BitWriter& bits, int length, int distance) {
    const int lengthCode = CodeFor(kLengthBase, length);
    LiteralOrLength(bits, 257 + lengthCode);
    bits.Bits(static_cast<std::uint32_t>(length - kLengthBase[lengthCode]),
              kLengthExtra[lengthCode]);
    const int distanceCode = CodeFor(kDistanceBase, distance);
    bits.Code(static_cast<std::uint32_t>(distanceCode), 5);
    bits.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[distanceCode]),
              kDistanceExtra[distanceCode]);
}

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr std::size_t kWindow = 32768;
constexpr int kHashBits = 15;

std::uint32_t HashAt(const std::vector<std::uint8_t>& data, std::size_t at) {
    const std::uint32_t three = data[at] | (data[at + 1] << 8) | (data[at + 2] << 16);
    return (three * 2654435761u) >> (32 - kHashBits);
}

// One final block of fixed codes. At each byte the longest of three earlier places is taken: the
// previous pixel and the row above (a chart's flat areas and its vertical gradient), and the last
// place the same three bytes were seen.
std::string Deflate(const std::vector<std::uint8_t>& data, std::size_t pixelBytes,
                    std::size_t rowBytes) {
    BitWriter bits;
    bits.Bits(1, 1);  // the final block
    bits.Bits(1, 2);  // fixed Huffman codes
    std::vector<std::size_t> lastSeen(std::size_t{1} << kHashBits,
                                      std::numeric_limits<std::size_t>::max());
    const std::size_t size = data.size();
    const auto remember = [&](std::size_t at) {
        if (at + kMinMatch <= size) lastSeen[HashAt(data, at)] = at;
    };
    std::size_t at = 0;
    while (at < size) {
        int bestLength = 0;
        std::size_t bestDistance = 0;
        const std::size_t most = std::min<std::size_t>(kMaxMatch, size - at);
        std::array<std::size_t, 3> candidates{pixelBytes, rowBytes, 0};
        if (at + kMinMatch <= size) {
            const std::size_t seen = lastSeen[HashAt(data, at)];
            if (seen < at) candidates[2] = at - seen;
        }
        for (const std::size_t distance : candidates) {
            if (distance == 0 || distance > at || distance > kWindow) continue;
            std::size_t length = 0;
            while (length < most && data[at + length] == data[at + length - distance]) ++length;
            if (static_cast<int>(length) > bestLength) {
                bestLength = static_cast<int>(length);
                bestDistance = distance;
            }
        }
        if (bestLength >= kMinMatch) {
            Match(bits, bestLength, static_cast<int>(bestDistance));
            for (int i = 0; i < bestLength; ++i) remember(at + i);
            at += static_cast<std::size_t>(bestLength);
        } else {
            LiteralOrLength(bits, data[at]);
            remember(at);
            ++at;
        }
    }
    LiteralOrLength(bits, 256);
    return bits.Finish();
}

}  // namespace

std::string EncodePng(int width, int height, PngPixels layout,
                      std::span<const std::uint8_t> pixels) {
    const auto pixelBytes = static_cast<std::size_t>(layout);
    if (width <= 0 || height <= 0) return {};
    // A 32-bit size_t holds no row of 2^31 pixels.
    if (static_cast<std::size_t>(width) > std::numeric_limits<std::size_t>::max() / 4 - 1) return {};
    const std::size_t rowPixels = static_cast<std::size_t>(width) * pixelBytes;
    if (pixels.size() / rowPixels != static_cast<std::size_t>(height) ||
        pixels.size() % rowPixels != 0) {
        return {};
    }

    // Each row after its filter byte, 0: no filter. The matches do what Sub and Up would.
    std::vector<std::uint8_t> rows;
    rows.reserve((rowPixels + 1) * static_cast<std::size_t>(height));
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        rows.push_back(0);
        const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(row * rowPixels);
        rows.insert(rows.end(), start, start + static_cast<std::ptrdiff_t>(rowPixels));
    }

    // zlib: deflate, a 32 KiB window, no dictionary; 0x7801 is a multiple of 31 as it must be.
    std::string zlib{"\x78\x01", 2};
    zlib.append(Deflate(rows, pixelBytes, rowPixels + 1));
    AppendBigEndian(zlib, Adler32(rows));

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    header.push_back(8);                                        // bits a channel
    header.push_back(layout == PngPixels::Rgba ? 6 : 2);        // colour type: RGBA or RGB
    header.append(std::string(3, '\0'));  // deflate, adaptive filters, no interlace

    std::string png{"\x89PNG\r\n\x1a\n", 8};
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", zlib);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace halvane
