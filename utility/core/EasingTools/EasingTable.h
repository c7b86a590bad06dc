#pragma once
// The easing table game designers compare curves with (`hero-arena --easing-table`): CSV with the header
// "function,x,value", then every easing function by name at x = 0, 0.01, ..., 1.

#include <iosfwd>

namespace PlovanLibrary::Core::EasingTools {

/// Writes the table: one row per function and x, functions in Easing::All() order, x ascending. x is the
/// shortest text that reads back as the float passed in (0, 0.01, ..., 1); value has 9 significant digits
/// (enough to read back the exact float). Lines end with "\n".
void WriteEasingTable(std::ostream& out);

}  // namespace PlovanLibrary::Core::EasingTools
