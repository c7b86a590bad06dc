#include "engine/haptics/HapticsBackend.h"

namespace engine {

HapticsBackend::~HapticsBackend() {
    // Destroying a backend that was already replaced leaves its replacement installed.
    if (Haptics::installed() == this) Haptics::Use(nullptr);
}

}  // namespace engine
