#pragma once
// The look of each outfit theme: the colours its pieces are painted in and the colours, shape and size of its
// attack effects. One table, so a theme's clothes and its strikes match.
#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "game/flow/Constants.h"

namespace content {

/// The colours of a theme's three outfit pieces.
struct OutfitColours {
    /// Hair, or the scalp of a bald head.
    engine::Color hair;
    /// The shirt's body and sleeves.
    engine::Color top;
    /// Collars, belts and the waist band.
    engine::Color trim;
    /// The trousers' legs.
    engine::Color bottom;
    /// A third colour: a hat, a plate, boots, a cape, a pattern.
    engine::Color accent;
};

struct ThemeLook {
    /// Main colour of the pieces and the effects' core.
    engine::Color primary;
    /// Second colour: trims of the pieces, the colour effect particles fade to.
    engine::Color secondary;
    /// How the attack effects throw their particles.
    engine::ParticleShape effectShape;
    /// Degrees from the effect's forward axis (cone effects).
    float coneAngle;
    /// Particle size of the normal attack effect, world units; the special one is larger.
    float particleSize;
    /// Particle speed of the normal attack effect, world units per second.
    float particleSpeed;
    /// Pull on the particles (negative: they rise, as flames do).
    float gravity;
    /// What the theme's outfit pieces are painted in.
    OutfitColours outfit;
};

/// The look of `theme`; EMPTY and values outside the themes read as a neutral grey.
const ThemeLook& LookOf(Constants::AnimeType theme);

}  // namespace content
