#pragma once
// Drives drawing each frame: keeps the live cameras, renderers, lights and camera brains, owns the drawing
// backend (null until the window installs the GLES one) and renders every camera, then the 2D overlays
// (the interface layer registers one; the frame stats overlay comes last, toggled with F3).
//
// Frame phases: after the tweens (so after every Update and before LateUpdate) it moves brain-driven
// cameras to their virtual cameras' poses; in the render phase it draws texture-target cameras, then
// screen cameras, by ascending depth. When the backend collects no draws (headless, unless a test records
// them) the render phase only keeps the frame statistics: no queue is built and nothing is submitted.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/render/FrameStats.h"
#include "engine/render/RenderServer.h"

namespace engine {

class Renderer;
class Camera;
class Light;
class CameraBrain;
class VirtualCamera;
class FrameStatsOverlay;

class RenderSystem final : public Subsystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    /// The current runtime's render system, created on first use.
    static RenderSystem& Get();
    /// Null when no runtime or no render system exists.
    static RenderSystem* Find();

    RenderServer& Server() { return *_server; }
    /// Installs a backend (the window does this); resources re-create themselves on it at next use.
    void SetServer(std::unique_ptr<RenderServer> server);

    void Register(Renderer& r);
    void Unregister(Renderer& r);
    void Register(Camera& c);
    void Unregister(Camera& c);
    void Register(Light& l);
    void Unregister(Light& l);
    void Register(CameraBrain& b);
    void Unregister(CameraBrain& b);
    void Register(VirtualCamera& v);
    void Unregister(VirtualCamera& v);
    /// Live virtual cameras, in the order they registered.
    std::vector<VirtualCamera*> LiveVirtualCameras();

    Camera* MainCamera() const;
    Light* MainLight() const;
    std::size_t RendererCount() const { return _renderers.size(); }

    using Overlay = std::function<void(RenderServer& server, int width, int height)>;
    /// Draws after every camera, inside one 2D pass over the screen, in ascending order. Returns a token for
    /// RemoveOverlay.
    int AddOverlay(int order, Overlay overlay);
    void RemoveOverlay(int token);

    const FrameStats& Stats() const { return _stats; }
    bool StatsOverlayVisible() const;
    void SetStatsOverlayVisible(bool visible);

    /// Draws one camera now (Camera::Render).
    void RenderCameraNow(Camera& camera);
    /// Draws the whole frame (the render phase calls it).
    void RenderFrame();

    void OnTweens() override;
    void OnAfterLateUpdate() override;
    void OnRender() override;
    int Order() const override { return 100; }

private:
    void DrawCamera(Camera& camera);
    /// Every camera's pass, then the 2D overlays.
    void DrawPasses(const std::vector<Camera*>& cameras);
    template <class T>
    static void Prune(std::vector<Ref<T>>& v);

    std::unique_ptr<RenderServer> _server;
    std::vector<Ref<Renderer>> _renderers;
    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Light>> _lights;
    std::vector<Ref<CameraBrain>> _brains;
    std::vector<Ref<VirtualCamera>> _virtualCameras;
    struct OverlayEntry {
        int order;
        int token;
        Overlay draw;
    };
    std::vector<OverlayEntry> _overlays;
    int _nextToken = 1;
    FrameStats _stats;
    int _culledThisFrame = 0;
    std::unique_ptr<FrameStatsOverlay> _statsOverlay;
};

} // namespace engine
