#pragma once
// Runs the game: sets up the engine and its services from the options, then drives frames until the game
// quits, the frame budget is spent, or the process is asked to stop.

#include "app/CommandLine.h"

namespace app {

/// Runs the game with `options`; returns the process exit code.
int Run(const Options& options);

}  // namespace app
