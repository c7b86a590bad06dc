/*
 * Both switches overwrite the one global ambient intensity, so the last call wins.
 */
#include "game/flow/LightManager.h"

#include "engine/render/RenderSettings.h"

void LightManager::SwitchLightInLab() { engine::RenderSettings::ambientIntensity = IntensityInLab; }

void LightManager::SwitchLightInGame() { engine::RenderSettings::ambientIntensity = IntensityInGame; }
