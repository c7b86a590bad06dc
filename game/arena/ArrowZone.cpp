#include "game/arena/ArrowZone.h"

#include "engine/core/Transform.h"

// A fixed step per frame, as the marker has always turned; it is decoration, not timing.
void ArrowZone::Update() { transform().Rotate(engine::Vector3(0.0f, 1.0f, 0.0f), speedRotation, engine::Space::Self); }
