#pragma once
// Pointer and key input as gameplay reads it. On desktop the mouse is the single touch. Every source (SDL
// events, tests, the autoplay player) queues events through Inject; the runtime applies them at the start
// of the next frame, in order, and hands each to the subsystems (interface routing first, then 3D).
// Positions are screen pixels from the lower-left corner, y up.

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Move;
    Vec2 position{0, 0};
    int pointerId = 0;
};

class Input {
public:
    static Vec2 PointerPosition() { return _position; }
    /// Held down.
    static bool GetPointer() { return _held; }
    /// Went down during this frame's input.
    static bool GetPointerDown() { return _downThisFrame; }
    /// Went up during this frame's input.
    static bool GetPointerUp() { return _upThisFrame; }
    static int TouchCount() { return _held ? 1 : 0; }

    /// The multi-touch switch of the device; the desktop pointer is always a single touch. Off, only the
    /// first finger down is reported until it lifts: the events of every other finger are dropped.
    static inline bool multiTouchEnabled = true;

    static void Inject(const PointerEvent& e) { _queue.push_back(e); }
    static void InjectDown(Vec2 p) { Inject({PointerEvent::Type::Down, p, 0}); }
    static void InjectMove(Vec2 p) { Inject({PointerEvent::Type::Move, p, 0}); }
    static void InjectUp(Vec2 p) { Inject({PointerEvent::Type::Up, p, 0}); }

    /// Keys by SDL key code (desktop debugging: F3 overlay, cheats).
    static bool GetKey(int key);
    static bool GetKeyDown(int key);
    static void InjectKey(int key, bool down);

    // Used by the runtime.
    static void BeginFrame();
    static std::vector<PointerEvent> TakeQueued();
    static void Apply(const PointerEvent& e);
    static void Reset();

private:
    /// Whether the switch lets `e` through, keeping track of the first finger down.
    static bool Admit(const PointerEvent& e);

    static inline Vec2 _position{0, 0};
    static inline bool _held = false;
    static inline bool _downThisFrame = false;
    static inline bool _upThisFrame = false;
    static inline std::vector<PointerEvent> _queue;
    /// The finger that was down first, or -1; and the fingers dropped while it was down.
    static inline int _firstPointer = -1;
    static inline std::vector<int> _droppedPointers;
    static inline std::vector<int> _keysHeld;
    /// Keys pressed, with the frame whose GetKeyDown reports them.
    static inline std::vector<std::pair<int, long>> _keysDown;
};

} // namespace engine
