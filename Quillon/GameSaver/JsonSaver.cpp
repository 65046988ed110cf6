#include "Quillon/GameSaver/JsonSaver.h"

#include <system_error>

#include "Quillon/GameSaver/Utf16Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/ReplacingFile.h"

namespace Quillon::GameSaver {

namespace {
char16_t MaskOf(int key) {
    return static_cast<char16_t>(static_cast<std::uint32_t>(key) & 0xFFFFu);
}
} // namespace

engine::Status JsonSaver::CheckOrCreateDirectory(const std::filesystem::path& directory) {
    return engine::Files::CreateDirectories(directory);
}

std::u16string JsonSaver::EncryptOrDecrypt(std::u16string_view text, int encryptionKey) {
    const char16_t mask = MaskOf(encryptionKey);
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text)
        out += static_cast<char16_t>(c ^ mask);
    return out;
}

// Both directions run in one pass over the text (every save goes through here); the result is the same as
// decoding to units, EncryptOrDecrypt and encoding.
std::string JsonSaver::EncodeForFile(const std::string& json, int key) {
    if (key == 0) return json;
    const char16_t mask = MaskOf(key);
    // A byte never yields more than one unit, and a unit never takes more than three bytes.
    std::string out(json.size() * 3, '\0');
    char* w = out.data();
    Utf16Text::Decode(json,
                      [&w, mask](char16_t u) { w = Utf16Text::PutUnit(w, static_cast<char16_t>(u ^ mask)); });
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

std::string JsonSaver::DecodeFromFile(std::string_view bytes, int key) {
    // Text editors and some tools put a byte-order mark in front; it is not part of the text.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (key == 0) return std::string(bytes);
    const char16_t mask = MaskOf(key);
    std::string out(bytes.size() * 3, '\0');
    char* w = out.data();
    char16_t high = 0; // a high surrogate waiting for its low half
    Utf16Text::Decode(bytes, [&w, &high, mask](char16_t scrambled) {
        const char16_t u = static_cast<char16_t>(scrambled ^ mask);
        if (high) {
            if (u >= 0xDC00 && u <= 0xDFFF) {
                w = Utf16Text::PutCodePoint(w, 0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) +
                                                   (u - 0xDC00));
                high = 0;
                return;
            }
            w = Utf16Text::PutUnit(w, high);
            high = 0;
        }
        if (u >= 0xD800 && u <= 0xDBFF)
            high = u;
        else
            w = Utf16Text::PutUnit(w, u);
    });
    if (high) w = Utf16Text::PutUnit(w, high);
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

engine::Status JsonSaver::WriteText(const std::filesystem::path& path, const std::string& json) {
    return WriteBytes(path, EncodeForFile(json, EncryptionKey), SyncWrites);
}

engine::Status JsonSaver::WriteBytes(const std::filesystem::path& path, const std::string& bytes, bool sync) {
    if (auto st = CheckOrCreateDirectory(path.parent_path()); !st) return st;
    engine::Files::AtomicOptions options;
    options.tempSuffix = TempSuffix;
    options.sync = sync;
    return engine::Files::WriteAtomic(path, bytes, options);
}

LoadOutcome JsonSaver::ReadText(const std::filesystem::path& path, std::string& text, std::string& error,
                                int key) {
    std::error_code ec;
    // A temporary file beside it is either a crashed write's or another writer's at work; neither is read,
    // and only the owner of the data directory clears them (RemoveStaleTemporaries).
    const auto status = std::filesystem::symlink_status(path, ec);
    if (!std::filesystem::status_known(status)) {
        error = "cannot look up " + path.string() + ": " + ec.message();
        engine::Log::Error(error);
        return LoadOutcome::Unreadable;
    }
    if (!std::filesystem::exists(status)) return LoadOutcome::Missing;
    // Read without following a symlink: the profile is this folder's own file, never one elsewhere.
    auto bytes = engine::Files::ReadRegular(path);
    if (!bytes) {
        error = bytes.error();
        engine::Log::Error(error);
        return LoadOutcome::Unreadable;
    }
    text = DecodeFromFile(*bytes, key);
    return text.empty() ? LoadOutcome::Empty : LoadOutcome::Loaded;
}

engine::Status JsonSaver::RemoveStaleTemporaries(const std::filesystem::path& directory) {
    return engine::ReplacingFile::RemoveLeftovers(directory, TempSuffix);
}

engine::Result<std::filesystem::path> JsonSaver::MoveAside(const std::filesystem::path& path) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path aside = path.string() + ".broken-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        if (ec) return engine::Result<std::filesystem::path>::Fail("cannot look up " + aside.string());
        std::filesystem::rename(path, aside, ec);
        if (ec)
            return engine::Result<std::filesystem::path>::Fail("cannot move " + path.string() + " to " +
                                                               aside.string() + ": " + ec.message());
        return aside;
    }
}

} // namespace Quillon::GameSaver
