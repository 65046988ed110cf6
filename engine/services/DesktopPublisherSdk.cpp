/*
 * Imitates an asynchronous publisher SDK: Initialize announces readiness on a later frame, or at
 * once when there is no runtime. Level notifications go through Record, which stores them, logs
 * them and completes them immediately, whether or not readiness was announced.
 */
#include "engine/services/DesktopPublisherSdk.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/rx/Observable.h"

namespace engine {

void DesktopPublisherSdk::Initialize() {
    // The update callback can outlive this object. _life dies with it, so the expired check must
    // come before any member is touched.
    std::weak_ptr<int> alive = _life;
    auto ready = [this, alive] {
        if (alive.expired()) return; // replaced before it answered
        // Set before the event is raised, so listeners that ask IsReady() already see true.
        _ready = true;
        _onReady.Invoke();
    };
    if (!Runtime::Exists()) {
        // No frame loop (a tool): nothing to wait for.
        ready();
        return;
    }
    // Ready on the next frame, like a real SDK that answers asynchronously: never inside the caller.
    const long askedOn = Time::frameCount;
    // The callback needs the handle that is only returned once the callback has been passed in, so
    // both share it through this pointer.
    auto subscription = std::make_shared<rx::Disposable>();
    *subscription = rx::EveryUpdateUnowned([askedOn, subscription, ready] {
        // Asked on frame 10, an update still running in frame 10 is skipped and frame 11 answers.
        if (Time::frameCount <= askedOn) return;
        subscription->Dispose();
        ready();
    });
}

void DesktopPublisherSdk::Record(Kind kind, int levelNumber, std::function<void()>& onComplete,
                                 const std::string& custom) {
    // In the order of Kind, whose value is the index: Completed is 1, "completed".
    static const char* names[] = {"started", "completed", "failed"};
    _sent.Add({kind, levelNumber, custom});
    Log::Debug(std::string("Publisher: level ") + std::to_string(levelNumber) + " " +
               names[static_cast<int>(kind)]);
    // Runs before the Level call returns, after the notification is stored, so the callback can
    // already find it in Sent().
    if (onComplete) onComplete();
}

void DesktopPublisherSdk::LevelStarted(int levelNumber, std::function<void()> onComplete,
                                       const std::string& custom) {
    Record(Kind::Started, levelNumber, onComplete, custom);
}
void DesktopPublisherSdk::LevelCompleted(int levelNumber, std::function<void()> onComplete,
                                         const std::string& custom) {
    Record(Kind::Completed, levelNumber, onComplete, custom);
}
void DesktopPublisherSdk::LevelFailed(int levelNumber, std::function<void()> onComplete,
                                      const std::string& custom) {
    Record(Kind::Failed, levelNumber, onComplete, custom);
}

} // namespace engine
