#pragma once
// The desktop stand-in for the publisher's SDK: ready on the frame after Initialize, and every level
// notification recorded (and logged at debug level) so that tests and developers can see what was sent:
// the latest kSentLimit of them, so a long session does not grow with every level.

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/RecentHistory.h"
#include "engine/services/IPublisherSdk.h"

namespace engine {

class DesktopPublisherSdk : public IPublisherSdk {
public:
    enum class Kind { Started, Completed, Failed };
    struct Notification {
        Kind kind;
        int levelNumber;
        std::string custom;
    };

    static constexpr std::size_t kSentLimit = 256;

    Event<>& OnReady() override { return _onReady; }
    void Initialize() override;
    bool IsReady() const override { return _ready; }

    void LevelStarted(int levelNumber, std::function<void()> onComplete, const std::string& custom) override;
    void LevelCompleted(int levelNumber, std::function<void()> onComplete,
                        const std::string& custom) override;
    void LevelFailed(int levelNumber, std::function<void()> onComplete, const std::string& custom) override;

    /// The latest kSentLimit notifications, oldest first.
    const std::deque<Notification>& Sent() const { return _sent.Entries(); }
    void ClearSent() { _sent.Clear(); }

private:
    void Record(Kind kind, int levelNumber, std::function<void()>& onComplete, const std::string& custom);

    Event<> _onReady;
    bool _ready = false;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    RecentHistory<Notification> _sent{kSentLimit};
};

} // namespace engine
