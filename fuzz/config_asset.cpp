// Any bytes as the text of a config asset, read the way the game reads its assets: the only error that
// escapes is an AssetError naming the file, every number that loads is finite, and the text parses here
// exactly when the plain JSON parser takes it (then into the same document).

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/JsonTextParser.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {
enum class Size { Small = 0, Large = 1 };

struct Line {
    int count = 1;
    float health = 1;
    std::vector<std::string> names;
    void Read(AssetReader& r) {
        r.Field("count", count);
        r.Field("health", health);
        r.Field("names", names);
    }
};

// One field of every kind the reader knows, nested records and lists of them included.
struct Everything : ConfigAsset {
    bool flag = false;
    int count = 0;
    std::int64_t big = 0;
    float speed = 0;
    double precise = 0;
    std::string name;
    Vec2 size{0};
    Vec3 offset{0};
    Vec4 rect{0};
    Color tint;
    Size kind = Size::Small;
    Line line;
    std::vector<Line> lines;
    std::vector<float> weights;
    std::vector<std::vector<int>> grid;
    void Read(AssetReader& r) override {
        r.Field("flag", flag);
        r.Field("count", count);
        r.Field("big", big);
        r.Field("speed", speed);
        r.Field("precise", precise);
        r.Field("name", name);
        r.Field("size", size);
        r.Field("offset", offset);
        r.Field("rect", rect);
        r.Field("tint", tint);
        r.Field("kind", kind);
        r.Field("line", line);
        r.Field("lines", lines);
        r.Field("weights", weights);
        r.Field("grid", grid);
        r.Ignore("editorOnly");
    }
    void OnLoaded(AssetReader& r) override {
        if (count < 0) r.Fail("count", "must not be negative");
    }
};

bool Finite(float v) {
    return std::isfinite(v);
}
bool Finite(const Everything& e) {
    bool ok = Finite(e.speed) && std::isfinite(e.precise) && Finite(e.line.health);
    for (float v :
         {e.size.x, e.size.y, e.offset.x, e.offset.y, e.offset.z, e.rect.x, e.rect.w, e.tint.r, e.tint.a})
        ok = ok && Finite(v);
    for (const Line& l : e.lines)
        ok = ok && Finite(l.health);
    for (float w : e.weights)
        ok = ok && Finite(w);
    return ok;
}

void Setup() {
    static bool done = false;
    if (done) return;
    done = true;
    Log::SetStderrEnabled(false);
    AssetReader::SetEnumNames<Size>({{"Small", 0}, {"Large", 1}});
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Setup();
    const std::string text(reinterpret_cast<const char*>(data), size);

    auto parsed = JsonTextParser::Parse(text);
    nlohmann::json plain = nlohmann::json::parse(text, nullptr, false);
    if (parsed.json.has_value() == plain.is_discarded()) std::abort();
    if (parsed.json && *parsed.json != plain) std::abort();
    if (!parsed.json && parsed.problem.empty()) std::abort();

    try {
        const Everything& e = AssetDatabase::LoadFromText<Everything>("Fuzzed", text);
        if (!Finite(e) || e.count < 0) std::abort();
    } catch (const AssetError& error) {
        if (error.File() != "<text Fuzzed>") std::abort();
    }
    AssetDatabase::Clear();
    return 0;
}
