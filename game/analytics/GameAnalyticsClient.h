#pragma once
// The game-analytics service as the game sees it: progression, design and ad events, the start-up calls, and the
// enumerations its events carry. PlovanAnalytics is its one caller; the default backend appends each call to a
// file (AnalyticsFileBackends.h).

#include <functional>
#include <string>
#include <string_view>

namespace analytics {

/// How far the player is in a progression (a level): the three statuses the game reports.
enum class ProgressionStatus { Start, Complete, Fail };

/// What happened to an advertisement; the game only reports showing one.
enum class AdAction { Show };

/// The kinds of advertisement. Their names are sent as they stand ("RewardedVideo").
enum class AdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6
};

/// The four answers of the tracking-authorisation request (iOS).
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };

/// "start", "complete", "fail".
std::string_view ToString(ProgressionStatus status);
/// "show".
std::string_view ToString(AdAction action);
/// The member name ("RewardedVideo"); a value outside the enumeration gives its number as text.
std::string ToString(AdType type);

class GameAnalyticsClient {
public:
    virtual ~GameAnalyticsClient() = default;

    /// Starts the client; the other calls are made after it.
    virtual void Initialize() = 0;
    /// Asks the user whether the device may be tracked; `onAnswer` is called once with the answer.
    virtual void RequestTrackingAuthorization(std::function<void(TrackingAuthorization)> onAnswer) = 0;
    /// Has the ad mediation's impression-level revenue reports forwarded to the service.
    virtual void SubscribeAdRevenueReports() = 0;
    /// A level started, was completed or failed; `progression` names it.
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;
    virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression, int score) = 0;
    /// A free-form event, with or without a number.
    virtual void NewDesignEvent(const std::string& eventId) = 0;
    virtual void NewDesignEvent(const std::string& eventId, double value) = 0;
    virtual void NewAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                            const std::string& placement) = 0;
};

}  // namespace analytics
