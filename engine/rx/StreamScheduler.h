#pragma once
// Drives the every-frame and every-fixed-step streams and the timers of engine::rx.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/IDisposable.h"
#include "engine/core/Subsystem.h"

namespace engine::rx {

class StreamScheduler : public Subsystem {
public:
    enum class Kind { EveryUpdate, EveryFixedUpdate, Timer };

    std::shared_ptr<IDisposable> Add(Kind kind, std::function<void()> fn, float seconds = 0,
                                     bool realtime = false);
    void RunFrame();
    void RunFixedStep();
    std::size_t ActiveCount() const;
    void Clear();

    void OnShutdown() override { Clear(); }
    /// Kept until every other subsystem is gone: their teardown may still dispose subscriptions.
    int Order() const override { return -1000; }

private:
    struct Subscription : IDisposable {
        Kind kind;
        std::function<void()> fn;
        double due = 0;
        bool realtime = false;
        bool disposed = false;
        void Dispose() override {
            disposed = true;
            fn = nullptr;
        }
        bool IsDisposed() const override { return disposed; }
    };
    void Sweep();

    std::vector<std::shared_ptr<Subscription>> _subs;
    int _passes = 0;
};

} // namespace engine::rx
