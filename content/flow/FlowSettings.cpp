/*
 * Binds each field of FlowSettings to a key and, for numbers, a range in a SettingsTable. Themes
 * go through text: the enum value becomes its member name, the table handles that string against
 * the accepted names, and the result is converted back into the field.
 */
#include "content/flow/FlowSettings.h"

#include "content/settings/SettingsTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {
namespace {

// Every theme's member name, the only values a theme setting accepts.
std::span<const std::string_view> ThemeNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        // Walks the enum by number with both ends included, so EMPTY is accepted too. A theme
        // added after MY_HERO_ACADEMIA stays refused until this bound moves.
        for (int i = int(Constants::AnimeType::EMPTY); i <= int(Constants::AnimeType::MY_HERO_ACADEMIA); ++i)
            all.push_back(Constants::ToString(Constants::AnimeType(i)));
        return all;
    }();
    // The views point into the strings of `names`, so that vector must be static, built first and
    // never changed. The returned span in turn needs `views` to be static.
    static const std::vector<std::string_view> views(names.begin(), names.end());
    return views;
}

// A theme is written by its member name ("NARUTO").
void Theme(SettingsTable& table, std::string_view key, Constants::AnimeType& field) {
    // Starts from the field's present value, so the table is handed the current theme's name
    // rather than an empty string.
    std::string name = Constants::ToString(field);
    table.String(key, name, ThemeNames());
    field = Constants::ConvertStringToAnim(name);
}

}  // namespace

void Describe(SettingsTable& table, FlowSettings& s) {
    table.Bool("isDebugMode", s.isDebugMode);
    table.Bool("isStartGame", s.isStartGame);
    Theme(table, "headDebug", s.headDebug);
    Theme(table, "bodyDebug", s.bodyDebug);
    Theme(table, "pantsDebug", s.pantsDebug);
    table.Float("timeOutProjectile", s.timeOutProjectile, 0.1f, 30.0f);
    table.Float("speedProjectile", s.speedProjectile, 0.1f, 100.0f);
    table.Float("maxAngleProjectiles", s.maxAngleProjectiles, 0.0f, 180.0f);
    table.Float("distanceAutoTarget", s.distanceAutoTarget, 0.0f, 50.0f);
    table.Float("fastClickTime", s.fastClickTime, 0.0f, 2.0f);
    table.Vector2("minMaxPlayerSpeed", s.minMaxPlayerSpeed, 0.0f, 30.0f);
    table.Int("normalAttackRepeat", s.normalAttackRepeat, 0, 20);
    table.Float("IntensityInGame", s.IntensityInGame, 0.0f, 8.0f);
    table.Float("IntensityInLab", s.IntensityInLab, 0.0f, 8.0f);
    table.Bool("activateAutoTarget", s.activateAutoTarget);
    table.Bool("playerCanAttack", s.playerCanAttack);
    table.Bool("showDamageZone", s.showDamageZone);
}

}  // namespace content
