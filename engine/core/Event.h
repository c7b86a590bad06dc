#pragma once
// Event<Args...>: a multicast callback list. Add appends (the same handler twice is called twice); Remove takes
// away the last matching one. Raising calls the list as it stood when the raise began, in subscription order,
// so handlers may add or remove handlers (themselves included) without disturbing the current raise.

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

/// Names one lambda subscription so that it can be removed; 0 is "none".
struct EventToken {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const EventToken&) const = default;
};

namespace detail {
/// Identity of a member-function subscription: the owner plus the bytes of the member pointer.
struct HandlerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const HandlerKey&) const = default;
};
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

private:
    struct Entry {
        detail::HandlerKey key;
        EventToken token;
        ObjectId owner;
        Handler call;
    };
    // Copy-on-write: a raise holds the vector it started with while subscriptions replace it.
    struct State {
        std::shared_ptr<const std::vector<Entry>> entries;
        uint64_t nextToken = 0;
    };

public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Subscribes `owner->method`. If `owner` is a scene object or component that is destroyed without removing
    /// itself, later raises skip it with a warning instead of calling into freed memory.
    template <class C>
    void Add(C* owner, void (C::*method)(Args...)) {
        Entry entry;
        entry.key = MakeKey(owner, method);
        entry.call = [owner, method](Args... args) { (owner->*method)(args...); };
        if constexpr (std::is_base_of_v<Object, C>) entry.owner = static_cast<const Object*>(owner)->id();
        Append(std::move(entry));
    }

    /// Subscribes a callable; keep the token to remove it.
    EventToken Add(Handler handler) {
        Entry entry;
        entry.token = EventToken{++m_state->nextToken};
        entry.call = std::move(handler);
        EventToken token = entry.token;
        Append(std::move(entry));
        return token;
    }

    /// Removes the last subscription of `owner->method`; nothing when there is none.
    template <class C>
    void Remove(C* owner, void (C::*method)(Args...)) {
        detail::HandlerKey key = MakeKey(owner, method);
        RemoveLast([&](const Entry& e) { return !e.token && e.key == key; });
    }

    void Remove(EventToken token) {
        if (token) RemoveLast([&](const Entry& e) { return e.token == token; });
    }

    /// Calls every handler subscribed when the raise began, in subscription order.
    void Raise(Args... args) const {
        std::shared_ptr<const std::vector<Entry>> snapshot = m_state->entries;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.owner.index != 0 && !ObjectRegistry::IsAlive(entry.owner)) {
                Log::Warning("Event: skipped a handler whose owner was destroyed without removing it");
                continue;
            }
            entry.call(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    size_t count() const { return m_state->entries ? m_state->entries->size() : 0; }
    bool empty() const { return count() == 0; }
    void Clear() { m_state->entries.reset(); }

    /// A subscription that removes itself when destroyed (the safe default for engine code).
    class Connection {
    public:
        Connection() = default;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        Connection(Connection&& other) noexcept { *this = std::move(other); }
        Connection& operator=(Connection&& other) noexcept {
            Disconnect();
            m_state = std::move(other.m_state);
            m_token = other.m_token;
            other.m_token = {};
            return *this;
        }
        ~Connection() { Disconnect(); }
        void Disconnect() {
            if (auto state = m_state.lock(); state && m_token) Event::RemoveFrom(*state, m_token);
            m_state.reset();
            m_token = {};
        }

    private:
        friend class Event;
        std::weak_ptr<State> m_state;
        EventToken m_token;
    };

    [[nodiscard]] Connection Connect(Handler handler) {
        Connection connection;
        connection.m_token = Add(std::move(handler));
        connection.m_state = m_state;
        return connection;
    }

private:
    template <class C>
    static detail::HandlerKey MakeKey(C* owner, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(detail::HandlerKey::method), "member pointer larger than expected");
        detail::HandlerKey key;
        key.owner = owner;
        std::memcpy(key.method.data(), &method, sizeof(method));
        return key;
    }

    void Append(Entry entry) {
        auto next = m_state->entries ? std::make_shared<std::vector<Entry>>(*m_state->entries)
                                     : std::make_shared<std::vector<Entry>>();
        next->push_back(std::move(entry));
        m_state->entries = std::move(next);
    }

    template <class Match>
    static void RemoveLastIn(State& state, Match match) {
        if (!state.entries) return;
        const std::vector<Entry>& current = *state.entries;
        for (size_t i = current.size(); i-- > 0;) {
            if (!match(current[i])) continue;
            auto next = std::make_shared<std::vector<Entry>>(current);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            state.entries = std::move(next);
            return;
        }
    }
    template <class Match>
    void RemoveLast(Match match) {
        RemoveLastIn(*m_state, match);
    }
    static void RemoveFrom(State& state, EventToken token) {
        RemoveLastIn(state, [&](const Entry& e) { return e.token == token; });
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace engine
