#include "engine/assets/JsonTextParser.h"

#include <vector>

namespace engine {

namespace {
using Json = nlohmann::json;

// Builds the document through the library's own builder while keeping the path to the value being read.
class PathTrackingSax {
public:
    explicit PathTrackingSax(Json& root) : _dom(root, false) {}

    bool null() { return Done(_dom.null()); }
    bool boolean(bool v) { return Done(_dom.boolean(v)); }
    bool number_integer(Json::number_integer_t v) { return Done(_dom.number_integer(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Done(_dom.number_unsigned(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) {
        return Done(_dom.number_float(v, s));
    }
    bool string(Json::string_t& v) { return Done(_dom.string(v)); }
    bool binary(Json::binary_t& v) { return Done(_dom.binary(v)); }
    bool start_object(std::size_t n) {
        _frames.push_back({false, {}, 0, false});
        return _dom.start_object(n);
    }
    bool key(Json::string_t& k) {
        _frames.back().key = k;
        _frames.back().pending = true;
        return _dom.key(k);
    }
    bool end_object() {
        _frames.pop_back();
        return Done(_dom.end_object());
    }
    bool start_array(std::size_t n) {
        _frames.push_back({true, {}, 0, true});
        return _dom.start_array(n);
    }
    bool end_array() {
        _frames.pop_back();
        return Done(_dom.end_array());
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        _problem = e.what();
        // "[json.exception.parse_error.101] parse error at ..." reads better without the library's tag.
        if (auto tag = _problem.find("] ");
            _problem.starts_with("[json.exception.") && tag != std::string::npos)
            _problem.erase(0, tag + 2);
        _key = Path();
        return false;
    }

    const std::string& Key() const { return _key; }
    const std::string& Problem() const { return _problem; }

private:
    struct Frame {
        bool array;
        std::string key;
        std::size_t index;
        /// A value under `key` (or at `index`) is being read.
        bool pending;
    };

    // A value ended: the object it was in waits for its next key, the array it was in for its next item.
    bool Done(bool ok) {
        if (!_frames.empty()) {
            Frame& f = _frames.back();
            if (f.array)
                ++f.index;
            else
                f.pending = false;
        }
        return ok;
    }

    std::string Path() const {
        std::string out;
        for (const Frame& f : _frames) {
            if (!f.pending) break;
            if (f.array)
                out += "[" + std::to_string(f.index) + "]";
            else
                out += (out.empty() ? "" : ".") + f.key;
        }
        return out;
    }

    nlohmann::detail::json_sax_dom_parser<Json> _dom;
    std::vector<Frame> _frames;
    std::string _key;
    std::string _problem;
};
} // namespace

JsonTextParser::Outcome JsonTextParser::Parse(const std::string& text) {
    Outcome out;
    Json root;
    PathTrackingSax sax(root);
    if (Json::sax_parse(text, &sax) && sax.Problem().empty()) {
        out.json = std::move(root);
        return out;
    }
    out.key = sax.Key();
    out.problem = sax.Problem().empty() ? "the text is not valid JSON" : sax.Problem();
    return out;
}

} // namespace engine
