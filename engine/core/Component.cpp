/*
 * Passes a component's requests through its owner to the scene, which gives access to the
 * routines; m_owner must be set before these methods are called.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return m_owner->transform(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again stops here, so the scene is told only of real changes.
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    m_owner->scene().OnEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_enabled || !m_owner->activeInHierarchy() || m_owner->isBuilding() || m_dead) {
        Log::Warning("{0} on '{1}': routine not started because the component is inactive", TypeName(typeid(*this)),
                     m_owner->name);
        return {};
    }
    return m_owner->scene().routines().Start(this, std::move(routine));
}

// Passing this along lets the scene's routines check who started the one being stopped.
void Component::StopRoutine(RoutineHandle handle) { m_owner->scene().routines().Stop(handle, this); }

void Component::StopAllRoutines() { m_owner->scene().routines().StopAll(this); }

}  // namespace engine
