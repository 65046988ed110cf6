#pragma once
// Where the game finds the publisher's and the analytics SDK of the platform it runs on. Desktop
// implementations stand in until a platform (or a test) installs its own.

#include <memory>

#include "engine/platform/services/IAnalyticsSdk.h"
#include "engine/platform/services/IPublisherSdk.h"

namespace engine {

class PlatformServices {
public:
    static IPublisherSdk& Publisher();
    static IAnalyticsSdk& Analytics();
    /// nullptr puts the desktop implementation back (a fresh one).
    static void SetPublisher(std::unique_ptr<IPublisherSdk> sdk);
    static void SetAnalytics(std::unique_ptr<IAnalyticsSdk> sdk);
};

} // namespace engine
