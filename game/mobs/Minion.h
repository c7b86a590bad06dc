#pragma once
// Minion: a marker that rides a Bezier road abreast of a target. Every frame it moves to the road's point closest to
// the target and turns along the road there (pitch and yaw; the roll is dropped), so positions read in its frame
// are "sideways from the road" on x. It belongs to no mob.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "utility/core/MathTools/BezierPath.h"

class Minion : public engine::Component {
public:
    engine::Ref<PlovanLibrary::Core::MathTools::BezierPath> roadPath;
    engine::Ref<engine::Transform> target;

    /// Follows the target along the road.
    void Update() override;

    /// The target's world position lies beyond half the road's width from the marker, sideways.
    bool ItsOutOfTheRoad(const engine::Transform& _target);
    /// `_position` (world) lies beyond half the road's width from the marker, sideways.
    bool ItsOutOfTheRoad(const engine::Vector3& _position);

    /// The last position tested, in the marker's frame.
    engine::Vector3 relativePositionFromMinion() const { return m_v3RelativePositionFromMinion; }

private:
    engine::Vector3 m_v3RelativePositionFromMinion{0.0f};
    /// Half the road's width, world units.
    float m_fWidthRoad = 9.0f;
};
