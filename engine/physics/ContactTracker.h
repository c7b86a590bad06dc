#pragma once
// Inside engine/physics only: which collider pairs touch, step after step, and the enter, stay and exit
// reports that follow from it, delivered to the components of both sides.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collision.h"

#include <cstdint>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine::detail {

/// One side of a pair: the collider, and the rigid body it moves with (if any) and that body's object.
struct ContactSide {
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    Ref<GameObject> bodyObject;
};

/// A pair touching after a step, keyed by the colliders' serials (first < second).
struct TouchingPair {
    ContactSide first, second;
    bool trigger = false;
    std::vector<ContactPoint> contacts;  // seen from the first side: normals point from second to first
};

using PairKey = std::pair<uint64_t, uint64_t>;

class ContactTracker {
public:
    /// Compares the pairs touching after this step with those of the last one and queues the reports.
    void EndStep(std::map<PairKey, TouchingPair> touching);
    /// Drops the pairs of colliders that left the simulation, without reports.
    void Forget(const std::unordered_set<uint64_t>& serials);
    /// Delivers the queued reports in pair order, each to its first side, then its second.
    void Dispatch();
    size_t touchingCount() const { return m_touching.size(); }
    /// Whether the pair touched after the last step.
    bool WasTouching(const PairKey& key) const { return m_touching.contains(key); }

private:
    enum class Event : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    static void Deliver(Event event, const ContactSide& to, const ContactSide& other,
                        const std::vector<ContactPoint>& contacts, bool flipNormals);

    std::map<PairKey, TouchingPair> m_touching;
    std::vector<std::pair<Event, TouchingPair>> m_reports;
};

}  // namespace engine::detail
