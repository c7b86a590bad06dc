/*
 * Returns the HERO_VERSION macro, so the version is fixed at compile time.
 */
#include "engine/core/Application.h"

namespace engine {

const char* Application::version() { return HERO_VERSION; }

}  // namespace engine
