#pragma once
// engine::Event<Args...>: a multicast notification that behaves like a delegate.
// - Member handlers are subscribed with their owner and removed by the same (owner, method) pair; a pair
//   subscribed twice is called twice and removed one at a time, the latest first.
// - Callable handlers name their owner first, `ev.Subscribe(*this, [this] { ... })`, and are removed by the
//   token Subscribe returned or by the owner's destruction. SubscribeUnowned is only for code that outlives
//   every scene object (static services, subsystems that unsubscribe in their destructor, tests).
// - Raising is re-entrant: handlers may subscribe, unsubscribe or raise again. Handlers added during a raise
//   are first called by the next raise; handlers removed during a raise are not called afterwards.
// - A handler whose owner is an engine::Object that has been destroyed is removed: from that moment it is
//   never called nor counted, and its callable is let go at the next raise or when later subscriptions
//   sweep the list; so a forgotten unsubscribe never calls into a dead component. An owner that is merely
//   disabled or inactive keeps its handlers.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using EventToken = std::uint64_t;

namespace detail {
struct MemberFnKey {
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const MemberFnKey&) const = default;
};
template <class M>
MemberFnKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MemberFnKey::bytes), "unexpected member function pointer size");
    MemberFnKey k;
    std::memcpy(k.bytes.data(), &method, sizeof(M));
    return k;
}
inline EventToken NextEventToken() {
    static EventToken next = 1;
    return next++;
}
} // namespace detail

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class T, class... P>
    void Subscribe(T* owner, void (T::*method)(P...)) {
        Handler h;
        h.owner = owner;
        h.key = detail::KeyOf(method);
        if constexpr (std::is_base_of_v<Object, T>) h.life = static_cast<Object*>(owner)->LifeToken();
        h.fn = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        _handlers.push_back(std::move(h));
    }

    template <class T, class... P>
    void Unsubscribe(T* owner, void (T::*method)(P...)) {
        const auto key = detail::KeyOf(method);
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (!it->removed && it->token == 0 && it->owner == owner && it->key == key) {
                Remove(std::next(it).base());
                return;
            }
        }
    }

    /// Subscribes a callable that belongs to `owner` (usually `*this`): it is removed when the owner is
    /// destroyed. Keep the token to unsubscribe it earlier.
    EventToken Subscribe(const Object& owner, std::function<void(Args...)> fn) {
        return Add(std::move(fn), owner.LifeToken());
    }
    /// Subscribes a callable that belongs to nobody; it stays until unsubscribed by its token.
    EventToken SubscribeUnowned(std::function<void(Args...)> fn) { return Add(std::move(fn), nullptr); }

    void Unsubscribe(EventToken token) {
        if (token == 0) return;
        for (auto it = _handlers.begin(); it != _handlers.end(); ++it) {
            if (!it->removed && it->token == token) {
                Remove(it);
                return;
            }
        }
    }

    void Invoke(Args... args) {
        const std::size_t count = _handlers.size();
        ++_raising;
        for (std::size_t i = 0; i < count; ++i) {
            if (_handlers[i].removed) continue;
            if (_handlers[i].life && !_handlers[i].life->alive) {
                _handlers[i].removed = true;
                _dirty = true;
                continue;
            }
            // Copy: the handler may unsubscribe itself, and the vector may grow while it runs.
            auto fn = _handlers[i].fn;
            fn(args...);
        }
        if (--_raising == 0 && _dirty) Compact();
    }
    void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

    /// Number of handlers that would be called, dead owners excluded.
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& h : _handlers)
            if (!h.removed && (!h.life || h.life->alive)) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }

    void Clear() {
        if (_raising > 0) {
            for (auto& h : _handlers)
                h.removed = true;
            _dirty = true;
        } else {
            _handlers.clear();
        }
    }

private:
    struct Handler {
        EventToken token = 0; // 0 for member handlers
        const void* owner = nullptr;
        detail::MemberFnKey key{};
        std::shared_ptr<Object::Life> life;
        std::function<void(Args...)> fn;
        bool removed = false;
    };

    EventToken Add(std::function<void(Args...)> fn, std::shared_ptr<Object::Life> life) {
        // An event that is subscribed to often but seldom raised (a static one, heard by every spawned
        // panel) lets go of dead owners' callables here too, once the list has doubled since the last sweep.
        if (_raising == 0 && _handlers.size() >= _sweepAt) {
            Compact();
            _sweepAt = std::max<std::size_t>(8, 2 * _handlers.size());
        }
        Handler h;
        h.token = detail::NextEventToken();
        h.fn = std::move(fn);
        h.life = std::move(life);
        _handlers.push_back(std::move(h));
        return _handlers.back().token;
    }

    void Remove(typename std::vector<Handler>::iterator it) {
        if (_raising > 0) {
            it->removed = true;
            _dirty = true;
        } else {
            _handlers.erase(it);
        }
    }

    void Compact() {
        std::erase_if(_handlers, [](const Handler& h) { return h.removed || (h.life && !h.life->alive); });
        _dirty = false;
    }

    std::vector<Handler> _handlers;
    std::size_t _sweepAt = 8;
    int _raising = 0;
    bool _dirty = false;
};

} // namespace engine
