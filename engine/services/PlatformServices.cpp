/*
 * Holds one process-wide instance of each service. The getters create a desktop implementation
 * whenever their slot is empty, and the setters replace the slot's content.
 */
#include "engine/services/PlatformServices.h"

#include "engine/services/DesktopAnalyticsSdk.h"
#include "engine/services/DesktopHaptics.h"
#include "engine/services/DesktopPublisherSdk.h"

namespace engine {

namespace {
// A function-local static is built on first use, so the slot works even when called during another
// file's static initialisation.
std::unique_ptr<IPublisherSdk>& PublisherSlot() {
    static std::unique_ptr<IPublisherSdk> sdk;
    return sdk;
}
std::unique_ptr<IAnalyticsSdk>& AnalyticsSlot() {
    static std::unique_ptr<IAnalyticsSdk> sdk;
    return sdk;
}
std::unique_ptr<IHaptics>& HapticsSlot() {
    static std::unique_ptr<IHaptics> haptics;
    return haptics;
}
} // namespace

// The reference is valid until the next SetPublisher, which destroys the instance behind it; fetch
// it again rather than keeping it.
IPublisherSdk& PlatformServices::Publisher() {
    auto& slot = PublisherSlot();
    if (!slot) slot = std::make_unique<DesktopPublisherSdk>();
    return *slot;
}

IAnalyticsSdk& PlatformServices::Analytics() {
    auto& slot = AnalyticsSlot();
    if (!slot) slot = std::make_unique<DesktopAnalyticsSdk>();
    return *slot;
}

IHaptics& PlatformServices::Haptics() {
    auto& slot = HapticsSlot();
    if (!slot) slot = std::make_unique<DesktopHaptics>();
    return *slot;
}

void PlatformServices::SetPublisher(std::unique_ptr<IPublisherSdk> sdk) {
    // The old SDK is destroyed here, along with the listeners on its OnReady event. A null sdk
    // only empties the slot; the fresh desktop one appears at the next Publisher() call.
    PublisherSlot() = std::move(sdk);
}

void PlatformServices::SetAnalytics(std::unique_ptr<IAnalyticsSdk> sdk) {
    AnalyticsSlot() = std::move(sdk);
}

void PlatformServices::SetHaptics(std::unique_ptr<IHaptics> haptics) {
    HapticsSlot() = std::move(haptics);
}

} // namespace engine
