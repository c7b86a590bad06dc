#pragma once
// ClothSelectionAnimation: the raise and lower motion of one item of the outfit strip. The centred item rises one
// unit above its rest place in 0.2 s and sinks back when another is centred; a raise started while a lower motion
// runs stops that motion first, and the reverse, so the two never pull the item at once.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class ClothSelectionAnimation : public engine::Component {
public:
    /// The item is raised (or rising).
    bool isUp = false;
    /// Raised and rest local positions; taken from where the item stands when it starts.
    engine::Vector3 upVector{0.0f};
    engine::Vector3 downVector{0.0f};

    /// Seconds of one raise or lower motion.
    static constexpr float kMotionSeconds = 0.2f;
    /// How far the item rises, world units along its parent's y.
    static constexpr float kRaiseHeight = 1.0f;

    /// Takes the rest place.
    void Start() override;
    /// Rises to upVector (stopping a lower motion under way).
    void UpAnimation();
    /// Sinks to downVector (stopping a raise under way).
    void DownAnimation();

private:
    /// The strip may raise an item in its own start, before this item's: the rest place is taken once, then.
    void TakeRestPlace();
    /// Stops the `other` motion if it runs, then starts `mine` towards `to`.
    void Move(engine::RoutineHandle& other, engine::RoutineHandle& mine, const engine::Vector3& to);

    engine::RoutineHandle m_routineUp;
    engine::RoutineHandle m_routineDown;
    bool m_bRestTaken = false;
};
