/*
 * Grows a transform from zero past its current scale and back: with the default overshoot, scale 2
 * peaks at 2.4.
 */
#include "game/arena/TweenAnimation.h"

#include "utility/core/PlovanTools.h"

void TweenAnimation::Play() {
    engine::Transform& grown = target ? *target : transform();
    const engine::Vector3 scale = grown.localScale();
    PlovanLibrary::Core::PlovanTools::BounceFrom0(grown, scale * overshoot, scale, durationUp, durationDown);
}
