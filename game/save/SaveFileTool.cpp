#include "game/save/SaveFileTool.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "Quillon/GameSaver/JsonSaver.h"
#include "Quillon/GameSaver/RecordJson.h"
#include "engine/platform/Files.h"
#include "game/save/GameSaver.h"

using Quillon::GameSaver::JsonSaver;
using Quillon::GameSaver::RecordJson;

std::filesystem::path SaveFileTool::SavePath() {
    return GameSaver::GetSettings().SavePath();
}

engine::Result<SaveFileTool::Decoded> SaveFileTool::Decode() {
    const auto path = SavePath();
    if (!engine::Files::Exists(path))
        return engine::Result<Decoded>::Fail("there is no save at " + path.string());
    auto bytes = engine::Files::ReadAll(path);
    if (!bytes) return engine::Result<Decoded>::Fail(bytes.error());
    if (bytes->empty()) return engine::Result<Decoded>::Fail("the save at " + path.string() + " is empty");

    std::vector<int> keys{GameSaver::GetEncryptionKeyWithCurrentSettings(), 0,
                          GameSaver::GetSettings().EncryptionKey()};
    std::string firstError;
    bool parsedError = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool tried = false;
        for (std::size_t k = 0; k < i; ++k)
            tried = tried || keys[k] == keys[i];
        if (tried) continue;
        SaveGame save;
        auto st = RecordJson::Read(JsonSaver::DecodeFromFile(*bytes, keys[i]), save);
        if (!st) {
            // A key that gives JSON but not a profile says more than one that gives noise.
            const bool parsed = st.error().find("not valid JSON") == std::string::npos;
            if (firstError.empty() || (parsed && !parsedError)) firstError = st.error();
            parsedError = parsedError || parsed;
            continue;
        }
        Decoded d;
        d.json = nlohmann::ordered_json::parse(RecordJson::Write(save), nullptr, false)
                     .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        d.key = keys[i];
        return d;
    }
    return engine::Result<Decoded>::Fail("the save at " + path.string() +
                                         " cannot be decoded: " + firstError);
}
