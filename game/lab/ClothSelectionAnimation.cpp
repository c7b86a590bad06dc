/*
 * Both motions go through Move, which makes sure the rest place is known, stops the opposite
 * motion and keeps the new one's handle. isUp changes as a motion starts, not when it ends.
 */
#include "game/lab/ClothSelectionAnimation.h"

#include "engine/core/GameObject.h"
#include "utility/core/PlovanTools.h"
#include "utility/core/RoutineRunner.h"

using PlovanLibrary::Core::PlovanTools;
using PlovanLibrary::Core::RoutineRunner;

void ClothSelectionAnimation::Start() { TakeRestPlace(); }

void ClothSelectionAnimation::TakeRestPlace() {
    // A second reading could take a raised item's position as its rest place. With rest y at 2,
    // upVector stays at y 3.
    if (m_bRestTaken) return;
    m_bRestTaken = true;
    downVector = transform().localPosition();
    upVector = downVector + engine::Vector3(0.0f, kRaiseHeight, 0.0f);
}

void ClothSelectionAnimation::Move(engine::RoutineHandle& other, engine::RoutineHandle& mine,
                                   const engine::Vector3& to) {
    TakeRestPlace();
    if (other) {
        RoutineRunner::StopOne(other);
        other = {};
    }
    mine = PlovanTools::LocalPosition(transform(), to, kMotionSeconds, 0.0f);
}

void ClothSelectionAnimation::UpAnimation() {
    Move(m_routineDown, m_routineUp, upVector);
    isUp = true;
}

void ClothSelectionAnimation::DownAnimation() {
    Move(m_routineUp, m_routineDown, downVector);
    isUp = false;
}
