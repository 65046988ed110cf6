#include "engine/platform/Input.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

bool Input::GetKey(int key) {
    return std::find(_keysHeld.begin(), _keysHeld.end(), key) != _keysHeld.end();
}
bool Input::GetKeyDown(int key) {
    return std::any_of(_keysDown.begin(), _keysDown.end(),
                       [&](const auto& k) { return k.first == key && k.second == Time::frameCount; });
}

void Input::InjectKey(int key, bool down) {
    if (down) {
        if (!GetKey(key)) {
            _keysHeld.push_back(key);
            // A key injected between frames (tests, tools) counts for the next frame, like pointer events.
            bool inFrame = Runtime::Exists() && Runtime::Current().InFrame();
            _keysDown.emplace_back(key, inFrame ? Time::frameCount : Time::frameCount + 1);
        }
    } else {
        std::erase(_keysHeld, key);
    }
}

void Input::BeginFrame() {
    _downThisFrame = false;
    _upThisFrame = false;
    std::erase_if(_keysDown, [](const auto& k) { return k.second < Time::frameCount; });
}

std::vector<PointerEvent> Input::TakeQueued() {
    std::vector<PointerEvent> q;
    q.swap(_queue);
    return q;
}

void Input::Apply(const PointerEvent& e) {
    _position = e.position;
    switch (e.type) {
    case PointerEvent::Type::Down:
        _held = true;
        _downThisFrame = true;
        break;
    case PointerEvent::Type::Up:
        _held = false;
        _upThisFrame = true;
        break;
    case PointerEvent::Type::Move:
        break;
    }
}

void Input::Reset() {
    _position = {0, 0};
    _held = _downThisFrame = _upThisFrame = false;
    _queue.clear();
    _keysHeld.clear();
    _keysDown.clear();
    multiTouchEnabled = true;
}

} // namespace engine
