/*
 * Falls back to linear easing when no function is given, so an operation can call it.
 */
#include "utility/core/PlovanOperation.h"

#include "utility/core/EasingTools/Easing.h"

namespace PlovanLibrary::Core {

void PlovanOperation::UseEaseOrLinear(EaseMethod ease) {
    m_easeMethod = ease ? std::move(ease) : EaseMethod(&EasingTools::Easing::EaseLinear);
}

}  // namespace PlovanLibrary::Core
