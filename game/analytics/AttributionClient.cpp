/*
 * Checks only a key's length and characters, without asking the service; one lower-case letter
 * fails it.
 */
#include "game/analytics/AttributionClient.h"

#include <algorithm>

namespace analytics {

bool IsAttributionApiKey(std::string_view key) {
    constexpr size_t kLength = 32;
    return key.size() == kLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

}  // namespace analytics
