#include "game/save/SaveFileTool.h"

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
    GameSaver::Flush(); // what this process committed is on disk before it is read back
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
        return engine::Result<Decoded>::Fail("there is no save at " + path.string());
    // As the game reads it: a folder, FIFO or symlink in the profile's place is named for what it is.
    auto bytes = engine::Files::ReadRegular(path);
    if (!bytes) return engine::Result<Decoded>::Fail(bytes.error());
    if (bytes->empty()) return engine::Result<Decoded>::Fail("the save at " + path.string() + " is empty");

    SaveGame save;
    auto key = JsonSaver::ReadWithAnyKey(*bytes, GameSaver::ReadableKeys(), save);
    if (key) {
        Decoded d;
        d.json = nlohmann::ordered_json::parse(RecordJson::Write(save), nullptr, false)
                     .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        d.key = *key;
        return d;
    }
    return engine::Result<Decoded>::Fail("the save at " + path.string() +
                                         " cannot be decoded: " + key.error());
}
