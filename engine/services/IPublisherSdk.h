#pragma once
// The publisher's SDK as the game sees it: start it up and hear when it is ready, and tell it when a level
// starts, is completed or is failed (by the one-based overall level number).

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

class IPublisherSdk {
public:
    virtual ~IPublisherSdk() = default;

    /// Raised when the SDK is ready (after Initialize); listen before asking it to initialise.
    virtual Event<>& OnReady() = 0;
    virtual void Initialize() = 0;
    virtual bool IsReady() const = 0;

    virtual void LevelStarted(int levelNumber, std::function<void()> onComplete,
                              const std::string& custom) = 0;
    virtual void LevelCompleted(int levelNumber, std::function<void()> onComplete,
                                const std::string& custom) = 0;
    virtual void LevelFailed(int levelNumber, std::function<void()> onComplete,
                             const std::string& custom) = 0;
};

} // namespace engine
