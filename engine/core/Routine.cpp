#include "engine/core/Routine.h"

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

struct RoutineScheduler::Record {
    uint64_t id = 0;
    const Component* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost routine, where the next segment begins
    RoutineWait wait;
    std::function<bool()> condition;  // WaitUntil's, checked once the wait above has passed
    bool running = false;             // its segment is on the call stack now
    bool stopRequested = false;       // stopped while running: finish when the segment returns
    bool finished = false;
};

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A child hands control straight back to the routine that awaited it; a top-level routine returns
    // to the scheduler, which sees it done and frees it.
    if (auto continuation = h.promise().continuation) return continuation;
    return std::noop_coroutine();
}

RoutineScheduler::RoutineScheduler() { s_current = this; }

RoutineScheduler::~RoutineScheduler() {
    Clear();
    if (s_current == this) s_current = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
    HERO_ASSERT(s_current, "no RoutineScheduler exists: create the Engine before starting routines");
    return *s_current;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    auto record = std::make_unique<Record>();
    record->id = ++m_nextId;
    record->owner = owner;
    record->root = root;
    Record& started = *record;
    m_records.push_back(std::move(record));
    m_byOwner[owner].push_back(&started);
    RunSegment(started, root);
    // One that ended in its first segment is not named: a handle means there is something left to stop.
    return started.finished ? RoutineHandle{} : RoutineHandle{started.id};
}

void RoutineScheduler::RunSegment(Record& record, std::coroutine_handle<> resumeAt) {
    Record* outer = s_running;  // a routine may start another from inside its own segment
    s_running = &record;
    record.running = true;
    resumeAt.resume();
    record.running = false;
    s_running = outer;
    if (record.stopRequested || record.root.done()) Finish(record);
}

void RoutineScheduler::Finish(Record& record, std::exception_ptr error) {
    if (record.finished) return;
    if (!error && record.root.done()) error = record.root.promise().exception;
    if (error) {
        std::string where = record.owner
                                ? TypeName(typeid(*record.owner)) + " on '" + record.owner->gameObject().name + "'"
                                : std::string("no owner");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("Routine of {0} ended by an exception: {1}", where, e.what());
        } catch (...) {
            Log::Error("Routine of {0} ended by an unknown exception", where);
        }
    }
    if (auto owned = m_byOwner.find(record.owner); owned != m_byOwner.end()) {
        std::erase(owned->second, &record);
        if (owned->second.empty()) m_byOwner.erase(owned);
    }
    record.root.destroy();
    record.root = {};
    record.leaf = {};
    record.condition = nullptr;
    record.finished = true;
    m_needsCompaction = true;
}

RoutineScheduler::Record* RoutineScheduler::Find(RoutineHandle handle) const {
    if (!handle) return nullptr;
    // Records stay in start order, so ids increase along the vector.
    auto it = std::lower_bound(m_records.begin(), m_records.end(), handle.id,
                               [](const std::unique_ptr<Record>& r, uint64_t id) { return r->id < id; });
    return it != m_records.end() && (*it)->id == handle.id ? it->get() : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component* owner) {
    Record* record = Find(handle);
    if (record && record->owner == owner) Stop(*record);
}

void RoutineScheduler::Stop(Record& record) {
    if (record.finished) return;
    if (record.running) {
        record.stopRequested = true;
    } else {
        Finish(record);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    // Over a copy, and again until none is left: finishing a routine takes it off the owner's list, and the
    // locals of a destroyed frame may start more for the same owner. A running one stays listed, marked.
    for (;;) {
        auto owned = m_byOwner.find(owner);
        if (owned == m_byOwner.end()) return;
        std::vector<Record*> pending;
        for (Record* record : owned->second)
            if (!record->stopRequested) pending.push_back(record);
        if (pending.empty()) return;
        for (Record* record : pending) Stop(*record);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Record* record = Find(handle);
    return record && !record->finished && !record->stopRequested;
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(std::count_if(m_records.begin(), m_records.end(), [](const std::unique_ptr<Record>& r) {
        return !r->finished && !r->stopRequested;
    }));
}

void RoutineScheduler::ResumeDue() {
    ++m_resumeDepth;
    // Routines started during this pass ran their first segment already and wait at least until next frame.
    const size_t count = m_records.size();
    const int frame = Time::frameCount;
    const double now = Time::timeAsDouble + 1e-6;  // absorbs the rounding of summed frame times
    for (size_t i = 0; i < count; ++i) {
        Record& record = *m_records[i];
        if (record.finished || record.stopRequested) continue;
        if (frame <= record.wait.afterFrame || now < record.wait.untilTime) continue;
        if (record.condition && !ConditionMet(record)) continue;
        RunSegment(record, record.leaf);
    }
    --m_resumeDepth;
    CompactIfNeeded();
}

bool RoutineScheduler::ConditionMet(Record& record) {
    // Checked as part of the routine: a condition that stops its own routine (through its owner) must not free
    // the frame it reads from, nor the condition itself, while it runs; the stop takes effect once it returns.
    std::exception_ptr error;
    bool met = false;
    record.running = true;
    try {
        met = record.condition();
    } catch (...) {
        error = std::current_exception();
    }
    record.running = false;
    if (error || record.stopRequested) {
        Finish(record, error);
        return false;
    }
    if (met) record.condition = nullptr;
    return met;
}

void RoutineScheduler::CompactIfNeeded() {
    if (!m_needsCompaction || m_resumeDepth > 0) return;
    std::erase_if(m_records, [](const std::unique_ptr<Record>& r) { return r->finished; });
    m_needsCompaction = false;
}

void RoutineScheduler::Clear() {
    // By index and marked first: a destroyed frame's locals may stop or start routines as they go.
    for (size_t i = 0; i < m_records.size(); ++i) {
        Record& record = *m_records[i];
        if (record.finished) continue;
        record.finished = true;
        if (Routine::Handle root = std::exchange(record.root, {})) root.destroy();
    }
    m_records.clear();
    m_byOwner.clear();
    m_needsCompaction = false;
}

void RoutineScheduler::SuspendCurrent(std::coroutine_handle<> leaf, RoutineWait wait, std::function<bool()> condition) {
    HERO_ASSERT(s_running, "a routine awaited Wait/NextFrame outside the scheduler: start it with StartRoutine");
    s_running->leaf = leaf;
    s_running->wait = wait;
    if (condition) s_running->condition = std::move(condition);
}

void Wait::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::SuspendCurrent(h, {Time::frameCount, Time::timeAsDouble + double(seconds)});
}

void NextFrame::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::SuspendCurrent(h, {Time::frameCount, 0.0});
}

void WaitUntil::await_suspend(std::coroutine_handle<> h) {
    RoutineScheduler::SuspendCurrent(h, {Time::frameCount, 0.0}, std::move(condition));
}

}  // namespace engine
