// The showcase drawn in a real window under Xvfb (Mesa's software renderer), written with --screenshot and looked
// at: it is not one flat colour, the marker box shows its colour where the engine's camera puts it, the title's
// glyphs are inside the title's rectangle, and the same seed gives the same picture. And the autopilot's first
// fight: the hero's outfit where the run says the hero stands, and a life bar over each mob.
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

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

size_t ColourCount(const PngPicture& shot) {
    std::set<uint32_t> colours;
    for (size_t i = 0; i < shot.rgba.size(); i += 4)
        colours.insert(uint32_t(shot.rgba[i]) << 16 | uint32_t(shot.rgba[i + 1]) << 8 | shot.rgba[i + 2]);
    return colours.size();
}

/// Where the run logged a character standing in its screenshot: feet and a point two units above, in pixels.
struct Standing {
    std::string tag;
    std::string name;
    int x = 0, y = 0, topX = 0, topY = 0;
};

std::vector<Standing> WhereCharactersStand(const std::string& output) {
    std::vector<Standing> found;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t at = line.find(" stands at ");
        if (at == std::string::npos) continue;
        const size_t quote = line.find('"');
        const size_t end = line.find('"', quote + 1);
        const size_t colon = line.rfind(": ", quote);
        if (quote == std::string::npos || end == std::string::npos || colon == std::string::npos) continue;
        Standing s;
        s.tag = line.substr(colon + 2, quote - colon - 3);
        s.name = line.substr(quote + 1, end - quote - 1);
        std::istringstream numbers(line.substr(at + 11));
        std::string to;
        numbers >> s.x >> s.y >> to >> s.topX >> s.topY;
        found.push_back(s);
    }
    return found;
}

/// The hero's outfit orange (the first outfit is the orange gi of DRAGONBALL, under black hair), lit: red high, green
/// well below it, little blue. The melee mobs' red has much less green.
bool HeroOrange(const uint8_t* p) {
    return p[0] > 140 && p[1] > 0.33f * p[0] && p[1] < 0.75f * p[0] && p[2] < 0.35f * p[0];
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

    /// Runs hero-arena with `arguments` and --screenshot FILE; the picture, and the run's output in `output`.
    PngPicture ShootWith(const std::string& name, const std::string& arguments, std::string* output = nullptr) {
        const std::filesystem::path file = folder / name;
        test::Outcome run = test::RunHeroArena(
            arguments + " --screenshot " + file.string() + " --data-dir " + (folder / ("data-" + name)).string(),
            // The GL driver's own leaks would fail a sanitized build's exit (see GlDriverLeaks.cpp).
            "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + xvfb.display() +
                " LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        if (output) *output = run.output;
        const Result<PngPicture> read = ReadPng(file);
        EXPECT_TRUE(read) << read.Message() << "\n" << run.output;
        return read ? *read : PngPicture{};
    }
    PngPicture Shoot(const std::string& name, const std::string& extra = "") {
        return ShootWith(name,
                         "--scene showcase --at-frame " + std::to_string(kFrame) + " --log-level warning " + extra);
    }
};

TEST_F(Screenshots, TheShowcaseIsDrawnWithItsObjectsAndLabelsWhereTheyStand) {
    const PngPicture shot = Shoot("showcase.png");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);

    EXPECT_GT(ColourCount(shot), 1000u) << "not one flat colour, nor a handful";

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

// The autopilot's first fight from player level 9, under way at frame 530 with seed 1 (after the lab and the walk
// in): the hero and several mobs. The frame is one where no mob stands over the hero: its hair is black, so only the
// gi's orange tells its pixels, and a level-9 mob in front of it hides the gi.
TEST_F(Screenshots, AnArenaFightShowsTheHeroWhereItStandsAndTheMobsWithTheirLifeBars) {
    std::string output;
    const PngPicture shot =
        ShootWith("fight.png", "--autopilot --player-level 9 --seed 1 --at-frame 530 --log-level info", &output);
    ASSERT_EQ(shot.width, 540);
    EXPECT_GT(ColourCount(shot), 200u) << "not one flat colour, nor a handful (flat-shaded pieces: a few hundred)";
    const std::vector<Standing> standing = WhereCharactersStand(output);
    const auto hero =
        std::find_if(standing.begin(), standing.end(), [](const Standing& s) { return s.tag == "Player"; });
    ASSERT_NE(hero, standing.end()) << output;
    const auto mobs = std::count_if(standing.begin(), standing.end(), [](const Standing& s) { return s.tag == "Mob"; });
    EXPECT_GE(mobs, 2) << "a fight has mobs:\n" << output;

    // The hero's outfit between its feet and its head.
    int orange = 0;
    for (int y = hero->y; y <= hero->topY; ++y)
        for (int x = hero->x - 20; x <= hero->x + 20; ++x)
            if (x >= 0 && x < shot.width && y >= 0 && y < shot.height) orange += HeroOrange(shot.At(x, y));
    EXPECT_GT(orange, 150) << "hero's pixels around " << hero->x << ", " << hero->y;

    // A mob's life bar floats over its head: a row of the bar's dark track and red fill (interface colours,
    // unshaded, unlike anything lit in the arena), at least some of it red. Checked for the mobs whose bar lies
    // well inside the picture, below the top bar of the interface.
    const auto track = [](const uint8_t* p) { return p[0] < 45 && p[1] < 45 && p[2] < 55; };
    const auto fill = [](const uint8_t* p) { return p[0] > 190 && p[1] < 100 && p[2] < 100; };
    int checked = 0;
    for (const Standing& mob : standing) {
        if (mob.tag != "Mob" || mob.topY + 40 > shot.height - 110 || mob.topX < 50 || mob.topX > shot.width - 50)
            continue;
        ++checked;
        bool found = false;
        for (int y = std::max(mob.topY, 0); y <= std::min(mob.topY + 90, shot.height - 1) && !found; ++y) {
            int run = 0, red = 0;
            for (int x = std::max(mob.topX - 90, 0); x <= std::min(mob.topX + 90, shot.width - 1) && !found; ++x) {
                const uint8_t* p = shot.At(x, y);
                const bool bar = track(p) || fill(p);
                run = bar ? run + 1 : 0;
                red = bar ? red + fill(p) : 0;
                found = run >= 40 && red >= 2;
            }
        }
        EXPECT_TRUE(found) << mob.name << "'s life bar over " << mob.topX << ", " << mob.topY;
    }
    EXPECT_GE(checked, 1) << "no mob well inside the picture:\n" << output;
}

TEST_F(Screenshots, TheSameSeedGivesTheSamePicture) {
    const PngPicture first = Shoot("first.png", "--seed 7");
    const PngPicture second = Shoot("second.png", "--seed 7");
    ASSERT_EQ(first.rgba.size(), second.rgba.size());
    EXPECT_TRUE(first.rgba == second.rgba);
}

}  // namespace
