#pragma once
// Physics: the scene-wide settings of the simulation, read by the running PhysicsWorld before each step.

#include "engine/core/Math.h"

#include <array>
#include <cstdint>

namespace engine {

struct Physics {
    /// World units per second², applied to every dynamic body with useGravity.
    static inline Vector3 gravity{0.0f, -9.81f, 0.0f};

    /// Layers a GameObject's `layer` can name.
    static constexpr int kLayerCount = 32;

    /// Whether colliders on layers `a` and `b` meet: with `ignore` they never touch, push or report, so the
    /// simulation does not spend time on pairs that nothing hears (a mob's attack against the other mobs). Every
    /// pair of layers meets until told otherwise; a pair already touching ends with its exit at the next step.
    /// [Limit: 0 <= a, b < kLayerCount]
    static void IgnoreLayerCollision(int a, int b, bool ignore = true) {
        if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
        const uint32_t bitA = 1u << a, bitB = 1u << b;
        s_layerMasks[size_t(a)] = ignore ? s_layerMasks[size_t(a)] & ~bitB : s_layerMasks[size_t(a)] | bitB;
        s_layerMasks[size_t(b)] = ignore ? s_layerMasks[size_t(b)] & ~bitA : s_layerMasks[size_t(b)] | bitA;
        ++s_layerVersion;
    }
    static bool GetIgnoreLayerCollision(int a, int b) { return !(LayerMask(a) & LayerBit(b)); }
    /// The layers that `layer` meets, one bit each (layers out of range count as layer 0).
    static uint32_t LayerMask(int layer) { return s_layerMasks[size_t(LayerIndex(layer))]; }
    static uint32_t LayerBit(int layer) { return 1u << LayerIndex(layer); }
    /// Grows whenever the table of layers changes, so that the world knows to sort its pairs again.
    static uint64_t layerVersion() { return s_layerVersion; }

    /// Back to the values of a freshly created world.
    static void Reset() {
        gravity = Vector3(0.0f, -9.81f, 0.0f);
        s_layerMasks.fill(~0u);
        ++s_layerVersion;
    }

private:
    static int LayerIndex(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }
    static inline std::array<uint32_t, kLayerCount> s_layerMasks = [] {
        std::array<uint32_t, kLayerCount> all;
        all.fill(~0u);
        return all;
    }();
    static inline uint64_t s_layerVersion = 0;
};

}  // namespace engine
