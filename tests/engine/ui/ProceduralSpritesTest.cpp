// Sprites drawn in code: white shapes whose alpha is the shape, with soft edges, at the size asked for.
#include "engine/ui/ProceduralSprites.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace engine;

// Calls the sprite makers and reads the RGBA bytes they return, either one pixel's alpha through
// AlphaAt or totals over the whole image through CoverageOf. The tests probe points whose answer
// follows from the geometry of the shape, then compare the icons with each other and try sizes out
// of range. Pixels lie row by row at four bytes each, so (20, 20) in a sprite 40 wide has its
// alpha at byte 820 * 4 + 3 = 3283.
int AlphaAt(const Sprite& s, int x, int y) { return s.rgba[(size_t(y) * size_t(s.width) + size_t(x)) * 4 + 3]; }

// Opaque, clear and in-between pixels, and whether every pixel is white.
struct Coverage {
    int opaque = 0, clear = 0, soft = 0;
    bool white = true;
};
Coverage CoverageOf(const Sprite& s) {
    Coverage c;
    for (size_t i = 0; i < s.rgba.size(); i += 4) {
        c.white = c.white && s.rgba[i] == 255 && s.rgba[i + 1] == 255 && s.rgba[i + 2] == 255;
        const int a = s.rgba[i + 3];
        (a == 255 ? c.opaque : a == 0 ? c.clear : c.soft)++;
    }
    return c;
}

TEST(ProceduralSprites, ShapesFillWhereTheyShouldWithSoftEdges) {
    const SpritePtr circle = MakeCircleSprite(40);
    ASSERT_EQ(circle->width, 40);
    ASSERT_EQ(circle->rgba.size(), 40u * 40u * 4u);
    EXPECT_EQ(AlphaAt(*circle, 20, 20), 255) << "centre";
    EXPECT_EQ(AlphaAt(*circle, 0, 0), 0) << "corner";
    EXPECT_GT(CoverageOf(*circle).soft, 40) << "an antialiased rim";
    EXPECT_TRUE(CoverageOf(*circle).white);

    const SpritePtr panel = MakeRoundedRectSprite(120, 60, 20.0f);
    EXPECT_EQ(panel->width, 120);
    EXPECT_EQ(panel->height, 60);
    // The middle of pixel (1, 1) is about 26 from the corner circle's centre at (20, 20), well
    // past the radius of 20.
    EXPECT_EQ(AlphaAt(*panel, 1, 1), 0) << "a rounded corner";
    EXPECT_EQ(AlphaAt(*panel, 60, 1), 255) << "the middle of an edge";
    EXPECT_EQ(AlphaAt(*panel, 1, 30), 255);

    const SpritePtr square = MakeRoundedRectSprite(30, 30, 0.0f);
    // Half covered is enough here, which leaves room for a soft edge on the outermost pixels.
    EXPECT_GE(AlphaAt(*square, 0, 0), 128) << "no rounding: the corner is there";

    const SpritePtr frame = MakeRoundedRectSprite(100, 100, 10.0f, 6.0f);
    EXPECT_EQ(AlphaAt(*frame, 50, 50), 0) << "an outline is hollow";
    EXPECT_EQ(AlphaAt(*frame, 50, 2), 255);

    const SpritePtr ring = MakeRingSprite(64, 8.0f);
    EXPECT_EQ(AlphaAt(*ring, 32, 32), 0);
    EXPECT_EQ(AlphaAt(*ring, 32, 3), 255) << "on the band";
    EXPECT_EQ(AlphaAt(*ring, 0, 0), 0);
}

TEST(ProceduralSprites, EveryIconIsADistinctPartlyFilledShape) {
    const SpriteIcon icons[] = {SpriteIcon::Check, SpriteIcon::Cross, SpriteIcon::Plus,
                                SpriteIcon::Minus, SpriteIcon::Play,  SpriteIcon::Pause,
                                SpriteIcon::Star,  SpriteIcon::Heart, SpriteIcon::Arrow};
    std::set<std::vector<uint8_t>> seen;
    for (SpriteIcon icon : icons) {
        const SpritePtr sprite = MakeIconSprite(icon, 48);
        const Coverage c = CoverageOf(*sprite);
        EXPECT_GT(c.opaque, 48) << SpriteIconName(icon);
        // At 48 x 48 more than 576 of the 2304 pixels have to be clear, so a filled square fails.
        EXPECT_GT(c.clear, 48 * 48 / 4) << SpriteIconName(icon);
        EXPECT_TRUE(c.white) << SpriteIconName(icon);
        // insert reports false when the same bytes are already in the set, which is how two equal
        // icons show up.
        EXPECT_TRUE(seen.insert(sprite->rgba).second) << SpriteIconName(icon) << " looks like another icon";
        EXPECT_NE(sprite->name.find(std::string(SpriteIconName(icon))), std::string::npos);
    }
    const SpritePtr play = MakeIconSprite(SpriteIcon::Play, 48);
    EXPECT_GT(AlphaAt(*play, 14, 24), AlphaAt(*play, 40, 40)) << "the play triangle points right";
}

TEST(ProceduralSprites, SizesAreKeptWithinLimits) {
    EXPECT_EQ(MakeCircleSprite(0)->width, 1);
    EXPECT_EQ(MakeRoundedRectSprite(100000, 2, 1.0f)->width, 4096);
    // 10 x 10 x 4 bytes is 400: the big radius does not enlarge the image.
    EXPECT_EQ(MakeRoundedRectSprite(10, 10, 50.0f)->rgba.size(), 400u) << "a radius past half the side is a pill";
}

}  // namespace
