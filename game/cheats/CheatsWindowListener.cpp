/*
 * Collects keypad presses in a sliding window as long as the unlock sequence, and opens the cheats
 * window once the two match. The developer key skips the sequence.
 */
#include "game/cheats/CheatsWindowListener.h"

#include "Gearbox/UserInterfaceManager/IWindowsManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Context.h"
#include "engine/platform/Input.h"

void CheatsWindowListener::Inject(engine::Context& context) {
    _windowsManager = context.TryResolve<Gearbox::UserInterfaceManager::IWindowsManager>();
}

void CheatsWindowListener::Start() {
    for (std::size_t i = 0; i < _config.buttons.size(); ++i) {
        engine::ui::Button* button = _config.buttons[i].Get();
        // An unset entry is skipped but keeps its place, so the buttons after it keep their
        // digits.
        if (!button) continue;
        const int index = static_cast<int>(i);
        button->onClick.Subscribe(*this, [this, index] { OnButtonClicked(index); });
    }
}

void CheatsWindowListener::Update() {
#if !defined(__ANDROID__)
    if (_config.developerKey != 0 && engine::Input::GetKeyDown(_config.developerKey)) Open();
#endif
}

void CheatsWindowListener::OnButtonClicked(int index) {
    if (index < 0 || index > 8) return; // one decimal digit per press
    // Drops the oldest digit once the queue is full, so a wrong start needs no reset: with a
    // seven-digit sequence, the eighth press pushes out the first.
    if (!_currentQueue.empty() && _currentQueue.size() >= _config.queue.size()) _currentQueue.erase(0, 1);
    _currentQueue += static_cast<char>('1' + index);
    if (_currentQueue != _config.queue) return;
    // Otherwise the last digits of this entry could count towards the next one.
    _currentQueue.clear();
    Open();
}

void CheatsWindowListener::Open() {
    if (!_windowsManager) {
        engine::Log::Error("CheatsWindowListener on '" + GetObject().Name() +
                           "' has no window manager in its context");
        return;
    }
    _windowsManager->OpenWindow(_config.cheatsWindow, false);
}
