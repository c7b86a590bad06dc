#pragma once
// A component that writes every hook call into a shared list, to compare call orders.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace test {

using CallLog = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    /// Set at construction so that Awake, which runs inside AddComponent, is recorded too.
    Recorder(CallLog* calls, std::string label, bool withFixedUpdate)
        : calls(calls), label(std::move(label)), withFixedUpdate(withFixedUpdate) {}
    CallLog* calls = nullptr;
    std::string label;
    bool withFixedUpdate = false;  // off by default: the step count depends on the frame time

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (withFixedUpdate) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (calls) calls->push_back((label.empty() ? gameObject().name : label) + "." + hook);
    }
};

/// Adds a Recorder writing into `calls`, named `label` or else after its object.
inline Recorder& Record(engine::GameObject& object, CallLog& calls, std::string label = {},
                        bool withFixedUpdate = false) {
    return object.AddComponent<Recorder>(&calls, std::move(label), withFixedUpdate);
}

}  // namespace test
