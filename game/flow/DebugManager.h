#pragma once
// DebugManager: three debug switches the combat code reads.
#include "utility/core/SceneSingleton.h"

class DebugManager : public PlovanLibrary::Core::SceneSingleton<DebugManager> {
public:
    /// The hero looks for targets on its own.
    bool activateAutoTarget = true;
    /// The hero's attacks go out.
    bool playerCanAttack = true;
    /// Attack volumes show their debug meshes.
    bool showDamageZone = false;
};
