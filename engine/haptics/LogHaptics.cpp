/*
 * Turns each feedback into one log line naming its kind.
 */
#include "engine/haptics/LogHaptics.h"

#include "engine/core/Log.h"

namespace engine {

void LogHaptics::Play(HapticKind kind) { Log::Info("Haptics: {0}", HapticKindName(kind)); }

}  // namespace engine
