#pragma once
// UICell: one cell of the easing showcase: a label naming the curve, a play/pause button and the cube it drives.
// The button's child 0 is the play picture and child 1 the pause picture.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "utility/showcase/TransformCube.h"

class UICell : public engine::Component {
public:
    // Settings.
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> btnPlayPause;
    /// Builds a TransformCube object.
    engine::Template cubeTemplate;
    /// An interface element marking where on screen the cube goes.
    engine::Ref<engine::Transform> anchorCube;

    /// The cube this cell made.
    engine::Ref<TransformCube> easingCube;
    engine::Ref<engine::GameObject> imgBtnPlay;
    engine::Ref<engine::GameObject> imgBtnPause;

    /// Makes the cube under `world` for curve `easingIndex`, names the curve and places the cube on the world's
    /// z = 0 plane under the anchor, as the main camera sees it.
    void Init(int easingIndex, engine::Transform& world);
    /// Not playing; the button toggles.
    void Start() override;
    void OnDestroy() override;

    /// Playing: stop, cube back to its start, play shown. Not playing: start the cube, pause shown.
    void OnClickPlayPause();
    bool isPlaying() const { return m_bIsPlaying; }

private:
    void ResetCell();
    void ShowPlaying(bool playing);

    bool m_bIsPlaying = false;
    engine::RoutineHandle _coMovement;
};
