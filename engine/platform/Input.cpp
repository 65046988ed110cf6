/*
 * Pointer events wait in a queue until TakeQueued hands them over, filtered by Admit; Apply then
 * turns each one into the state gameplay polls. Keys skip that queue: InjectKey changes the held
 * list at once and stamps each press with the frame GetKeyDown must match. BeginFrame has to run
 * before a frame's events are applied, because it clears the down and up flags that Apply sets.
 */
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
        // A down for a key already held adds nothing, so it gives no second GetKeyDown.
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
    // A press injected between frames while frameCount is 7 is stamped 8, so it stays listed until
    // frameCount reaches 9.
    std::erase_if(_keysDown, [](const auto& k) { return k.second < Time::frameCount; });
}

std::vector<PointerEvent> Input::TakeQueued() {
    std::vector<PointerEvent> q;
    // Swapping empties the queue, so events injected while this batch is handled wait for the next
    // call.
    q.swap(_queue);
    std::erase_if(q, [](const PointerEvent& e) { return !Admit(e); });
    return q;
}

// The first finger is followed whatever the switch says, so switching it off mid-touch keeps that finger.
bool Input::Admit(const PointerEvent& e) {
    const bool dropped =
        std::find(_droppedPointers.begin(), _droppedPointers.end(), e.pointerId) != _droppedPointers.end();
    // A dropped finger stays dropped until its own Up, even if the first finger lifts or the
    // switch is turned on meanwhile; otherwise gameplay would see moves without a Down.
    if (dropped) {
        if (e.type == PointerEvent::Type::Up) std::erase(_droppedPointers, e.pointerId);
        return false;
    }
    if (e.type == PointerEvent::Type::Down && _firstPointer < 0) _firstPointer = e.pointerId;
    const bool other = _firstPointer >= 0 && e.pointerId != _firstPointer;
    if (e.type == PointerEvent::Type::Up && e.pointerId == _firstPointer) _firstPointer = -1;
    if (!other || multiTouchEnabled) return true;
    if (e.type == PointerEvent::Type::Down) _droppedPointers.push_back(e.pointerId);
    return false;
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
    _firstPointer = -1;
    _droppedPointers.clear();
}

} // namespace engine
