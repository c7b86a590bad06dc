#pragma once
// Every tuning value of the game, one struct per subsystem, each read from its own table of the settings file
// (content/data/settings.toml: [flow], [arena], ...). A subsystem keeps its struct and its Describe in its own
// content room (content/arena/ArenaSettings.h); this file only gathers them, and GameSettings.cpp lists the
// tables in file order.
//
// How the game reaches them: hero-arena loads them at start-up, before anything opens (app/Runtime.cpp, with
// LoadSettings), and hands them to RegisterScenes, which keeps a copy for the scene "Game"; its builder passes them,
// as `const GameSettings&`, to the builder of each subsystem (content/game/), which copies the values into the
// fields of the components it creates. Game code reads its component fields, never this struct. Tests build with
// `GameSettings{}`: the defaults, which are the shipped file's values.

#include "content/analytics/AnalyticsSettings.h"
#include "content/arena/ArenaSettings.h"
#include "content/camera/CameraSettings.h"
#include "content/combat/CombatSettings.h"
#include "content/flow/FlowSettings.h"
#include "content/lab/LabSettings.h"
#include "content/mobs/MobsSettings.h"
#include "content/player/PlayerSettings.h"
#include "content/ui/UISettings.h"

#include <span>

namespace content {

struct GameSettings {
    FlowSettings flow;
    ArenaSettings arena;
    PlayerSettings player;
    CombatSettings combat;
    MobsSettings mobs;
    LabSettings lab;
    UISettings ui;
    CameraSettings camera;
    AnalyticsSettings analytics;
};

/// One table of the settings file: its name and how its keys fill GameSettings.
struct SettingsSection {
    const char* name;
    void (*describe)(SettingsTable& table, GameSettings& settings);
};

/// Every table, in the order of the shipped file.
std::span<const SettingsSection> SettingsSections();

}  // namespace content
