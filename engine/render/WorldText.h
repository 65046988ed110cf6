#pragma once
// Text in the 3D world that always faces the camera drawing it: the numbers on the balls, floating tags.
// The line is centred on the object's position, kept parallel to the camera's view plane and drawn through
// the render server as alpha-blended glyph quads over the font atlas. It is depth-tested against the
// scene (nearer geometry hides it, it never writes depth); `liftTowardsCamera` moves it in front of the
// part it labels so that part itself does not cover it.

#include <memory>
#include <string>

#include "engine/core/TextOutline.h"
#include "engine/render/Renderer.h"

namespace engine {

class AssetReader;
class Font;

class WorldText : public Renderer {
public:
    struct Config {
        std::string text{};
        /// Height of a line (ascent to descent) in world units, times the object's largest world scale.
        float size = 0.5f;
        Color color = Color::White();
        /// World units from the object's position towards the camera, times the object's largest world scale.
        float liftTowardsCamera = 0.0f;
        /// A rim behind the glyphs, its width a share of the line height.
        TextOutline outline{};

        /// From a scene or config asset, strictly, under the field names above.
        void Read(AssetReader& reader);
    };
    void Configure(const Config& config) { _config = config; }
    const Config& GetConfig() const { return _config; }

    const std::string& Text() const { return _config.text; }
    /// Gameplay may relabel at run time (a ball that changes level).
    void SetText(std::string text) { _config.text = std::move(text); }

    /// Where the text's centre is drawn for a camera at `cameraPosition`.
    Vec3 AnchorFor(const Vec3& cameraPosition) const;

    void Submit(RenderQueue& queue, const Camera& camera) override;

private:
    Config _config;
    std::shared_ptr<Font> _font;
};

} // namespace engine
