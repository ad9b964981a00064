#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>

#include "ChartScene.h"
#include "ChartSvg.h"
#include "PersonChartScene.h"

// The SVG read by other programs: a parser and a renderer. Built where those programs run.

namespace halvane {
namespace {

constexpr SvgFont kFont{"Arial", 11, 10};

using testing::PersonChartScene;

std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("halvane-svg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + name);
}

bool Has(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A tool the test needs: scripts/deps.sh installs it, so CI always has it; a developer's machine
// without it skips.
#define REQUIRE_TOOL(tool)                                                           \
    do {                                                                             \
        if (!Has(tool)) {                                                            \
            if (std::getenv("CI") != nullptr) FAIL() << tool << " is missing";       \
            GTEST_SKIP() << tool << " is missing: scripts/deps.sh core installs it"; \
        }                                                                            \
    } while (false)

void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary);
    file << content;
}

TEST(ChartSvg, WholeChartIsWellFormed) {
    REQUIRE_TOOL("xmllint");
    const std::filesystem::path svg = TempFile("wellformed.svg");
    ChartScene scene = PersonChartScene(70, 175);
    // A label with every character that needs escaping, and text that is not UTF-8.
    scene.items.push_back(TextItem{{1, 1}, "<&>\"'\x01\xFF ü", FontRole::Legend, {}});
    WriteFile(svg, ChartSvg(scene, kFont));
    const std::string command = "xmllint --noout '" + svg.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::filesystem::remove(svg);
}

struct Image {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgb;
    [[nodiscard]] Rgb At(double x, double y) const {
        const auto column = static_cast<std::size_t>(x);
        const auto row = static_cast<std::size_t>(y);
        const std::size_t at = (row * width + column) * 3;
        return {rgb[at], rgb[at + 1], rgb[at + 2]};
    }
};

Image ReadPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Image read;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return read;
    image.format = PNG_FORMAT_RGB;
    read.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, read.rgb.data(), 0, nullptr)) return {};
    read.width = image.width;
    read.height = image.height;
    return read;
}

::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance) {
    const auto off = [&](std::uint8_t a, std::uint8_t e) {
        return std::abs(int{a} - int{e}) > tolerance;
    };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure()
               << "rgb(" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
               << "), expected rgb(" << int{expected.r} << ", " << int{expected.g} << ", "
               << int{expected.b} << ")";
    }
    return ::testing::AssertionSuccess();
}

double ColumnX(const ChartScene& scene, double position) {
    return scene.plot.x + (position - scene.xMin) / (scene.xMax - scene.xMin) * scene.plot.width;
}

double ValueY(const ChartScene& scene, double value) {
    return scene.plot.y + scene.plot.height -
           (value - scene.axisMin) / (scene.axisMax - scene.axisMin) * scene.plot.height;
}

// A renderer of its own draws the SVG, and the picture has the scene's colours where the scene
// puts them: each class's band, the marker, the gradient, and the frame on the pixels a window's
// one-pixel pen covers.
TEST(ChartSvg, RenderedHasTheScenesColoursAtKnownPoints) {
    REQUIRE_TOOL("rsvg-convert");
    BmiChart chart;
    FillChart(chart, testing::PersonChartArguments(70, 175), '.');
    const ChartScene scene = BuildChartScene(chart, 390, 233, testing::FixedWidthMeasure{});
    const std::filesystem::path svg = TempFile("render.svg");
    const std::filesystem::path png = TempFile("render.png");
    WriteFile(svg, ChartSvg(scene, kFont));
    const std::string command = "rsvg-convert -o '" + png.string() + "' '" + svg.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Image image = ReadPng(png);
    std::filesystem::remove(svg);
    std::filesystem::remove(png);
    ASSERT_EQ(image.width, 390u);
    ASSERT_EQ(image.height, 233u);

    // Column 8 is 163 cm, away from the marker at column 20 and clear of the legend.
    constexpr std::size_t kColumn = 8;
    const auto limit = [&](SeriesId id) { return chart.Series(id)->Points()[kColumn].y; };
    const double under = limit(SeriesId::Underweight);
    const double normal = limit(SeriesId::Normal);
    const double over = limit(SeriesId::Overweight);
    const double x = ColumnX(scene, kColumn) + 0.5;
    struct Sample {
        const char* name;
        double value;
        SeriesId band;
    };
    // The median line runs through the middle of the normal band: its sample sits above it.
    const Sample samples[] = {
        {"obese", over + 3, SeriesId::Obese},
        {"overweight", (normal + over) / 2, SeriesId::Overweight},
        {"normal", normal - (normal - under) / 4, SeriesId::Normal},
        {"underweight", under - 3, SeriesId::Underweight},
    };
    for (const auto& [name, value, band] : samples) {
        ASSERT_GT(ValueY(scene, value), scene.plot.y + 2) << name;
        ASSERT_LT(ValueY(scene, value), scene.plot.y + scene.plot.height - 2) << name;
        EXPECT_TRUE(Near(image.At(x, ValueY(scene, value)), ToRgb(PointColourOf(band)), 0)) << name;
    }

    ASSERT_NE(scene.marker, kNoMarker);
    const auto& marker = std::get<FilledEllipse>(scene.items[scene.marker]);
    EXPECT_TRUE(Near(image.At(marker.bounds.x + marker.bounds.width / 2,
                              marker.bounds.y + marker.bounds.height / 2),
                     marker.fill, 0))
        << "marker";

    // The top left corner, above the title, where only the gradient is; smoothly blended.
    const auto& gradient = std::get<VerticalGradient>(scene.items.front());
    EXPECT_TRUE(Near(image.At(1, 1), gradient.top, 4)) << "gradient";

    // The frame's top edge, on the pixel row the window's pen covers, and the row above it clear.
    const double frameX = scene.plot.x + scene.plot.width / 3;
    EXPECT_TRUE(Near(image.At(frameX, scene.plot.y), {0, 0, 0}, 0)) << "frame";
    EXPECT_FALSE(Near(image.At(frameX, scene.plot.y - 1), {0, 0, 0}, 40)) << "above the frame";
}

}  // namespace
}  // namespace halvane
