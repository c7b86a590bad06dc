#pragma once
// SceneObjectExtensions: child lookups on a scene object, and copying a component onto another object by its
// serialised fields (engine/core/SerializedFields.h).
//
//   Mob& copy = SceneObjectExtensions::CopyComponent(target, originalMob);

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/SerializedFields.h"
#include "engine/core/Transform.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace SceneObjectExtensions {

/// Child `childIndex` of the object's transform. [Limit: 0 <= childIndex < childCount()]
engine::Transform& GetChild(engine::GameObject& GO, int childIndex);
/// TransformExtensions::GetChild on the object's transform: follows the child indices in order.
engine::Transform& GetChild(engine::GameObject& GO, std::span<const int> childrenIndex);
engine::Transform& GetChild(engine::GameObject& GO, std::initializer_list<int> childrenIndex);

/// Adds to `destination` a new T and copies into it every serialised field of `original`; other fields keep the
/// new component's defaults. The copy wakes before its fields are copied, as any added component does.
/// [Limit: `original` is exactly a T, not a class derived from it]
template <class T>
T& CopyComponent(engine::GameObject& destination, const T& original) {
    static_assert(std::is_base_of_v<engine::Component, T>, "CopyComponent<T>: T must derive from engine::Component");
    static_assert(engine::HasSerializedFields<T>,
                  "CopyComponent<T>: T declares no serialised fields; list them with HERO_SERIALIZED_FIELDS(T, ...) "
                  "inside the class (engine/core/SerializedFields.h)");
    HERO_ASSERT(typeid(original) == typeid(T),
                "CopyComponent: pass the component as its own class, so that the copy has its type and fields");
    T& copy = destination.AddComponent<T>();
    T::VisitSerializedFields([&](std::string_view, auto member) { copy.*member = original.*member; });
    return copy;
}

}  // namespace SceneObjectExtensions
