#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "ChartCompose.h"
#include "ChartScene.h"
#include "FixedWidthMeasure.h"
#include "SceneChange.h"

namespace halvane {
namespace {

std::string Text(const PixelRect& area) {
    return std::to_string(area.left) + "," + std::to_string(area.top) + "," +
           std::to_string(area.right) + "," + std::to_string(area.bottom);
}

// A window as the composition sees it: what it was asked to do, in order, and the latest backdrop
// it keeps; `room` is how many it says it keeps.
class RecordingCanvas : public ChartCanvas {
public:
    RecordingCanvas(const ChartScene& scene, std::optional<std::vector<SceneItem>> kept,
                    std::size_t room = 2)
        : scene(scene), kept(std::move(kept)), room(room) {}

    bool HasBackdropOf(const ChartScene& shown) override {
        return kept && IsBackdropOf(*kept, shown);
    }
    std::size_t BackdropRoom() const override { return room; }
    void MakeBackdrop(const std::vector<SceneItem>& backdrop) override {
        steps.push_back("make of " + std::to_string(backdrop.size()) + " items");
        kept = backdrop;
    }
    void CopyBackdrop(const PixelRect& area) override { steps.push_back("copy " + Text(area)); }
    void Clip(const PixelRect& area) override { steps.push_back("clip " + Text(area)); }
    void PaintItem(const SceneItem& item) override {
        steps.push_back("paint " + std::to_string(&item - scene.items.data()));
    }

