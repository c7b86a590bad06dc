// The showcase drawn in a real window under Xvfb (Mesa's software renderer), written with --screenshot and looked
// at: it is not one flat colour, the marker box shows its colour where the engine's camera puts it, the title's
// glyphs are inside the title's rectangle, and the same seed gives the same picture.
#include "content/showcase/Showcase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/BinaryRun.h"
#include "tests/app/XvfbServer.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

namespace {

using namespace engine;

constexpr int kFrame = 60;

// Where the showcase puts the marker and the title at the screenshot's frame, worked out headless by the engine.
struct Expected {
    Vector3 marker;
    ScreenRect title;
};

Expected WhereThingsAre() {
    test::Harness harness;
    content::BuildShowcase(harness.scene());
    harness.Step(kFrame);
    Expected e;
    e.marker = Camera::main()->WorldToScreenPoint(GameObject::Find(content::kShowcaseMarker)->transform().position());
    e.title = GameObject::Find(content::kShowcaseTitle)->GetComponent<RectTransform>()->screenRect();
    RenderSettings::Reset();
    return e;
}

struct Screenshots : ::testing::Test {
    test::XvfbServer xvfb;
    std::filesystem::path folder = test::OwnTempFolder("hero-arena-screenshot-test");

    void SetUp() override {
        if (!xvfb.Start()) GTEST_SKIP() << "Xvfb cannot run on this machine: " << xvfb.problem();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        xvfb.Stop();
        std::filesystem::remove_all(folder);
    }

    PngPicture Shoot(const std::string& name, const std::string& extra = "") {
        const std::filesystem::path file = folder / name;
        test::Outcome run = test::RunHeroArena(
            "--scene showcase --screenshot " + file.string() + " --at-frame " + std::to_string(kFrame) +
                " --log-level warning --data-dir " + (folder / "data").string() + " " + extra,
            // The GL driver's own leaks would fail a sanitized build's exit (see GlDriverLeaks.cpp).
            "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + xvfb.display() +
                " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const Result<PngPicture> read = ReadPng(file);
        EXPECT_TRUE(read) << read.Message() << "\n" << run.output;
        return read ? *read : PngPicture{};
    }
};

TEST_F(Screenshots, TheShowcaseIsDrawnWithItsObjectsAndLabelsWhereTheyStand) {
    const PngPicture shot = Shoot("showcase.png");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);

    std::set<uint32_t> colours;
    for (size_t i = 0; i < shot.rgba.size(); i += 4)
        colours.insert(uint32_t(shot.rgba[i]) << 16 | uint32_t(shot.rgba[i + 1]) << 8 | shot.rgba[i + 2]);
    EXPECT_GT(colours.size(), 1000u) << "not one flat colour, nor a handful";

    // The marker is unlit: around the point the camera puts it at, nearly every pixel is exactly its colour (a
    // passing spark may cover one or two).
    const Expected where = WhereThingsAre();
    const Color& c = content::kMarkerColor;
    int matching = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const uint8_t* p = shot.At(int(where.marker.x) + dx, int(where.marker.y) + dy);
            matching +=
                std::abs(p[0] - c.r * 255) <= 3 && std::abs(p[1] - c.g * 255) <= 3 && std::abs(p[2] - c.b * 255) <= 3;
        }
    }
    EXPECT_GE(matching, 45) << "of 49 pixels around the marker at " << where.marker.x << ", " << where.marker.y;

    // The title is white on the dark header: glyph pixels inside its rectangle, and the panel between them.
    int glyph = 0, panel = 0;
    const ScreenRect& t = where.title;
    for (int y = int(t.y); y < int(t.y + t.height); ++y) {
        for (int x = int(t.x); x < int(t.x + t.width); ++x) {
            const uint8_t* p = shot.At(x, y);
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++glyph;
            else if (p[0] < 80 && p[1] < 80 && p[2] < 90) ++panel;
        }
    }
    EXPECT_GT(glyph, 1500) << "the title's glyphs";
    EXPECT_GT(panel, glyph) << "with the header's panel around them";
    int whiteBelow = 0;  // just under the header, where the title is not
    for (int x = int(t.x); x < int(t.x + t.width); ++x) {
        const uint8_t* p = shot.At(x, int(t.y) - 70);
        whiteBelow += p[0] > 235 && p[1] > 235 && p[2] > 235;
    }
    EXPECT_LT(whiteBelow, 20);
}

TEST_F(Screenshots, TheSameSeedGivesTheSamePicture) {
    const PngPicture first = Shoot("first.png", "--seed 7");
    const PngPicture second = Shoot("second.png", "--seed 7");
    ASSERT_EQ(first.rgba.size(), second.rgba.size());
    EXPECT_TRUE(first.rgba == second.rgba);
}

}  // namespace
