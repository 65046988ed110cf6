#include "engine/rx/Disposable.h"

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
    std::erase_if(_disposables, [](const std::shared_ptr<IDisposable>& s) { return s->IsDisposed(); });
    _disposables.push_back(d.State());
}

} // namespace engine
