/*
 * Plays one timed rise of the cube from a recorded position, which Start has to store before
 * StartMovement is called.
 */
#include "utility/showcase/TransformCube.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "utility/core/PlovanTools.h"

void TransformCube::Start() { m_v3StartPosition = transform().position(); }

engine::RoutineHandle TransformCube::StartMovement() {
    transform().SetPosition(m_v3StartPosition);
    EasingMove move = MoveFor(easeToUse);
    // The completion callback holds a Ref, so a cube destroyed before the end raises nothing.
    const engine::Ref<TransformCube> self(this);
    const engine::Vector3 top = m_v3StartPosition + engine::Vector3(0.0f, 7.0f, 0.0f);
    return PlovanLibrary::Core::PlovanTools::Position(transform(), top, 2.5f, 0.0f, move.curve, move.ease, [self] {
        if (self) self->OnCompleteMovementEvent.Raise();
    });
}
