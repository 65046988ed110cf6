/*
 * Holds a label's string and turns it into coloured runs on demand. Populate emits one command
 * pointing back at the label, and the drawer asks for the runs later.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _runsValid = false;
}

const std::vector<TextRun>& Text::Runs() const {
    const Color base = GetColor();
    // Colour and the public richText flag can change without SetText, so both are compared with
    // the values the cached runs were built from.
    if (!_runsValid || _runsColor != base || _runsRich != richText) {
        if (richText)
            _runs = RichText::Parse(_text, base);
        else
            _runs = _text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{_text, base, -1}};
        _runsColor = base;
        _runsRich = richText;
        _runsValid = true;
    }
    return _runs;
}

std::string Text::PlainText() const {
    std::string out;
    for (const TextRun& r : Runs())
        out += r.text;
    return out;
}

void Text::Populate(std::vector<UIDrawCommand>& out, const DrawState& state) const {
    if (_text.empty()) return;
    UIDrawCommand c = BaseCommand(state);
    c.kind = UIDrawCommand::Kind::Text;
    c.text = this;
    out.push_back(std::move(c));
}

} // namespace engine::ui
