#include "engine/render/WorldText.h"

#include <algorithm>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// Glyphs are laid out at this pixel size and scaled into the world; the atlas is sampled the same way
// whatever the size, so the value only sets the units of the layout.
constexpr float kLayoutSize = 100.0f;
} // namespace

void WorldText::Config::Read(AssetReader& r) {
    r.Field("text", text);
    r.Field("size", size);
    r.Field("color", color);
    r.Field("liftTowardsCamera", liftTowardsCamera);
    r.Field("outline", outline);
}

Vec3 WorldText::AnchorFor(const Vec3& cameraPosition) const {
    const Vec3 origin = GetTransform().Position();
    const Vec3 toCamera = cameraPosition - origin;
    const float distance = glm::length(toCamera);
    if (_config.liftTowardsCamera == 0.0f || distance <= 1e-6f) return origin;
    // Scaled like the text: the number of a model drawn larger must still clear the model's surface.
    const Vec3 s = glm::abs(GetTransform().LossyScale());
    const float lift = _config.liftTowardsCamera * std::max({s.x, s.y, s.z});
    // Never past the camera: a label lifted behind the near plane would vanish.
    return origin + toCamera / distance * std::min(lift, distance * 0.5f);
}

void WorldText::Submit(RenderQueue& queue, const Camera& camera) {
    if (_config.text.empty() || _config.size <= 0.0f) return;
    if (!_font) _font = Font::Default();
    if (!_font || !_font->Atlas()) return;

    const Transform& cam = camera.GetTransform();
    const Vec3 right = cam.Right(), up = cam.Up();
    const Vec3 anchor = AnchorFor(cam.Position());
    const Vec3 s = glm::abs(GetTransform().LossyScale());
    const float unit = _config.size * std::max({s.x, s.y, s.z}) / kLayoutSize;
    if (unit <= 0.0f) return;

    // Centre the block: each line horizontally, the lines together vertically.
    const float ascent = _font->Ascent(kLayoutSize), descent = _font->Descent(kLayoutSize);
    const float lineHeight = _font->LineHeight(kLayoutSize);
    const auto lines = static_cast<float>(std::count(_config.text.begin(), _config.text.end(), '\n'));
    const float top = (ascent - descent + lineHeight * lines) * 0.5f;
    std::vector<Font::GlyphQuad> glyphs;
    std::size_t start = 0;
    float baseline = top - ascent;
    while (start <= _config.text.size()) {
        const std::size_t end = std::min(_config.text.find('\n', start), _config.text.size());
        const std::string_view line(_config.text.data() + start, end - start);
        _font->Layout(line, kLayoutSize, {-_font->Measure(line, kLayoutSize) * 0.5f, baseline}, glyphs);
        baseline -= lineHeight;
        start = end + 1;
    }
    if (glyphs.empty()) return;

    std::vector<DynamicVertex> vertices;
    std::vector<std::uint32_t> indices;
    const TextOutline& outline = _config.outline;
    const std::size_t copies = outline.Visible() ? TextOutline::Directions().size() + 1 : 1;
    vertices.reserve(glyphs.size() * 4 * copies);
    indices.reserve(glyphs.size() * 6 * copies);
    // One draw keeps its order: the rim's copies first, the text over them.
    auto add = [&](const Color& color, Vec2 shift) {
        const Vec4 c{color.r, color.g, color.b, color.a};
        auto at = [&](float x, float y) {
            return anchor + right * ((x + shift.x) * unit) + up * ((y + shift.y) * unit);
        };
        for (const Font::GlyphQuad& g : glyphs) {
            const auto base = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back({at(g.min.x, g.min.y), {g.uvMin.x, g.uvMin.y}, c});
            vertices.push_back({at(g.max.x, g.min.y), {g.uvMax.x, g.uvMin.y}, c});
            vertices.push_back({at(g.max.x, g.max.y), {g.uvMax.x, g.uvMax.y}, c});
            vertices.push_back({at(g.min.x, g.max.y), {g.uvMin.x, g.uvMax.y}, c});
            for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
                indices.push_back(base + i);
        }
    };
    if (outline.Visible()) {
        const float reach = outline.width * (ascent - descent);
        for (const Vec2& d : TextOutline::Directions())
            add(outline.color, d * reach);
    }
    add(_config.color, {0, 0});
    queue.AddDynamic(vertices, indices, _font->Atlas()->Handle(queue.Server()), BlendMode::Alpha, anchor);
}

} // namespace engine
