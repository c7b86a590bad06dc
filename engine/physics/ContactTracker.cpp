#include "engine/physics/ContactTracker.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

#include <exception>

namespace engine::detail {

void ContactTracker::EndStep(std::map<PairKey, TouchingPair> touching) {
    // Both maps are ordered by key, so one walk over them in step finds what began, went on and ended.
    auto before = m_touching.begin();
    auto now = touching.begin();
    auto ended = [&](const TouchingPair& pair) {
        m_reports.emplace_back(pair.trigger ? Event::TriggerExit : Event::CollisionExit, pair);
    };
    auto began = [&](const TouchingPair& pair) {
        m_reports.emplace_back(pair.trigger ? Event::TriggerEnter : Event::CollisionEnter, pair);
    };
    while (before != m_touching.end() || now != touching.end()) {
        if (now == touching.end() || (before != m_touching.end() && before->first < now->first)) {
            ended(before->second);
            ++before;
        } else if (before == m_touching.end() || now->first < before->first) {
            began(now->second);
            ++now;
        } else {
            if (before->second.trigger != now->second.trigger) {
                // isTrigger was switched while touching: the old kind of contact ends, the new one begins.
                ended(before->second);
                began(now->second);
            } else if (now->second.trigger) {
                m_reports.emplace_back(Event::TriggerStay, now->second);
            }
            ++before;
            ++now;
        }
    }
    m_touching = std::move(touching);
}

void ContactTracker::Forget(const std::unordered_set<uint64_t>& serials) {
    if (serials.empty()) return;
    std::erase_if(m_touching, [&](const auto& entry) {
        return serials.contains(entry.first.first) || serials.contains(entry.first.second);
    });
}

void ContactTracker::Dispatch() {
    // Hooks may touch colliders (disable them, destroy objects); that only queues changes for the next step, so
    // the reports taken here stay as they are.
    std::vector<std::pair<Event, TouchingPair>> reports = std::move(m_reports);
    m_reports.clear();
    for (const auto& [event, pair] : reports) {
        Deliver(event, pair.first, pair.second, pair.contacts, false);
        Deliver(event, pair.second, pair.first, pair.contacts, true);
    }
}

void ContactTracker::Deliver(Event event, const ContactSide& to, const ContactSide& other,
                             const std::vector<ContactPoint>& contacts, bool flipNormals) {
    Collider* own = to.collider.get();
    Collider* otherCollider = other.collider.get();
    if (!own || !otherCollider) return;

    // The collider's object hears it, and so does its body's object when the collider sits below it.
    std::vector<Ref<Component>> recipients;
    auto add = [&](const GameObject& object) {
        for (const auto& component : object.components()) recipients.emplace_back(component.get());
    };
    add(own->gameObject());
    if (GameObject* bodyObject = to.bodyObject.get(); bodyObject && bodyObject != &own->gameObject()) add(*bodyObject);

    const bool collision = event == Event::CollisionEnter || event == Event::CollisionExit;
    std::vector<ContactPoint> seen;
    if (collision) {
        seen = contacts;
        if (flipNormals)
            for (ContactPoint& point : seen) point.normal = -point.normal;
    }
    Collision report(*otherCollider, other.body.get(), std::move(seen));

    const char* names[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit", "OnCollisionEnter", "OnCollisionExit"};
    for (const Ref<Component>& ref : recipients) {
        Component* component = ref.get();
        if (!component) continue;
        try {
            switch (event) {
                case Event::TriggerEnter: component->OnTriggerEnter(*otherCollider); break;
                case Event::TriggerStay: component->OnTriggerStay(*otherCollider); break;
                case Event::TriggerExit: component->OnTriggerExit(*otherCollider); break;
                case Event::CollisionEnter: component->OnCollisionEnter(report); break;
                case Event::CollisionExit: component->OnCollisionExit(report); break;
            }
        } catch (const std::exception& e) {
            Scene::LogHookException(*component, names[int(event)], e.what());
        } catch (...) {
            Scene::LogHookException(*component, names[int(event)], "unknown exception");
        }
    }
}

}  // namespace engine::detail
