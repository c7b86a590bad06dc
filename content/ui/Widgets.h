#pragma once
// The widgets mobs and the hero place on the run's overlay, as templates for UIManager: life bars (a slider
// filling from the left), the edge arrow (pointing along its own x axis at rotation 0) and the target mark.
// Their pivots are their centres, which their owners put on the screen point of an anchor.

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace content::ui {

/// Sizes in pixels.
inline constexpr engine::Vector2 kMobLifeBarSize{84.0f, 12.0f};
inline constexpr engine::Vector2 kPlayerLifeBarSize{110.0f, 16.0f};
inline constexpr engine::Vector2 kArrowTargetSize{56.0f, 56.0f};
inline constexpr engine::Vector2 kAutoTargetSize{96.0f, 96.0f};

/// A mob's life bar, red on a dark track, full.
engine::Template LifeBarMobTemplate();
/// The hero's life bar, green on a dark track, full.
engine::Template LifeBarPlayerTemplate();
/// The arrow pinned to the screen edge towards an off-screen mob.
engine::Template ArrowTargetTemplate();
/// The ring drawn on the targeted mob.
engine::Template AutoTargetTemplate();

}  // namespace content::ui
