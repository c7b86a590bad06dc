#pragma once
// VectorExtensions: random vectors from the engine's random generator, drawn x, then y, then z (the order matters
// for reproducible runs). The first argument only names the type being extended; its value is not read.

#include "engine/core/Math.h"

namespace VectorExtensions {

/// (random in [-X, X], random in [-Y, Y], random in [-Z, Z]), ends included.
engine::Vector3 RandomVector3(const engine::Vector3& vec, float X, float Y, float Z);
/// (random in [minX, maxX], in [minY, maxY], in [minZ, maxZ]), ends included.
engine::Vector3 RandomVector3(const engine::Vector3& vec, float minX, float maxX, float minY, float maxY, float minZ,
                              float maxZ);

}  // namespace VectorExtensions
