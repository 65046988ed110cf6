#pragma once
// Scenes fade instead of cutting. Every load asked for inside a frame (SceneManager::LoadScene: the player's
// Play, Menu, Next, Try again) is held while the screen darkens to the fade colour; the load happens on the
// first frame that is fully dark, and the new scene brightens once its first frame has been drawn. Loads
// done at once (LoadSceneImmediate: boot, tests) never wait. The fader works on the frame's unscaled time
// and on the null drawing server alike, so headless runs take the same path and the same frames; a fade of
// 0 s (the test harness's default) lets every load through at the end of its frame, as without a fader.
//
// It lives beside the frame because only the frame knows when a requested load is carried out, and it draws
// through the render system's overlays, above the interface.

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Runtime;

class SceneFader : public Subsystem {
public:
    enum class Phase { Clear, Darkening, Dark, Brightening };

    SceneFader(Runtime& runtime, float seconds);
    ~SceneFader() override;
    SceneFader(const SceneFader&) = delete;
    SceneFader& operator=(const SceneFader&) = delete;

    /// Seconds of each way (out and in); 0 or less turns the fade off.
    void SetSeconds(float seconds);
    float Seconds() const { return _seconds; }
    Color colour = Color(0.02f, 0.02f, 0.05f, 1.0f);

    /// How much of the fade colour covers the screen (0 clear, 1 fully covered).
    float Cover() const { return _cover; }
    Phase CurrentPhase() const { return _phase; }
    /// A load is held until the screen is dark.
    bool Holding() const { return _held >= 0; }
    /// The scene on screen is going away: taps no longer reach it (a second Next, a Skip that would move on
    /// twice). The new scene takes taps while it brightens.
    bool HoldsPointers() const { return _phase == Phase::Darkening || _phase == Phase::Dark; }

    void OnAfterLateUpdate() override;
    void OnEndFrame() override;
    void OnFrameDone() override;

private:
    void Draw(class RenderServer& server, int width, int height) const;

    Runtime& _runtime;
    float _seconds = 0;
    float _cover = 0;
    Phase _phase = Phase::Clear;
    int _held = -1;
    bool _firstFrameShown = false;
    int _overlay = -1;
};

} // namespace engine
