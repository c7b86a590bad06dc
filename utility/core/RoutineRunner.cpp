#include "utility/core/RoutineRunner.h"

#include "engine/core/GameObject.h"

namespace PlovanLibrary::Core {

RoutineRunner& RoutineRunner::Instance() {
    if (!_instance) {
        engine::GameObject& holder = engine::GameObject::Create("Coroutine Manager");
        holder.AddComponent<RoutineRunner>();  // wakes at once: Awake stores it
        holder.hideInHierarchy = true;
    }
    return *_instance;
}

// Stopping never creates a runner: one made now would have nothing to stop, and a stop may come from an OnDisable
// that runs while the scene is being torn down.
void RoutineRunner::StopOne(engine::RoutineHandle routine) {
    if (RoutineRunner* runner = _instance.get()) runner->StopRoutine(routine);
}

void RoutineRunner::StopAll() {
    if (RoutineRunner* runner = _instance.get()) runner->StopAllRoutines();
}

void RoutineRunner::Awake() { _instance = engine::Ref<RoutineRunner>(this); }

}  // namespace PlovanLibrary::Core
