// Built for Linux, not Windows: reads back with libpng the PNG files the Win32 tests wrote with
// the window's encoder (ChartPngTest), from the folder HALVANE_PNG_READBACK_FOLDER names.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "PngCases.h"

namespace halvane {
namespace {

// Filled in by Decode: rgb holds three bytes a pixel, row after row with no padding. A failure
// after the header was read leaves the size set, so ok decides.
struct Decoded {
    bool ok = false;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// A file that cannot be opened gives an empty string, which Decode rejects and the chart test's
// header check catches.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Decoded Decode(const std::string& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return {};
    // Set between the two libpng calls: the first fills in the file's own format, and both the
    // buffer size and the conversion follow this one. A 2 by 2 picture then takes 12 bytes.
    image.format = PNG_FORMAT_RGB;
    Decoded decoded;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    decoded.ok = png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return decoded;
}

std::filesystem::path Folder() {
    const char* folder = std::getenv("HALVANE_PNG_READBACK_FOLDER");
    return folder != nullptr ? folder : "";
}

// A failed ASSERT here leaves only this function, so a loop over cases goes on to its next
// picture.
void ExpectReadsBackAs(const std::string& name, int width, int height,
                       const std::vector<std::uint8_t>& rgb) {
    const std::filesystem::path path = Folder() / (name + ".png");
    ASSERT_TRUE(std::filesystem::exists(path)) << path << ": run the Win32 tests first";
    const Decoded decoded = Decode(ReadFile(path));
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.width, width);
    EXPECT_EQ(decoded.height, height);
    EXPECT_TRUE(decoded.rgb == rgb);
}

TEST(PngReadBackTest, EveryPictureReadsBackAsItsPixels) {
    for (const testing::PngCase& c : testing::PngCases()) {
        SCOPED_TRACE(c.name);
        ExpectReadsBackAs(c.name, c.width, c.height, c.rgb);
    }
}

TEST(PngReadBackTest, TheChartReadsBackAsThePixelsPainted) {
    // The file is a text line with width and height, then raw pixel bytes: "2 1", a newline and 6
    // bytes. Only the first newline ends the header; later ones are pixel data.
    const std::string painted = ReadFile(Folder() / (std::string(testing::kChartPngName) + ".rgb"));
    std::istringstream header(painted.substr(0, painted.find('\n')));
    int width = 0;
    int height = 0;
    ASSERT_TRUE(header >> width >> height) << "no painted pixels: run the Win32 tests first";
    const std::string pixels = painted.substr(painted.find('\n') + 1);
    // The cast comes first so that the whole product is computed in size_t, not int.
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width) * height * 3);
    ExpectReadsBackAs(testing::kChartPngName, width, height,
                      std::vector<std::uint8_t>(pixels.begin(), pixels.end()));
}

}  // namespace
}  // namespace halvane
