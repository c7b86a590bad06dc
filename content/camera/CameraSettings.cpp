#include "content/camera/CameraSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable& table, CameraSettings& s) {
    table.Vector3("positionOffsetArena", s.positionOffsetArena, -50.0f, 50.0f);
    table.Vector3("rotationOffsetArena", s.rotationOffsetArena, -180.0f, 180.0f);
    table.Vector3("positionOffsetTransfer", s.positionOffsetTransfer, -50.0f, 50.0f);
    table.Vector3("rotationOffsetTransfer", s.rotationOffsetTransfer, -180.0f, 180.0f);
    // Zero would divide by zero; a small divisor makes the zoom jump from bound to bound.
    table.Float("speedSlowFocus", s.speedSlowFocus, 0.5f, 100.0f);
    table.Float("minFocus", s.minFocus, -20.0f, 0.0f);
    table.Float("maxFocus", s.maxFocus, 0.0f, 20.0f);
    table.Float("fieldOfView", s.fieldOfView, 20.0f, 120.0f);
}

}  // namespace content
