/*
 * Turns analytics enumerations into the text used in events; PlovanAnalytics puts the ad type's
 * name into its app-metrics report.
 */
#include "game/analytics/GameAnalyticsClient.h"

namespace analytics {

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "start";
}

std::string_view ToString(AdAction) { return "show"; }

std::string ToString(AdType type) {
    switch (type) {
        case AdType::Undefined: return "Undefined";
        case AdType::Video: return "Video";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::Playable: return "Playable";
        case AdType::Interstitial: return "Interstitial";
        case AdType::OfferWall: return "OfferWall";
        case AdType::Banner: return "Banner";
    }
    // The return type owns its text because this number is built at run time: a value of 9 gives
    // "9".
    return std::to_string(static_cast<int>(type));
}

}  // namespace analytics
