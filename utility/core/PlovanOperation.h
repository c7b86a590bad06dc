#pragma once
// The shape of a timed animation: an operation object built with its target and parameters, whose Execute() is
// the timed routine that plays it. Operations never start themselves; PlovanTools starts them on the routine
// runner and hands back the handle.

#include "engine/core/Routine.h"

#include <functional>

namespace PlovanLibrary::Core {

class IPlovanOperation {
public:
    virtual ~IPlovanOperation() = default;
    /// The operation's timed routine. The operation must outlive it (PlovanTools keeps it alive while it runs).
    virtual engine::Routine Execute() = 0;
};

class PlovanOperation : public IPlovanOperation {
public:
    /// Shapes the linear progress x (normally in [0, 1]) into the eased fraction.
    using EaseMethod = std::function<float(float)>;

    /// The easing function the routine applies; operations built without one use Easing::EaseLinear.
    const EaseMethod& easeMethod() const { return m_easeMethod; }
    void SetEaseMethod(EaseMethod easeMethod) { m_easeMethod = std::move(easeMethod); }

protected:
    PlovanOperation() = default;

    /// `ease` or, when it is empty, Easing::EaseLinear.
    void UseEaseOrLinear(EaseMethod ease);

private:
    EaseMethod m_easeMethod;
};

}  // namespace PlovanLibrary::Core
