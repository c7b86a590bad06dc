#pragma once
// The tuning values of the cameras: the [camera] table of the settings file. They fill CameraManager's fields of
// the same names and the cameras' field of view. Offsets are world axes and units from the hero, rotations Euler
// degrees; the defaults show the hero in the lower half of a portrait screen with the arena ahead. Defaults equal
// the shipped file's values.

#include "engine/core/Math.h"

namespace content {

class SettingsTable;

struct CameraSettings {
    engine::Vector3 positionOffsetArena{0.0f, 13.0f, -8.0f};
    engine::Vector3 rotationOffsetArena{55.0f, 0.0f, 0.0f};
    engine::Vector3 positionOffsetTransfer{0.0f, 10.0f, -6.5f};
    engine::Vector3 rotationOffsetTransfer{52.0f, 0.0f, 0.0f};
    /// The joystick zoom: the stick's vertical axis is divided by this each frame.
    float speedSlowFocus = 5.0f;
    /// World units along the view axis: the zoom's bounds.
    float minFocus = -3.0f;
    float maxFocus = 3.0f;
    /// Degrees: the vertical field of view of both cameras.
    float fieldOfView = 60.0f;
};

/// The keys of [camera].
void Describe(SettingsTable& table, CameraSettings& settings);

}  // namespace content
