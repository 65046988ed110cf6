#include "engine/rx/Disposable.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine::rx {

Disposable& Disposable::AddTo(Component& component) {
    component.AddDisposable(*this);
    return *this;
}

Disposable& Disposable::AddTo(CompositeDisposable& group) {
    group.Add(*this);
    return *this;
}

void CompositeDisposable::Add(const Disposable& d) {
    if (_disposed) {
        Disposable(d).Dispose();
        return;
    }
    _items.push_back(d);
}

void CompositeDisposable::Dispose() {
    _disposed = true;
    Clear();
}

void CompositeDisposable::Clear() {
    auto items = std::move(_items);
    _items.clear();
    for (auto& d : items)
        d.Dispose();
}

} // namespace engine::rx

namespace engine {

// Component's subscription member is defined with the disposables, so that core does not depend on rx.
void Component::AddDisposable(const rx::Disposable& d) {
    if (!d.State()) return;
    if (_destroyed) {
        d.State()->Dispose();
        return;
    }
    // Finished subscriptions are swept once the list has doubled since the last sweep, so a component that
    // owns many tweens or streams pays amortised constant time per subscription.
    if (_disposables.size() >= _disposablesSweepAt) {
        std::erase_if(_disposables, [](const std::shared_ptr<IDisposable>& s) { return s->IsDisposed(); });
        _disposablesSweepAt = std::max<std::size_t>(8, 2 * _disposables.size());
    }
    _disposables.push_back(d.State());
}

} // namespace engine
