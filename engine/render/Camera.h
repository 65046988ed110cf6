#pragma once
// A perspective (or orthographic) view of the scene, drawn every frame into the screen or into its
// target texture. Cameras draw in ascending depth, texture targets first. It looks along its object's
// forward axis (+Z). Screen points are pixels from the lower-left corner of its target, y up; their z is
// the distance in front of the camera along its forward axis.
//
// The view, the projection and the inverse of their product are kept from one call to the next and built
// again when what they are made of differs (the camera's world pose, its lens fields, its target's pixel
// size), so the many projections of a frame share one set of matrices, and a move or a resize in the middle
// of a frame is seen by the next call.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace engine {

class RenderTexture;

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, DepthOnly, Nothing };

    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    /// On a target narrower than this aspect (width / height) the vertical field widens, so that the
    /// horizontal field stays the one this aspect gives: a portrait layout made for 9:16 keeps its width on a
    /// 19.5:9 or 21:9 phone. 0: the vertical field holds whatever the aspect.
    float narrowestAspect = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    /// Layers drawn (bit per layer).
    unsigned cullingMask = ~0u;

    std::shared_ptr<RenderTexture> TargetTexture() const { return _target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { _target = std::move(t); }

    /// The first live camera whose object is tagged "MainCamera", or null.
    static Camera* Main();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    /// The vertical field in degrees a perspective camera draws with on a target of `aspect`: fieldOfView,
    /// widened below narrowestAspect.
    static float EffectiveFieldOfView(float fieldOfView, float narrowestAspect, float aspect);

    Mat4 WorldToCameraMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    /// x, y in 0..1 over the target, z as for screen points.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    /// The world point at screen (x, y) and distance z in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// From the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(const Vec3& screen) const;
    Ray ScreenPointToRay(const Vec2& screen) const { return ScreenPointToRay(Vec3(screen, 0)); }
    Ray ViewportPointToRay(const Vec3& viewport) const;

    /// Draws this camera now (into its target texture or the screen), outside the frame's own drawing.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Everything the matrices are made of.
    struct Lens {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 0, nearClipPlane = 0, farClipPlane = 0, orthographicSize = 0, narrowestAspect = 0;
        bool orthographic = false;
        int width = 0, height = 0;
        bool operator==(const Lens&) const = default;
    };
    struct Matrices {
        Mat4 view{1.0f};
        Mat4 projection{1.0f};
        Mat4 inverseViewProjection{1.0f};
        bool hasInverse = false;
    };
    Lens CurrentLens() const;
    /// The matrices of the current lens, built again when it changed since the last call.
    const Matrices& Current() const;
    static Mat4 BuildProjection(const Lens& lens);

    std::shared_ptr<RenderTexture> _target;
    mutable Lens _lens;
    mutable Matrices _matrices;
    mutable bool _built = false;
};

} // namespace engine
