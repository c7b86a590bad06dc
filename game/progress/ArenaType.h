#pragma once
// The shape of every arena of a level. The values are chosen by the progression rules and read by the arena.
// The arena class names this type as its nested ArenaType (`using ArenaType = ::ArenaType;`), so there is one
// enumeration whichever name a caller uses.

#include <cstdint>

/// Arena floor shape; the values are compared and must not change.
enum class ArenaType : int32_t {
    circle = 0,
    hexagon = 1,
};
