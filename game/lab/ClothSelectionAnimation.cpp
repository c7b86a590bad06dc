#include "game/lab/ClothSelectionAnimation.h"

#include "engine/core/GameObject.h"
#include "utility/core/PlovanTools.h"
#include "utility/core/RoutineRunner.h"

using PlovanLibrary::Core::PlovanTools;
using PlovanLibrary::Core::RoutineRunner;

void ClothSelectionAnimation::Start() { TakeRestPlace(); }

void ClothSelectionAnimation::TakeRestPlace() {
    if (m_bRestTaken) return;
    m_bRestTaken = true;
    downVector = transform().localPosition();
    upVector = downVector + engine::Vector3(0.0f, kRaiseHeight, 0.0f);
}

void ClothSelectionAnimation::UpAnimation() {
    TakeRestPlace();
    if (m_routineDown) {
        RoutineRunner::StopOne(m_routineDown);
        m_routineDown = {};
    }
    m_routineUp = PlovanTools::LocalPosition(transform(), upVector, kMotionSeconds, 0.0f);
    isUp = true;
}

void ClothSelectionAnimation::DownAnimation() {
    TakeRestPlace();
    if (m_routineUp) {
        RoutineRunner::StopOne(m_routineUp);
        m_routineUp = {};
    }
    m_routineDown = PlovanTools::LocalPosition(transform(), downVector, kMotionSeconds, 0.0f);
    isUp = false;
}
