/*
 * Pairs each table name with a function that describes its GameSettings member, so parsing and
 * writing walk one list.
 */
#include "content/settings/GameSettings.h"

namespace content {
namespace {

// The member is a template argument, so each instantiation fits SettingsSection's plain function
// pointer.
template <auto Member>
void DescribeMember(SettingsTable& table, GameSettings& settings) {
    Describe(table, settings.*Member);
}

// WriteSettings emits tables in this order; ParseSettings rejects names not listed.
constexpr SettingsSection kSections[] = {
    {"flow", &DescribeMember<&GameSettings::flow>},
    {"arena", &DescribeMember<&GameSettings::arena>},
    {"player", &DescribeMember<&GameSettings::player>},
    {"combat", &DescribeMember<&GameSettings::combat>},
    {"mobs", &DescribeMember<&GameSettings::mobs>},
    {"lab", &DescribeMember<&GameSettings::lab>},
    {"ui", &DescribeMember<&GameSettings::ui>},
    {"camera", &DescribeMember<&GameSettings::camera>},
    {"analytics", &DescribeMember<&GameSettings::analytics>},
};

}  // namespace

std::span<const SettingsSection> SettingsSections() { return kSections; }

}  // namespace content
