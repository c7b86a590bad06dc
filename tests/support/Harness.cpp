/*
 * Silences the engine's console log for as long as a harness lives.
 */
#include "tests/support/Harness.h"

namespace test {

Harness::Harness(float frameTime) : frameTime(frameTime) { engine::Log::EnableConsole(false); }

Harness::~Harness() { engine::Log::EnableConsole(true); }

}  // namespace test
