#pragma once
// How a surface looks: named properties (colours, floats, vectors, textures with scale and offset), lit or
// unlit, opaque or blended. The main colour is "_Color" and the main texture "_MainTex". Materials are
// shared through shared_ptr; a renderer's GetMaterial() makes a private copy on first use, so changing it
// changes that renderer only, while changing a shared material changes every renderer using it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderServer.h"

namespace engine {

class Texture;

class Material {
public:
    enum class RenderMode { Opaque, Transparent, Additive };

    explicit Material(std::string name = "Material", Color color = Color::White());
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    static std::shared_ptr<Material> Lit(Color color, std::string name = "Lit");
    static std::shared_ptr<Material> Unlit(Color color, std::string name = "Unlit");

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool lit = true;
    RenderMode renderMode = RenderMode::Opaque;

    /// Gloss of a lit surface: a highlight of the light's colour where the surface mirrors the light
    /// towards the camera. Strength 0 (the default) draws none; higher shininess makes the spot smaller.
    float Specular() const { return _specular; }
    void SetSpecular(float strength) { _specular = strength < 0 ? 0 : strength; }
    float Shininess() const { return _shininess; }
    /// Raised to 1: a smaller exponent would spread the highlight past the lit side.
    void SetShininess(float exponent) { _shininess = exponent < 1 ? 1 : exponent; }

    Color GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    std::shared_ptr<Texture> MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> t) { _mainTexture = std::move(t); }
    Vec2 MainTextureOffset() const { return _mainOffset; }
    void SetMainTextureOffset(Vec2 o) { _mainOffset = o; }
    Vec2 MainTextureScale() const { return _mainScale; }
    void SetMainTextureScale(Vec2 s) { _mainScale = s; }

    void SetColor(const std::string& name, const Color& c);
    /// Unset colours read white.
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    /// Unset floats read 0.
    float GetFloat(const std::string& name) const;
    void SetVector(const std::string& name, const Vec4& v);
    /// Unset vectors read zero.
    Vec4 GetVector(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vec2 offset);
    Vec2 GetTextureOffset(const std::string& name) const;
    void SetTextureScale(const std::string& name, Vec2 scale);
    Vec2 GetTextureScale(const std::string& name) const;
    /// Set on this material (the main colour and texture always exist).
    bool HasProperty(const std::string& name) const;

    BlendMode Blend() const;

private:
    template <class T>
    using Props = std::vector<std::pair<std::string, T>>;
    template <class T>
    static const T* FindProp(const Props<T>& props, const std::string& name);
    template <class T>
    static void SetProp(Props<T>& props, const std::string& name, T value);
    // A texture's scale and offset are one vector (scale.xy, offset.xy); `first` picks the half.
    void SetTextureHalf(const std::string& name, Vec2& mainHalf, int first, Vec2 value);
    Vec2 GetTextureHalf(const std::string& name, const Vec2& mainHalf, int first) const;

    std::string _name;
    Color _color;
    std::shared_ptr<Texture> _mainTexture;
    Vec2 _mainOffset{0, 0};
    Vec2 _mainScale{1, 1};
    float _specular = 0;
    float _shininess = 32;
    Props<Color> _colors;
    Props<float> _floats;
    Props<Vec4> _vectors;
    Props<std::shared_ptr<Texture>> _textures;
    Props<Vec4> _textureST;
};

} // namespace engine
