#pragma once
// A headless engine with a physics world plugged in, one physics step per frame, and small builders for the
// objects the tests collide.
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

/// Index of the physics step running now (the first step is 1).
inline int StepIndex() { return int(std::lround(Time::time / Time::fixedDeltaTime)); }

/// Records every contact report its object hears, as "<hook> <other object>", and the step of each.
class ContactLog : public Component {
public:
    struct Entry {
        std::string what;
        int step;
    };
    std::vector<Entry> entries;

    void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Add("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(Collision& collision) override { Add("CollisionEnter", collision.collider()); }
    void OnCollisionExit(Collision& collision) override { Add("CollisionExit", collision.collider()); }

    /// The reports without their steps.
    std::vector<std::string> what() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.what);
        return out;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Entry& e : entries) n += e.what == what ? 1 : 0;
        return n;
    }

private:
    void Add(const char* hook, Collider& other) {
        entries.push_back({std::string(hook) + " " + other.gameObject().name, StepIndex()});
    }
};

/// Moves its object at a constant world velocity in every FixedUpdate, as the game moves kinematic things.
class Mover : public Component {
public:
    Vector3 velocity{0.0f};
    void FixedUpdate() override { transform().Translate(velocity * Time::deltaTime, Space::World); }
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { harness.engine.SetPhysics(&world); }

    /// Runs `steps` frames of one physics step each.
    void Step(int steps) { harness.Step(steps); }

    GameObject& Make(const std::string& name, const Vector3& position) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        return object;
    }
    BoxCollider& AddBox(GameObject& object, const Vector3& size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return box;
    }
    Rigidbody& AddBody(GameObject& object, bool kinematic, bool gravity = true) {
        auto& body = object.AddComponent<Rigidbody>();
        body.isKinematic = kinematic;
        body.useGravity = gravity;
        return body;
    }

    test::Harness harness{0.02f};
    PhysicsWorld world;
};

}  // namespace physics_test
