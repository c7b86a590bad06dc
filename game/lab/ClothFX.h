#pragma once
// ClothFX: a marker that may sit on outfit pieces; nothing reads it.

#include "engine/core/Component.h"

class ClothFX : public engine::Component {};
