/*
 * Projects the target onto the road each frame, then uses the resulting pose as the frame for
 * sideways distance tests.
 */
#include "game/mobs/Minion.h"

using PlovanLibrary::Core::MathTools::EndOfPathInstruction;

void Minion::Update() {
    if (!roadPath || !target) return;
    transform().SetPosition(roadPath->GetClosestPointOnPath(target->position()));
    // Measured from the marker's new position, so the rotation belongs to the point it now stands
    // on.
    const float distance = roadPath->GetClosestDistanceAlongPath(transform().position());
    const engine::Vector3 euler =
        engine::math::ToEuler(roadPath->GetRotationAtDistance(distance, EndOfPathInstruction::Loop));
    transform().SetEulerAngles(engine::Vector3(euler.x, euler.y, 0.0f));
}

bool Minion::ItsOutOfTheRoad(const engine::Transform& _target) { return ItsOutOfTheRoad(_target.position()); }

bool Minion::ItsOutOfTheRoad(const engine::Vector3& _position) {
    m_v3RelativePositionFromMinion = transform().InverseTransformPoint(_position);
    // Both edges count as road: with 9, x = 9 is inside and x = -9.1 is out.
    return m_v3RelativePositionFromMinion.x > m_fWidthRoad || m_v3RelativePositionFromMinion.x < -m_fWidthRoad;
}
