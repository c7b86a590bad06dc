#pragma once
// Timed routines: C++20 coroutines that wait in scaled game time and resume once per frame, after Update.
//
//   Routine Blink(Renderer& r) {
//       for (int i = 0; i < 3; ++i) {
//           r.SetEnabled(false);
//           co_await Wait(0.1f);
//           r.SetEnabled(true);
//           co_await NextFrame();
//       }
//   }
//   m_coBlink = StartRoutine(Blink(renderer));   // the first segment runs inside this call
//
// A routine belongs to the component that started it and stops with it. A routine may `co_await` another
// Routine, which runs inside it and resumes it when done.

#include "engine/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;

/// Names one started routine; stopping a routine that has ended does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    /// Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(m_handle, {}); }

    // Awaiting a Routine runs it as a child; the parent resumes when it ends, rethrowing what it threw.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
        }
    };
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{m_handle}; }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

/// What a suspended routine waits for: a frame later than `afterFrame` whose game time has reached `untilTime`.
struct RoutineWait {
    int afterFrame = 0;
    double untilTime = 0.0;
};

/// Runs every started routine. One per engine; the frame loop resumes the due ones after Update.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the first segment of `routine` now; it then belongs to `owner`. Empty handle if it ended at once.
    RoutineHandle Start(Component* owner, Routine routine);
    /// Stops one routine that `owner` started; nothing if it has ended or another component started it. A routine
    /// that stops itself ends at its next wait.
    void Stop(RoutineHandle handle, const Component* owner);
    /// Stops every routine `owner` started.
    void StopAll(const Component* owner);
    /// Resumes, in the order they were started, the routines whose wait has ended.
    void ResumeDue();
    /// Stops everything (engine shutdown).
    void Clear();

    bool IsRunning(RoutineHandle handle) const;
    size_t count() const;

    /// Called by the wait awaiters: the routine now running suspends on `wait`, resuming `leaf`; when
    /// `condition` is given it must also answer true.
    static void SuspendCurrent(std::coroutine_handle<> leaf, RoutineWait wait,
                               std::function<bool()> condition = nullptr);
    static RoutineScheduler& Current();

private:
    struct Record;
    Record* Find(RoutineHandle handle) const;
    void Stop(Record& record);
    void RunSegment(Record& record, std::coroutine_handle<> resumeAt);
    /// Checks a WaitUntil condition; an exception it throws ends the routine like one from the routine's body.
    bool ConditionMet(Record& record);
    /// Frees the routine, logging `error` (or what its body threw) with its owner.
    void Finish(Record& record, std::exception_ptr error = nullptr);
    void CompactIfNeeded();

    std::vector<std::unique_ptr<Record>> m_records;  // in start order
    // The live routines of each owner, in start order. Every destroyed or disabled component asks for its
    // routines, and most have none: a look-up here rather than a walk over every routine in the scene.
    std::unordered_map<const Component*, std::vector<Record*>> m_byOwner;
    uint64_t m_nextId = 0;
    bool m_needsCompaction = false;
    int m_resumeDepth = 0;
    static inline RoutineScheduler* s_current = nullptr;
    static inline Record* s_running = nullptr;
};

/// Waits `seconds` of scaled game time; ends at the first frame at or after that time, so Wait(0) ends next frame.
struct Wait {
    explicit Wait(float seconds) : seconds(seconds) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

/// Checks `condition` once per frame from the next frame on and resumes when it answers true.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

}  // namespace engine
