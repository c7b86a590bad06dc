/*
 * Creates a cube for one easing curve and lets a button start and stop its movement. Init makes
 * the cube and subscribes to its completion event, Start finds the button's pictures and
 * subscribes to clicks, and OnDestroy removes both subscriptions. Clicks and completion both end
 * in ShowPlaying, which keeps the flag and the two pictures in step.
 */
#include "utility/showcase/UICell.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "utility/core/RoutineRunner.h"

#include <cmath>

namespace {

// The point of the world's z = 0 plane under a screen point, as `camera` sees it.
engine::Vector3 OnWorldPlane(const engine::Camera& camera, const engine::Vector3& screenPoint) {
    const engine::Transform& eye = camera.transform();
    const float towardsPlane = eye.forward().z;
    // The screen point needs its distance in front of the camera; the plane gives it. A camera looking along the
    // plane has none, and the anchor's own z stands in.
    float distance = screenPoint.z;
    // An eye at z = -10 looking straight along +z gives 10 / 1 = 10. The threshold avoids dividing
    // by a value near zero.
    if (std::abs(towardsPlane) > 1e-4f) distance = -eye.position().z / towardsPlane;
    const engine::Vector3 world = camera.ScreenToWorldPoint(engine::Vector3(screenPoint.x, screenPoint.y, distance));
    return engine::Vector3(world.x, world.y, 0.0f);
}

}  // namespace

void UICell::Init(int easingIndex, engine::Transform& world) {
    if (!cubeTemplate) return;
    engine::GameObject& cubeObject = engine::Instantiate(cubeTemplate, &world);
    TransformCube* cube = cubeObject.GetComponent<TransformCube>();
    if (!cube) cube = &cubeObject.AddComponent<TransformCube>();
    easingCube = cube;
    cube->easeToUse = static_cast<EasingEnum>(easingIndex);
    if (label) label->text = ToString(cube->easeToUse);
    // The cube records its start position in its own Start, so it has to be placed before that
    // runs.
    if (engine::Camera* camera = engine::Camera::main(); camera && anchorCube)
        cubeObject.transform().SetPosition(OnWorldPlane(*camera, anchorCube->position()));
    cube->OnCompleteMovementEvent.Add(this, &UICell::ResetCell);
}

void UICell::Start() {
    if (btnPlayPause) {
        engine::Transform& button = btnPlayPause->transform();
        // A button with fewer than two children leaves the missing picture null, and ShowPlaying
        // skips it.
        if (button.childCount() > 0) imgBtnPlay = &button.GetChild(0).gameObject();
        if (button.childCount() > 1) imgBtnPause = &button.GetChild(1).gameObject();
        btnPlayPause->onClick.Add(this, &UICell::OnClickPlayPause);
    }
    ShowPlaying(false);
}

void UICell::OnDestroy() {
    if (btnPlayPause) btnPlayPause->onClick.Remove(this, &UICell::OnClickPlayPause);
    if (easingCube) easingCube->OnCompleteMovementEvent.Remove(this, &UICell::ResetCell);
}

void UICell::OnClickPlayPause() {
    if (m_bIsPlaying) {
        // The routine is stopped before the cube is put back, or it could move the cube away
        // again.
        PlovanLibrary::Core::RoutineRunner::StopOne(_coMovement);
        if (easingCube) easingCube->transform().SetPosition(easingCube->startPosition());
        ShowPlaying(false);
    } else {
        if (easingCube) _coMovement = easingCube->StartMovement();
        ShowPlaying(true);
    }
}

// Completion resets only the button; the cube stays where the movement ended until the next
// StartMovement.
void UICell::ResetCell() { ShowPlaying(false); }

void UICell::ShowPlaying(bool playing) {
    m_bIsPlaying = playing;
    if (imgBtnPlay) imgBtnPlay->SetActive(!playing);
    if (imgBtnPause) imgBtnPause->SetActive(playing);
}
