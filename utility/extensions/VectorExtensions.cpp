#include "utility/extensions/VectorExtensions.h"

#include "engine/core/Random.h"

namespace VectorExtensions {

engine::Vector3 RandomVector3(const engine::Vector3& vec, float X, float Y, float Z) {
    return RandomVector3(vec, -X, X, -Y, Y, -Z, Z);
}

engine::Vector3 RandomVector3(const engine::Vector3&, float minX, float maxX, float minY, float maxY, float minZ,
                              float maxZ) {
    // One statement per draw: the order of arguments in a call is not fixed in C++.
    const float x = engine::Random::Range(minX, maxX);
    const float y = engine::Random::Range(minY, maxY);
    const float z = engine::Random::Range(minZ, maxZ);
    return {x, y, z};
}

}  // namespace VectorExtensions
