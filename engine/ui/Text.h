#pragma once
// A label: text in a size and colour, aligned in its rectangle, with rich-text colour and sprite tags
// (see RichText). The sprite tags index the label's sprite sheet, a list of atlas sprite names.

#include <string>
#include <vector>

#include "engine/core/TextOutline.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class Text final : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    /// Long lines break between words to fit the rectangle's width.
    bool wordWrap = true;
    /// A rim behind the glyphs (not the inline sprites), its width in reference pixels; faded with the text.
    TextOutline outline{};
    /// Atlas sprite names for <sprite=N>.
    std::vector<std::string> spriteSheet;

    /// The runs to draw (a single run when rich text is off).
    const std::vector<TextRun>& Runs() const;
    /// What a reader sees, tags removed.
    std::string PlainText() const;

    void Populate(std::vector<UIDrawCommand>& out, const DrawState& state) const override;

private:
    std::string _text;
    mutable std::vector<TextRun> _runs;
    mutable Color _runsColor;
    mutable bool _runsRich = true;
    mutable bool _runsValid = false;
};

} // namespace engine::ui
