/*
 * Keeps a level number in the preferences, shows it in a label and passes level starts and ends to
 * the analytics instance when there is one.
 */
#include "game/analytics/AnalyticsDemo.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/analytics/PlovanAnalytics.h"
#include "game/progress/SaturatingInt.h"

#include <string>

void AnalyticsDemo::Start() {
    if (!engine::Prefs::HasKey(PlovanAnalytics::kKeyLevel)) {
        level = 1;
        engine::Prefs::SetInt(PlovanAnalytics::kKeyLevel, level);
    }
    level = engine::Prefs::GetInt(PlovanAnalytics::kKeyLevel, 0);
    RefreshLevel();
}

void AnalyticsDemo::RefreshLevel() {
    if (LevelText) LevelText->text = "Level " + std::to_string(level);
}

void AnalyticsDemo::StartGame() {
    if (auto analytics = PlovanAnalytics::Instance()) analytics->StartLevelEvent();
}

void AnalyticsDemo::FinishGame(bool win) {
    // Reported before the level moves on, so the stored key still holds the level just played.
    if (auto analytics = PlovanAnalytics::Instance()) analytics->EndLevelEvent(win);
    if (!win) return;
    level = progress::SaturatingAdd(level, 1);
    engine::Prefs::SetInt(PlovanAnalytics::kKeyLevel, level);
    RefreshLevel();
}
