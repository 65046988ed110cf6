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
