#pragma once
// Something that can be released once: a stream subscription, a timer, a group of them.

namespace engine {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

} // namespace engine
