#pragma once
// The install-attribution service as the game sees it: a client obtained for the game's API key, connected, then
// sent named events with an optional text value. The key is a secret of the build: it lives in the settings file
// and is handed to the service only, never logged, shown or written to the event files.

#include <memory>
#include <string>
#include <string_view>

namespace analytics {

class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    /// Opens (or re-opens, after the application comes back from pause) the session with the service.
    virtual void Connect() = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const std::string& value) = 0;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    /// The client for `apiKey`; empty when the service has none for it.
    virtual std::shared_ptr<AttributionClient> GetClient(const std::string& apiKey) = 0;
};

/// How the service's API keys are written: 32 upper-case letters (A to Z) and digits.
inline constexpr std::string_view kAttributionApiKeyForm = "32 upper-case letters and digits";

/// Whether `key` has the form of an API key (kAttributionApiKeyForm).
bool IsAttributionApiKey(std::string_view key);

}  // namespace analytics
