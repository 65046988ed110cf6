#include "engine/app/SceneFader.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/RenderServer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
// Above the interface drawer's overlay (100), below the developer's frame stats.
constexpr int kOverlayOrder = 1000;
} // namespace

SceneFader::SceneFader(Runtime& runtime, float seconds) : _runtime(runtime) {
    SetSeconds(seconds);
    _overlay = RenderSystem::Get().AddOverlay(
        kOverlayOrder, [this](RenderServer& server, int width, int height) { Draw(server, width, height); });
}

SceneFader::~SceneFader() {
    if (RenderSystem* render = RenderSystem::Find()) render->RemoveOverlay(_overlay);
}

void SceneFader::SetSeconds(float seconds) {
    _seconds = seconds > 0 ? seconds : 0;
    if (_seconds > 0) return;
    // Turned off mid-fade: what was held goes through at this frame's end, and the screen clears.
    if (_held >= 0) _runtime.RequestLoad(std::exchange(_held, -1));
    _cover = 0;
    _phase = Phase::Clear;
}

void SceneFader::OnAfterLateUpdate() {
    if (_seconds <= 0) return;
    const float step = Time::unscaledDeltaTime / _seconds;
    switch (_phase) {
    case Phase::Darkening:
        _cover = std::min(1.0f, _cover + step);
        break;
    case Phase::Brightening:
        // The new scene's first frame is drawn fully covered: whatever pops in while it settles is hidden.
        if (!_firstFrameShown) {
            _firstFrameShown = true;
            break;
        }
        _cover = std::max(0.0f, _cover - step);
        if (_cover <= 0) _phase = Phase::Clear;
        break;
    case Phase::Clear:
    case Phase::Dark:
        break;
    }
}

void SceneFader::OnEndFrame() {
    if (_seconds <= 0) return;
    if (_phase != Phase::Dark && _runtime.HasPendingLoad()) {
        // A later request replaces the one held, as a second request in one frame does.
        _held = _runtime.TakePendingLoad();
        _phase = Phase::Darkening;
    }
    // This frame was drawn fully dark: the load goes through at its end.
    if (_phase == Phase::Darkening && _cover >= 1.0f) {
        _runtime.RequestLoad(std::exchange(_held, -1));
        _phase = Phase::Dark;
    }
}

void SceneFader::OnFrameDone() {
    // The load went through at this frame's end (or failed, with its error in the log): either way the
    // screen must not stay dark.
    if (_phase != Phase::Dark) return;
    _phase = Phase::Brightening;
    _firstFrameShown = false;
}

void SceneFader::Draw(RenderServer& server, int width, int height) const {
    if (_cover <= 0) return;
    Quad2D quad;
    quad.max = {static_cast<float>(width), static_cast<float>(height)};
    quad.color = colour;
    quad.color.a = colour.a * _cover;
    server.DrawQuad2D(quad);
}

} // namespace engine
