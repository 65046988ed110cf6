#pragma once
// Where the game finds the publisher's SDK, the analytics SDK and the haptics of the platform it runs on. The
// app (engine/app) installs the run's ones at start; desktop implementations stand in otherwise (tools).

#include <memory>

#include "engine/services/IAnalyticsSdk.h"
#include "engine/services/IHaptics.h"
#include "engine/services/IPublisherSdk.h"

namespace engine {

class PlatformServices {
public:
    static IPublisherSdk& Publisher();
    static IAnalyticsSdk& Analytics();
    static IHaptics& Haptics();
    /// nullptr puts the desktop implementation back (a fresh one).
    static void SetPublisher(std::unique_ptr<IPublisherSdk> sdk);
    static void SetAnalytics(std::unique_ptr<IAnalyticsSdk> sdk);
    static void SetHaptics(std::unique_ptr<IHaptics> haptics);
};

} // namespace engine
