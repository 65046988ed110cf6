// Any bytes as the save file, read the way the game reads it: no crash, no hang, and the result is either a
// whole profile (which, brought within its bounds, then writes and reads back unchanged) or nothing.
//
// The first input byte picks how the file is read: 0 without scrambling, 1 with the shipped key, 2 with a
// key taken from the next two bytes, 3 as plain text that is first scrambled with the shipped key (so the
// parser sees structured text behind the scramble).

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Quillon/GameSaver/JsonSaver.h"
#include "Quillon/GameSaver/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/save/SaveGame.h"

using Quillon::GameSaver::JsonSaver;
using Quillon::GameSaver::LoadOutcome;
using Quillon::GameSaver::RecordJson;

namespace {
const std::filesystem::path& Folder() {
    static const std::filesystem::path dir = [] {
        engine::Log::SetStderrEnabled(false);
        std::string tmpl = (std::filesystem::temp_directory_path() / "shatterlane-fuzz-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return std::filesystem::path(tmpl);
    }();
    return dir;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int mode = data[0] % 4;
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    int key = 0;
    if (mode == 1 || mode == 3) key = -518;
    if (mode == 2 && bytes.size() >= 2) {
        key = static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8);
        bytes.erase(0, 2);
    }
    if (mode == 3) bytes = JsonSaver::EncodeForFile(bytes, key);

    engine::Files::AtomicOptions options;
    options.sync = false;
    if (!engine::Files::WriteAtomic(Folder() / "SData.json", bytes, options)) std::abort();
    JsonSaver::EncryptionKey = key;
    auto loaded = JsonSaver::LoadJson<SaveGame>(Folder(), "SData");
    if (loaded.outcome != LoadOutcome::Loaded) {
        if (loaded.object) std::abort();
        return 0;
    }
    if (!loaded.object) std::abort();
    // Brought within its bounds as the store does after a read: only counts a player can reach remain.
    loaded.object->OnAfterDeserialize();
    const auto& progress = loaded.object->LevelProgress;
    if (progress.Index < 0 || progress.Index > LevelProgress::MaxIndex) std::abort();
    if (progress.BonusIndex < 0 || progress.BonusIndex > progress.Index) std::abort();
    for (const auto& currency : loaded.object->CurrencyDatas)
        if (currency.Value < 0) std::abort();
    // A profile that loaded must survive its own write and read unchanged, scrambled or not.
    const std::string text = RecordJson::Write(*loaded.object);
    SaveGame again;
    if (!RecordJson::Read(text, again) || RecordJson::Write(again) != text) std::abort();
    if (JsonSaver::DecodeFromFile(JsonSaver::EncodeForFile(text, key), key) != text) std::abort();
    return 0;
}
