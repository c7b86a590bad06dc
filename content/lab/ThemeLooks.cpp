/*
 * Keeps one constant row of colours and particle settings per outfit theme and hands out rows by
 * theme number. Every lookup goes through LookOf, which turns the theme's value into a row index
 * and sends anything out of range to the neutral last row. Nothing is computed or changed at run
 * time, so callers share the same rows.
 */
#include "content/lab/ThemeLooks.h"

#include <array>

// The tables here are laid out by hand, one entry a line, which the formatter would break up.
// clang-format off
namespace content {

namespace {

using engine::ParticleShape;

// Fixes alpha at 1, so every colour built here is opaque; constexpr lets the table be a
// compile-time constant.
constexpr engine::Color Rgb(float r, float g, float b) { return {r, g, b, 1.0f}; }

// DRAGONBALL (1) to MY_HERO_ACADEMIA (10), then the neutral look. Outfits: hair, top, trim, trousers, accent.
constexpr engine::Color kInk = Rgb(0.09f, 0.09f, 0.11f);
constexpr engine::Color kCloth = Rgb(0.94f, 0.94f, 0.91f);
constexpr engine::Color kMetal = Rgb(0.78f, 0.80f, 0.85f);
// Goes in the hair slot of the seventh row, where the hair colour paints a scalp.
constexpr engine::Color kBald = Rgb(0.98f, 0.84f, 0.70f);
// Rows are filled by position, in ThemeLook's field order: primary, secondary, shape, cone angle,
// size, speed, gravity, outfit. Reordering those fields would silently swap the floats. Sphere
// rows leave the cone angle at 0. The neutral row must stay last, because LookOf finds it by the
// array's size.
constexpr std::array<ThemeLook, 11> kLooks = {{
    {Rgb(1.00f, 0.55f, 0.10f), Rgb(0.15f, 0.30f, 0.80f), ParticleShape::Sphere, 0.0f, 0.45f, 6.0f, 0.0f,
     {kInk, Rgb(1.00f, 0.55f, 0.10f), Rgb(0.15f, 0.30f, 0.80f), Rgb(1.00f, 0.55f, 0.10f), Rgb(0.12f, 0.22f, 0.62f)}},
    {Rgb(1.00f, 0.45f, 0.05f), Rgb(0.10f, 0.10f, 0.20f), ParticleShape::Sphere, 0.0f, 0.35f, 4.0f, 0.0f,
     {Rgb(1.00f, 0.86f, 0.25f), Rgb(1.00f, 0.45f, 0.05f), Rgb(0.10f, 0.10f, 0.20f), Rgb(1.00f, 0.45f, 0.05f), kMetal}},
    {Rgb(0.85f, 0.10f, 0.12f), Rgb(0.20f, 0.35f, 0.85f), ParticleShape::Cone, 35.0f, 0.50f, 7.0f, 0.5f,
     {kInk, Rgb(0.85f, 0.10f, 0.12f), Rgb(0.98f, 0.82f, 0.22f), Rgb(0.20f, 0.35f, 0.85f), Rgb(0.95f, 0.82f, 0.45f)}},
    {Rgb(0.12f, 0.14f, 0.30f), Rgb(0.60f, 0.85f, 1.00f), ParticleShape::Cone, 60.0f, 0.30f, 9.0f, 0.0f,
     {Rgb(1.00f, 0.50f, 0.12f), Rgb(0.10f, 0.10f, 0.13f), kCloth, Rgb(0.10f, 0.10f, 0.13f), kCloth}},
    {Rgb(0.45f, 0.33f, 0.20f), Rgb(0.20f, 0.45f, 0.25f), ParticleShape::Cone, 45.0f, 0.40f, 8.0f, 1.0f,
     {Rgb(0.28f, 0.18f, 0.10f), Rgb(0.50f, 0.36f, 0.22f), kCloth, Rgb(0.90f, 0.88f, 0.80f), Rgb(0.22f, 0.15f, 0.10f)}},
    {Rgb(0.10f, 0.55f, 0.45f), Rgb(0.10f, 0.35f, 0.95f), ParticleShape::Cone, 70.0f, 0.28f, 8.5f, 0.0f,
     {Rgb(0.45f, 0.10f, 0.08f), Rgb(0.10f, 0.55f, 0.45f), kCloth, Rgb(0.10f, 0.10f, 0.13f), Rgb(0.05f, 0.05f, 0.07f)}},
    {Rgb(1.00f, 0.92f, 0.25f), Rgb(1.00f, 1.00f, 1.00f), ParticleShape::Sphere, 0.0f, 0.70f, 10.0f, 0.0f,
     {kBald, Rgb(1.00f, 0.90f, 0.20f), kInk, Rgb(1.00f, 0.90f, 0.20f), kCloth}},
    {Rgb(0.95f, 0.25f, 0.05f), Rgb(1.00f, 0.80f, 0.20f), ParticleShape::Cone, 25.0f, 0.45f, 5.0f, -0.6f,
     {Rgb(1.00f, 0.55f, 0.65f), Rgb(0.12f, 0.12f, 0.14f), Rgb(0.95f, 0.76f, 0.25f), Rgb(0.92f, 0.90f, 0.85f), kCloth}},
    {Rgb(0.35f, 0.40f, 0.50f), Rgb(0.55f, 0.85f, 1.00f), ParticleShape::Sphere, 0.0f, 0.22f, 12.0f, 0.0f,
     {Rgb(0.86f, 0.88f, 0.92f), Rgb(0.38f, 0.47f, 0.32f), Rgb(0.14f, 0.16f, 0.28f), Rgb(0.14f, 0.16f, 0.28f), kMetal}},
    {Rgb(0.15f, 0.65f, 0.35f), Rgb(0.85f, 1.00f, 0.40f), ParticleShape::Sphere, 0.0f, 0.40f, 8.0f, 0.2f,
     {Rgb(0.08f, 0.28f, 0.16f), Rgb(0.15f, 0.60f, 0.42f), Rgb(0.85f, 0.15f, 0.12f), Rgb(0.15f, 0.60f, 0.42f), kCloth}},
    {Rgb(0.60f, 0.60f, 0.60f), Rgb(0.85f, 0.85f, 0.85f), ParticleShape::Sphere, 0.0f, 0.30f, 4.0f, 0.0f,
     {Rgb(0.40f, 0.40f, 0.40f), Rgb(0.60f, 0.60f, 0.60f), Rgb(0.85f, 0.85f, 0.85f), Rgb(0.50f, 0.50f, 0.50f),
      Rgb(0.85f, 0.85f, 0.85f)}},
}};

}  // namespace

// The reference points into the static table, so it stays valid for the whole run.
const ThemeLook& LookOf(Constants::AnimeType theme) {
    const int value = int(theme);
    // The range test comes before the subtraction: 0 would otherwise wrap to a huge size_t. Theme
    // 3 reads row 2, while 0 or 11 reads row 10. A new theme needs its row before the neutral one,
    // a larger array and a higher limit here.
    return kLooks[value >= 1 && value <= 10 ? size_t(value - 1) : kLooks.size() - 1];
}

}  // namespace content
// clang-format on
