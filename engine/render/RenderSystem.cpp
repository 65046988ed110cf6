/*
 * Keeps the lists of live render components and turns them into frames on the current server.
 * OnTweens moves the camera brains, then OnRender orders the cameras and gives each a pass, in
 * which the renderers submit to a RenderQueue that is flushed before the pass ends. Overlays
 * follow in a single 2D pass, and the server's counters then become the statistics. The lists hold
 * Ref entries that can turn null, so they are tested before use and pruned along the way.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FrameStatsOverlay.h"
#include "engine/render/Light.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/null/NullRenderServer.h"

namespace engine {

// Starting on the null server, together with SetServer ignoring null, means _server always points
// at a server.
RenderSystem::RenderSystem()
    : _server(std::make_unique<NullRenderServer>()), _statsOverlay(std::make_unique<FrameStatsOverlay>()) {}

RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Get() {
    return Runtime::Current().GetOrAddSubsystem<RenderSystem>();
}

RenderSystem* RenderSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().FindSubsystem<RenderSystem>() : nullptr;
}

// The old server is destroyed here, so this must not run while a frame is being drawn:
// RenderFrame, DrawPasses and DrawCamera hold a reference to it throughout.
void RenderSystem::SetServer(std::unique_ptr<RenderServer> server) {
    if (server) _server = std::move(server);
}

template <class T>
void RenderSystem::Prune(std::vector<Ref<T>>& v) {
    std::erase_if(v, [](const Ref<T>& r) { return !r; });
}

namespace {
template <class T>
void AddUnique(std::vector<Ref<T>>& v, T& item) {
    for (auto& r : v)
        if (r.Get() == &item) return;
    v.emplace_back(&item);
}
template <class T>
void Remove(std::vector<Ref<T>>& v, T& item) {
    std::erase_if(v, [&](const Ref<T>& r) { return r.Get() == &item || !r; });
}
} // namespace

void RenderSystem::Register(Renderer& r) {
    // Unlike the other lists, this one is not searched for duplicates: a renderer registered twice
    // is submitted twice per camera until Unregister removes both entries.
    _renderers.emplace_back(&r);
}
void RenderSystem::Unregister(Renderer& r) {
    // Swap-and-pop: renderer order does not matter, the queue sorts.
    for (std::size_t i = 0; i < _renderers.size(); ++i)
        if (_renderers[i].Get() == &r || !_renderers[i]) {
            _renderers[i] = _renderers.back();
            _renderers.pop_back();
            // Steps back so the entry just moved into this slot is checked too. At i = 0 the
            // unsigned value wraps, and the loop's ++i brings it back to 0.
            --i;
        }
}
void RenderSystem::Register(Camera& c) {
    AddUnique(_cameras, c);
}
void RenderSystem::Unregister(Camera& c) {
    Remove(_cameras, c);
}
void RenderSystem::Register(Light& l) {
    AddUnique(_lights, l);
}
void RenderSystem::Unregister(Light& l) {
    Remove(_lights, l);
}
void RenderSystem::Register(CameraBrain& b) {
    AddUnique(_brains, b);
}
void RenderSystem::Unregister(CameraBrain& b) {
    Remove(_brains, b);
}

void RenderSystem::Register(VirtualCamera& v) {
    AddUnique(_virtualCameras, v);
}
void RenderSystem::Unregister(VirtualCamera& v) {
    Remove(_virtualCameras, v);
}
std::vector<VirtualCamera*> RenderSystem::LiveVirtualCameras() {
    std::vector<VirtualCamera*> out;
    for (auto& v : _virtualCameras)
        if (v && v->IsLive()) out.push_back(v.Get());
    return out;
}

// With several live cameras tagged this way, the one registered first wins.
Camera* RenderSystem::MainCamera() const {
    for (auto& c : _cameras)
        if (c && c->IsLive() && c->GetObject().CompareTag("MainCamera")) return c.Get();
    return nullptr;
}

Light* RenderSystem::MainLight() const {
    for (auto& l : _lights)
        if (l && l->IsLive()) return l.Get();
    return nullptr;
}

int RenderSystem::AddOverlay(int order, Overlay overlay) {
    int token = _nextToken++;
    OverlayEntry e{order, token, std::move(overlay)};
    // upper_bound places the new entry after those of equal order, so with orders 0, 10 and 20
    // another 10 goes third and draws over the earlier 10.
    auto it = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                               [](int o, const OverlayEntry& x) { return o < x.order; });
    _overlays.insert(it, std::move(e));
    return token;
}

void RenderSystem::RemoveOverlay(int token) {
    std::erase_if(_overlays, [&](const OverlayEntry& e) { return e.token == token; });
}

bool RenderSystem::StatsOverlayVisible() const {
    return _statsOverlay->visible;
}

void RenderSystem::SetStatsOverlayVisible(bool visible) {
    _statsOverlay->visible = visible;
}

void RenderSystem::OnTweens() {
    // After Update, routines and tweens have moved the follow targets, and before LateUpdate, so
    // world-anchored interface placed in LateUpdate projects through this frame's camera pose.
    Prune(_brains);
    auto brains = _brains; // a brain may disable another while it moves
    for (auto& b : brains)
        if (b && b->IsLive()) b->UpdateBrain(Time::deltaTime, Time::unscaledDeltaTime);
}

void RenderSystem::OnAfterLateUpdate() {
    _statsOverlay->HandleInput();
}

void RenderSystem::OnRender() {
    RenderFrame();
}

// Opens and closes a server frame of its own, so it must be called outside RenderFrame. It draws
// no overlays and leaves _stats alone.
void RenderSystem::RenderCameraNow(Camera& camera) {
    _server->BeginFrame(Screen::width, Screen::height);
    if (_server->CollectsDraws()) DrawCamera(camera);
    _server->EndFrame();
}

void RenderSystem::DrawCamera(Camera& camera) {
    RenderServer& server = *_server;
    PassDesc pass;
    auto target = camera.TargetTexture();
    pass.target = target ? target->Target(server) : 0;
    pass.width = camera.PixelWidth();
    pass.height = camera.PixelHeight();
    pass.clearColor = camera.clearFlags == Camera::ClearFlags::SolidColor;
    // Depth is cleared for every flag but Nothing, while colour needs SolidColor, so a camera can
    // draw over an earlier picture with fresh depth.
    pass.clearDepth = camera.clearFlags != Camera::ClearFlags::Nothing;
    pass.clear = camera.backgroundColor;
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    const Transform& ct = camera.GetTransform();
    pass.cameraPosition = ct.Position();
    if (Light* light = MainLight()) {
        pass.lighting.direction = light->GetTransform().Forward();
        pass.lighting.color = light->color;
        pass.lighting.intensity = light->intensity;
    } else {
        // The default intensity is 1, so it has to be zeroed for a scene without a light to get
        // ambient light alone.
        pass.lighting.intensity = 0.0f;
    }
    if (SceneManager::HasActiveScene()) {
        const RenderSettings& rs = SceneManager::GetActiveScene().Service<RenderSettings>();
        pass.lighting.ambient = rs.ambientLight;
        pass.lighting.fog = rs.fog;
        pass.lighting.fogColor = rs.fogColor;
        pass.lighting.fogStart = rs.fogStartDistance;
        pass.lighting.fogEnd = rs.fogEndDistance;
    }
    server.BeginPass(pass);
    RenderQueue queue(server, pass.cameraPosition, ct.Forward(), pass.projection * pass.view, true);
    // Walks by index and reads the size again each time, so a Submit that registers a renderer and
    // makes the vector reallocate leaves no dangling iterator.
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        Renderer* r = _renderers[i].Get();
        if (!r || !r->IsLive()) continue;
        int layer = r->GetObject().Layer();
        // Masking with 31 keeps the shift within 32 bits. Layer 3 tests bit value 8, so a
        // cullingMask of 8 draws that layer.
        if (!(camera.cullingMask & (1u << (layer & 31)))) continue;
        r->Submit(queue, camera);
    }
    // Added up over the cameras, so an object culled by two of them can count twice.
    _culledThisFrame += queue.Culled();
    queue.Flush();
    server.EndPass();
}

void RenderSystem::DrawPasses(const std::vector<Camera*>& cameras) {
    RenderServer& server = *_server;
    bool screenCleared = false;
    for (Camera* c : cameras) {
        if (!c->TargetTexture()) screenCleared = true;
        DrawCamera(*c);
    }
    if (!screenCleared) {
        // No camera draws to the screen: clear it so the frame shows no stale picture.
        PassDesc blank;
        blank.width = Screen::width;
        blank.height = Screen::height;
        server.BeginPass(blank);
        server.EndPass();
    }
    server.Begin2D(Screen::width, Screen::height, 0);
    // Iterates over a copy so that an overlay may add or remove overlays while drawing; the change
    // shows from the next frame.
    auto overlays = _overlays;
    for (auto& o : overlays)
        o.draw(server, Screen::width, Screen::height);
    // Drawn last to lie on top. RenderFrame fills _stats after this, so the figures are those of
    // the previous frame.
    _statsOverlay->Draw(server, Screen::width, Screen::height, _stats);
    server.End2D();
}

void RenderSystem::RenderFrame() {
    Prune(_renderers);
    Prune(_cameras);
    std::vector<Camera*> cams;
    for (auto& c : _cameras)
        if (c && c->IsLive()) cams.push_back(c.Get());
    // Cameras with a target texture go first, so screen cameras can show their result in the same
    // frame. Within each group a higher depth draws later, and ties keep list order. A texture
    // camera of depth 5 and screen cameras of depth 0 and -1 run as 5, -1, 0.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) {
        bool at = a->TargetTexture() != nullptr, bt = b->TargetTexture() != nullptr;
        if (at != bt) return at;
        return a->depth < b->depth;
    });

    RenderServer& server = *_server;
    _culledThisFrame = 0;
    server.BeginFrame(Screen::width, Screen::height);
    if (server.CollectsDraws()) DrawPasses(cams);
    RenderCounters counters = server.Counters();
    server.EndFrame();

    _stats.drawCalls = counters.drawCalls;
    _stats.triangles = counters.triangles;
    _stats.cameras = static_cast<int>(cams.size());
    _stats.culled = _culledThisFrame;
    // Unscaled time, so slowing or pausing game time does not distort the measured frame time.
    _stats.AddFrameTime(Time::unscaledDeltaTime);
}

} // namespace engine
