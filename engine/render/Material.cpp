/*
 * Stores a material's properties by name and answers for unset ones with defaults. "_Color" and
 * "_MainTex" go to their own fields, so the named calls and the direct accessors see the same
 * values. Other names go into one list per type, searched from the front, through FindProp and
 * SetProp. Scale and offset of other textures share one vector per name, which the two TextureHalf
 * methods split.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

namespace {
const std::string kMainColor = "_Color";
const std::string kMainTex = "_MainTex";
} // namespace

Material::Material(std::string name, Color color) : _name(std::move(name)), _color(color) {}

std::shared_ptr<Material> Material::Lit(Color color, std::string name) {
    return std::make_shared<Material>(std::move(name), color);
}

std::shared_ptr<Material> Material::Unlit(Color color, std::string name) {
    auto m = std::make_shared<Material>(std::move(name), color);
    m->lit = false;
    return m;
}

// Returns a pointer into the list, good only until a SetProp on that list adds an entry and may
// move its storage.
template <class T>
const T* Material::FindProp(const Props<T>& props, const std::string& name) {
    for (auto& [n, v] : props)
        if (n == name) return &v;
    return nullptr;
}

// Replaces the value in place when the name exists, so a name appears once per list and FindProp's
// first match is the only one.
template <class T>
void Material::SetProp(Props<T>& props, const std::string& name, T value) {
    for (auto& [n, v] : props)
        if (n == name) {
            v = std::move(value);
            return;
        }
    props.emplace_back(name, std::move(value));
}

void Material::SetColor(const std::string& name, const Color& c) {
    if (name == kMainColor)
        _color = c;
    else
        SetProp(_colors, name, c);
}
Color Material::GetColor(const std::string& name) const {
    if (name == kMainColor) return _color;
    const Color* c = FindProp(_colors, name);
    return c ? *c : Color::White();
}
void Material::SetFloat(const std::string& name, float v) {
    SetProp(_floats, name, v);
}
float Material::GetFloat(const std::string& name) const {
    const float* f = FindProp(_floats, name);
    return f ? *f : 0.0f;
}
void Material::SetVector(const std::string& name, const Vec4& v) {
    SetProp(_vectors, name, v);
}
Vec4 Material::GetVector(const std::string& name) const {
    const Vec4* v = FindProp(_vectors, name);
    return v ? *v : Vec4(0);
}
void Material::SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
    if (name == kMainTex)
        _mainTexture = std::move(t);
    else
        SetProp(_textures, name, std::move(t));
}
std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    if (name == kMainTex) return _mainTexture;
    auto* t = FindProp(_textures, name);
    // Null both for a name never set and for one set to null; HasProperty tells them apart, as a
    // null texture still has an entry.
    return t ? *t : nullptr;
}
// first is 0 for the scale (x, y) and 2 for the offset (z, w). mainHalf is the matching field of
// the main texture and is left alone for other names.
void Material::SetTextureHalf(const std::string& name, Vec2& mainHalf, int first, Vec2 value) {
    if (name == kMainTex) {
        mainHalf = value;
        return;
    }
    Vec4 st(1, 1, 0, 0);
    // The stored vector is read first so that the other half survives. On a new name, an offset of
    // (0.5, 0) stores (1, 1, 0.5, 0), keeping scale 1.
    if (auto* cur = FindProp(_textureST, name)) st = *cur;
    st[first] = value.x;
    st[first + 1] = value.y;
    SetProp(_textureST, name, st);
}
Vec2 Material::GetTextureHalf(const std::string& name, const Vec2& mainHalf, int first) const {
    if (name == kMainTex) return mainHalf;
    const Vec4* cur = FindProp(_textureST, name);
    // Without an entry the texture reads as scale 1 and offset 0, the same defaults the setter
    // starts from.
    const Vec4 st = cur ? *cur : Vec4(1, 1, 0, 0);
    return {st[first], st[first + 1]};
}
void Material::SetTextureOffset(const std::string& name, Vec2 offset) {
    SetTextureHalf(name, _mainOffset, 2, offset);
}
Vec2 Material::GetTextureOffset(const std::string& name) const {
    return GetTextureHalf(name, _mainOffset, 2);
}
void Material::SetTextureScale(const std::string& name, Vec2 scale) {
    SetTextureHalf(name, _mainScale, 0, scale);
}
Vec2 Material::GetTextureScale(const std::string& name) const {
    return GetTextureHalf(name, _mainScale, 0);
}

// Scale and offset do not count: a name given only those still reads as not set.
bool Material::HasProperty(const std::string& name) const {
    return name == kMainColor || name == kMainTex || FindProp(_colors, name) || FindProp(_floats, name) ||
           FindProp(_vectors, name) || FindProp(_textures, name);
}

// Opaque leaves the switch for the final return, which also covers a value outside the enum.
BlendMode Material::Blend() const {
    switch (renderMode) {
    case RenderMode::Transparent:
        return BlendMode::Alpha;
    case RenderMode::Additive:
        return BlendMode::Additive;
    case RenderMode::Opaque:
        break;
    }
    return BlendMode::Opaque;
}

} // namespace engine
