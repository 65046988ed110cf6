#pragma once
// Handles of reactive subscriptions: Disposable (one subscription) and CompositeDisposable (a group
// disposed together). AddTo(component) disposes with the component's destruction.

#include <memory>
#include <vector>

#include "engine/core/IDisposable.h"

namespace engine {
class Component;
}

namespace engine::rx {

class CompositeDisposable;

class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> state) : _state(std::move(state)) {}

    void Dispose() {
        if (_state) _state->Dispose();
    }
    bool IsDisposed() const { return !_state || _state->IsDisposed(); }
    const std::shared_ptr<IDisposable>& State() const { return _state; }

    /// Disposed when the component is destroyed.
    Disposable& AddTo(Component& component);
    Disposable& AddTo(CompositeDisposable& group);

private:
    std::shared_ptr<IDisposable> _state;
};

class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Dispose(); }

    /// Adding to a disposed group disposes the newcomer at once.
    void Add(const Disposable& d);
    /// Disposes everything and refuses what is added later.
    void Dispose();
    /// Disposes everything but stays usable.
    void Clear();
    bool IsDisposed() const { return _disposed; }
    std::size_t Count() const { return _items.size(); }

private:
    std::vector<Disposable> _items;
    bool _disposed = false;
};

} // namespace engine::rx
