#pragma once
// A per-frame service the frame (engine/app/Frame.h) drives at fixed points (physics, tweens, pointer
// routing, drawing, audio). The app installs the backends' ones at start; other modules register theirs
// lazily through Runtime::GetOrAddSubsystem, so a run pays only for what it uses.

namespace engine {

class Scene;
struct PointerEvent;

class Subsystem {
public:
    virtual ~Subsystem() = default;

    /// Frame phase 1, before pointer events: poll the platform (window events, device input).
    virtual void OnFrameBegin() {}
    /// Frame phase 1: one queued pointer event, in order (interface first, then 3D colliders).
    virtual void OnPointerEvent(const PointerEvent&) {}
    /// Frame phase 2, inside each fixed step after FixedUpdate and every-fixed-step streams.
    virtual void OnFixedStep() {}
    /// Frame phase 5: tweens advance.
    virtual void OnTweens() {}
    /// Frame phase 6, after every LateUpdate.
    virtual void OnAfterLateUpdate() {}
    /// Frame phase 7 (skipped by null backends).
    virtual void OnRender() {}
    /// Frame phase 8, before deferred frees and a pending scene load.
    virtual void OnEndFrame() {}
    /// Frame phase 9: the frame is over, the scene load it asked for included; what it changed is final.
    virtual void OnFrameDone() {}
    /// The app may be stopped without warning from now on (its window hidden, sent to the background,
    /// quitting): make what must survive durable now. Raised by the platform, between frames' actions.
    virtual void OnSuspending() {}
    /// A scene is about to be unloaded (its objects still exist).
    virtual void OnSceneUnloading(Scene&) {}
    /// A scene has been built, injected and activated.
    virtual void OnSceneLoaded(Scene&) {}
    /// The runtime shuts down: every scene is gone; drop what still refers to them (routines, streams).
    virtual void OnShutdown() {}

    /// Subsystems run in ascending order within each phase.
    virtual int Order() const { return 0; }
};

} // namespace engine
