#include "content/camera/CameraSettings.h"

#include "content/settings/SettingsTable.h"

namespace content {

void Describe(SettingsTable&, CameraSettings&) {}

}  // namespace content
