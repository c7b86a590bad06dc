#pragma once
// Template: a function that builds a detached tree of objects and components with their settings (a prefab
// written in code). Instantiate attaches the tree and wakes it; copies of an object re-run its template.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    /// Fills `root` (already named after the template): components, settings, children.
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    const std::string& name() const;
    bool valid() const { return static_cast<bool>(m_definition); }
    explicit operator bool() const { return valid(); }
    bool operator==(const Template& other) const { return m_definition == other.m_definition; }

    /// Builds this template's tree as a child of `parent` that is still being built (nested templates).
    GameObject& BuildChild(GameObject& parent) const;
    /// Runs the builder on `root` (Instantiate's first step; `root` wakes later).
    void BuildInto(GameObject& root) const;

private:
    struct Definition {
        std::string name;
        Builder build;
    };
    std::shared_ptr<const Definition> m_definition;
};

/// Builds `t` under `parent` (keeping the template's local placement) and wakes it; returns the root.
GameObject& Instantiate(const Template& t, Transform* parent = nullptr);
/// Builds `t` at a world position and rotation, under `parent` if given, and wakes it.
GameObject& Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// A copy of `original`, made by re-running the template that built it (placed where the original is). Empty, with
/// an error line, when `original` was not built from a template.
Ref<GameObject> Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
