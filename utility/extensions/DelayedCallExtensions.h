#pragma once
// DelayedCallExtensions: call something once after a delay, as a routine of the component passed in. The call is
// cancelled with that component (its object deactivated or destroyed, or the component disabled) and survives
// the caller when the caller passed another component.
//
//   DelayedCallExtensions::Invoke(*this, [this] { SpawnMobs(); }, 0.5f);

#include "engine/core/Component.h"

#include <functional>

namespace DelayedCallExtensions {

/// Calls `callback` once, `time` seconds of scaled game time from now (0: next frame, never at once), after that
/// frame's updates. Nothing happens, apart from the engine's warning, when `component` is inactive now.
void Invoke(engine::Component& component, std::function<void()> callback, float time);

}  // namespace DelayedCallExtensions
