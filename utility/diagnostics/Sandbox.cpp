#include "utility/diagnostics/Sandbox.h"

#include <array>

void Sandbox::Start() {
    // A scratch spot for trying things out in a scene; nothing depends on it.
    [[maybe_unused]] const std::array<int, 5> values{1, 2, 3, 4, 5};
}
