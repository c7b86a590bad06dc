#pragma once
// Facts about the running application that game code may read or set.

#include <string>

namespace engine {

struct Application {
    /// Frames per second the windowed loop paces to; headless runs use their fixed frame time instead.
    static inline int targetFrameRate = 60;
    /// The persistent data folder (saves, logs, data assets), set at start-up.
    static inline std::string persistentDataPath;
    /// True when running without a window.
    static inline bool isHeadless = true;
    /// True on a phone (Android, iOS): the screen turns and has a safe area; false on desktops.
    static inline bool isMobilePlatform = false;
    /// Version of the game, "major.minor.patch".
    static const char* version();
};

}  // namespace engine
