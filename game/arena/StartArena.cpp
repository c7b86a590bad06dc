/*
 * Arms the start zone's detector, with Init before activation because Init switches the volume off
 * and hides the arrow.
 */
#include "game/arena/StartArena.h"

#include "engine/core/GameObject.h"
#include "game/arena/Crate.h"
#include "game/arena/ZoneDetector.h"

void StartArena::Start() {
    if (!zoneDetector) return;
    zoneDetector->Init();
    zoneDetector->ActiveZoneDetector();
}

void StartArena::AddCrate() {
    if (!spawnCrate) return;
    m_crate = Crate::CreateOn(*spawnCrate);
    if (m_crate) m_crate->SpawnCrate();
}
