#include "utility/core/EasingTools/EasingTable.h"

#include "utility/core/EasingTools/Easing.h"

#include <fmt/format.h>

#include <ostream>

namespace PlovanLibrary::Core::EasingTools {

void WriteEasingTable(std::ostream& out) {
    constexpr int kSteps = 100;
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "function,x,value\n");
    for (const Easing::Named& ease : Easing::All()) {
        for (int i = 0; i <= kSteps; ++i) {
            // Divided, not summed: summing 0.01 a hundred times drifts away from the listed points.
            const float x = float(i) / float(kSteps);
            // Adding 0 turns -0 (EaseInOutBack at 0) into 0, which is what a reader expects to see.
            const float value = ease.function(x) + 0.0f;
            fmt::format_to(std::back_inserter(text), "{},{},{:.9g}\n", ease.name, x, value);
        }
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace PlovanLibrary::Core::EasingTools
