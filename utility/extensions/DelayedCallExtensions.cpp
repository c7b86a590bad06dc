#include "utility/extensions/DelayedCallExtensions.h"

#include "engine/core/Routine.h"

namespace DelayedCallExtensions {

namespace {

// Parameters are taken by value: they live in the routine's frame for as long as it waits.
engine::Routine DelayedCall(std::function<void()> callback, float time) {
    co_await engine::Wait(time);
    callback();  // an empty callback throws here, and the scheduler logs it with the component
}

}  // namespace

void Invoke(engine::Component& component, std::function<void()> callback, float time) {
    component.StartRoutine(DelayedCall(std::move(callback), time));
}

}  // namespace DelayedCallExtensions
