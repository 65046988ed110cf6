#pragma once
// The hidden way into the cheats window: four buttons act as a keypad (button i is digit i + 1), and
// whenever the latest presses spell the unlock sequence the window opens on top of the current one. On a
// desktop build a developer key opens it too.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Gearbox::UserInterfaceManager {
class IWindowsManager;
class WindowData;
} // namespace Gearbox::UserInterfaceManager

class CheatsWindowListener : public engine::Component {
public:
    struct Config {
        Gearbox::UserInterfaceManager::WindowData* cheatsWindow = nullptr;
        /// Digits 1 to 4, one per press.
        std::string queue = "4213314";
        /// The keypad; entry i is button number i + 1.
        std::vector<engine::Ref<engine::ui::Button>> buttons;
        /// Input key code (SDL's) that opens the window on a desktop build; 0: none.
        int developerKey = 0;
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    /// One keypad press, `index` 0 to 3.
    void OnButtonClicked(int index);
    /// The digits of the latest presses, oldest first.
    const std::string& CurrentQueue() const { return _currentQueue; }

protected:
    void Inject(engine::Context& context) override;
    void Start() override;
    void Update() override;

private:
    void Open();

    Config _config;
    Gearbox::UserInterfaceManager::IWindowsManager* _windowsManager = nullptr;
    std::string _currentQueue;
};