    std::vector<std::string> steps;

private:
    const ChartScene& scene;
    std::optional<std::vector<SceneItem>> kept;
    std::size_t room;
};

const Rgb kInk{0, 0, 0};

// A chart of 40 x 30 pixels small enough to know every item's bounds (ItemBounds widens shapes by
// 2 pixels, and a text by half its 12 pixel height across):
//   0 the gradient        1 a band             2 the marker: bounds 8,10 to 18,20
//   3 the plot's frame, drawn over the marker
//   4 a label at the bottom right, away from the marker wherever the rows put it
ChartScene SmallScene(double markerX = 10, double bandTop = 10) {
    ChartScene scene;
    scene.width = 40;
    scene.height = 30;
    scene.items = {
        VerticalGradient{{0, 0, 40, 30}, kInk, kInk},
        FilledRect{{0, bandTop, 40, 20}, Rgb{0, 128, 0}},
        FilledEllipse{{markerX, 12, 6, 6}, Rgb{255, 0, 0}, kInk},
        FrameRect{{4, 4, 32, 22}, kInk},
        TextItem{{30, 24}, "50", FontRole::AxisLabel, kInk},
    };
    scene.marker = 2;
    return scene;
}

TEST(ChartCompose, StepsOfAPaint) {
    const testing::FixedWidthMeasure measure;
    const ChartScene defaults = SmallScene();
    const ChartScene markerMoved = SmallScene(20);
    const ChartScene scaleChanged = SmallScene(10, 14);
    ChartScene labelOverMarker = defaults;
    labelOverMarker.items.push_back(TextItem{{12, 12}, "5", FontRole::AxisLabel, kInk});
    ChartScene noMarker = defaults;
    noMarker.items.erase(noMarker.items.begin() + 2);
    noMarker.marker = kNoMarker;

    struct Row {
        const char* name;
        const ChartScene& scene;
        std::optional<std::vector<SceneItem>> kept;  // the backdrop the window keeps, if any
        PixelRect dirty;
        std::vector<std::string> steps;
    };
    const Row rows[] = {
        {"first paint: no backdrop kept",
         defaults,
         std::nullopt,
         {0, 0, 40, 30},
         {"clip 0,0,40,30", "make of 4 items", "copy 0,0,40,30", "clip 8,10,18,20", "paint 2",
          "paint 3"}},
        // The old and the new marker's bounds; the kept backdrop still holds.
        {"only the marker moved",
         markerMoved,
         BackdropOf(defaults),
         {8, 10, 28, 20},
         {"clip 8,10,28,20", "copy 8,10,28,20", "clip 18,10,28,20", "paint 2", "paint 3"}},
        {"the scale changed: the band moved",
         scaleChanged,
         BackdropOf(defaults),
         {0, 8, 40, 30},
         {"clip 0,8,40,30", "make of 4 items", "copy 0,8,40,30", "clip 8,10,18,20", "paint 2",
          "paint 3"}},
        // The label's glyphs would be drawn twice over the marker: the items are painted instead,
        // all those that reach the part, the far label not.
        {"a label drawn over the marker",
         labelOverMarker,
         BackdropOf(defaults),
         {8, 10, 18, 20},
         {"clip 8,10,18,20", "paint 0", "paint 1", "paint 2", "paint 3", "paint 5"}},
        {"a part away from the marker",
         defaults,
         BackdropOf(defaults),
         {30, 0, 40, 8},
         {"clip 30,0,40,8", "copy 30,0,40,8"}},
        // The marker's pixels start at row 10, where the part ends.
        {"a part reaching past the chart",
         defaults,
         BackdropOf(defaults),
         {-5, -5, 10, 10},
         {"clip 0,0,10,10", "copy 0,0,10,10"}},
        {"a part touching the marker's corner",
         defaults,
         BackdropOf(defaults),
         {17, 19, 40, 30},
         {"clip 17,19,40,30", "copy 17,19,40,30", "clip 17,19,18,20", "paint 2", "paint 3"}},
        {"no marker",
         noMarker,
         std::nullopt,
         {0, 0, 40, 30},
         {"clip 0,0,40,30", "make of 4 items", "copy 0,0,40,30"}},
        {"nothing to paint", defaults, std::nullopt, {5, 5, 5, 30}, {}},
        {"a part wholly outside", defaults, std::nullopt, {40, 0, 50, 30}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCanvas canvas(row.scene, row.kept);
        ComposeChart(row.scene, row.dirty, measure, canvas);
        EXPECT_EQ(canvas.steps, row.steps);
    }
}

// A window with room for one backdrop makes one for a small part, as a marker's move is, and paints
// a large part from the items, so that flipping between two scales never paints the whole chart
// into a backdrop that the flip back throws away.
TEST(ChartCompose, WithRoomForOneBackdropALargePartIsPaintedFromTheItems) {
    const testing::FixedWidthMeasure measure;
    const ChartScene defaults = SmallScene();
    const ChartScene scaleChanged = SmallScene(10, 14);
    struct Row {
        const char* name;
        const ChartScene& scene;
        std::optional<std::vector<SceneItem>> kept;
        std::size_t room;
        PixelRect dirty;
        std::vector<std::string> steps;
    };
    const Row rows[] = {
        {"the first paint, the whole chart",
         defaults,
         std::nullopt,
         1,
         {0, 0, 40, 30},
         {"clip 0,0,40,30", "paint 0", "paint 1", "paint 2", "paint 3", "paint 4"}},
        // The kept backdrop is the other scale's: it stays for the flip back.
        {"a change of scale",
         scaleChanged,
         BackdropOf(defaults),
         1,
         {0, 8, 40, 30},
         {"clip 0,8,40,30", "paint 0", "paint 1", "paint 2", "paint 3", "paint 4"}},
        {"the flip back finds its backdrop",
         defaults,
         BackdropOf(defaults),
         1,
         {0, 8, 40, 30},
         {"clip 0,8,40,30", "copy 0,8,40,30", "clip 8,10,18,20", "paint 2", "paint 3"}},
        // 10 x 10 of 40 x 30: under a quarter of the chart.
        {"a marker's move after a change of scale",
         scaleChanged,
         BackdropOf(defaults),
         1,
         {8, 10, 18, 20},
         {"clip 8,10,18,20", "make of 4 items", "copy 8,10,18,20", "clip 8,10,18,20", "paint 2",
          "paint 3"}},
        {"with room for two, a change of scale makes one",
         scaleChanged,
         BackdropOf(defaults),
         2,
         {0, 8, 40, 30},
         {"clip 0,8,40,30", "make of 4 items", "copy 0,8,40,30", "clip 8,10,18,20", "paint 2",
          "paint 3"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingCanvas canvas(row.scene, row.kept, row.room);
        ComposeChart(row.scene, row.dirty, measure, canvas);
        EXPECT_EQ(canvas.steps, row.steps);
    }
}

TEST(ChartCompose, ShouldMakeBackdrop) {
    ChartScene scene;
    scene.width = 40;
    scene.height = 30;
    struct Row {
        const char* name;
        PixelRect part;
        std::size_t room;
        bool makes;
    };
    const Row rows[] = {
        {"room for two, the whole chart", {0, 0, 40, 30}, 2, true},
        {"room for one, a quarter of the chart", {0, 0, 20, 15}, 1, true},
        {"room for one, a pixel row more", {0, 0, 20, 16}, 1, false},
        {"room for one, the whole chart", {0, 0, 40, 30}, 1, false},
        {"no room", {0, 0, 4, 4}, 0, false},
        {"nothing to paint", {5, 5, 5, 30}, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ShouldMakeBackdrop(scene, row.part, row.room), row.makes);
    }
}

// A second paint of the same scene finds the backdrop the first one made.
TEST(ChartCompose, BackdropIsMadeOncePerScene) {
    const testing::FixedWidthMeasure measure;
    const ChartScene scene = SmallScene();
    RecordingCanvas canvas(scene, std::nullopt);
    ComposeChart(scene, {0, 0, 40, 30}, measure, canvas);
    canvas.steps.clear();
    ComposeChart(scene, {0, 0, 10, 10}, measure, canvas);
    EXPECT_EQ(canvas.steps, (std::vector<std::string>{"clip 0,0,10,10", "copy 0,0,10,10"}));
}

}  // namespace
}  // namespace halvane
