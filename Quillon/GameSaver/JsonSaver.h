#pragma once
// One record to one JSON file and back. Writes replace the file atomically (a temporary file of the write's
// own, "<file>.new.<16 hex digits>", is written, flushed and renamed over it; see engine::ReplacingFile), so
// a crash leaves the old or the new text, never a mix, and two writes never share a temporary file. Files
// are read and written without following a symlink at their name. When
// EncryptionKey is not 0 the text is scrambled: every UTF-16 code unit is XORed with the key and written as
// one code point (a surrogate-range unit in its three-byte form), so any text comes back exactly.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Quillon/GameSaver/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/core/Result.h"

namespace Quillon::GameSaver {

enum class LoadOutcome {
    Loaded,
    /// No file.
    Missing,
    /// The file holds no text.
    Empty,
    /// The file cannot be read or does not hold the record (damaged, or written with another key).
    Unreadable,
};

template <class T>
struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Missing;
    std::unique_ptr<T> object;
    /// Why it is unreadable.
    std::string error;
    /// The key that read it (0: the file is not scrambled).
    int key = 0;
    /// The file's bytes as read (set when it loaded).
    std::string bytes;
};

class JsonSaver {
public:
    /// Key of the next write or read; 0: no scrambling. The store sets it before every file operation.
    static inline int EncryptionKey = 0;
    /// Flush written files and their directory to the device (set by the store from its settings).
    static inline bool SyncWrites = true;
    static constexpr const char* TempSuffix = ".new";

    static std::filesystem::path PathOf(const std::filesystem::path& directory, const std::string& fileName) {
        return directory / (fileName + ".json");
    }

    /// Writes `objectToSave` (nullptr: an empty file) to directory/fileName.json, creating the directory.
    /// A failure leaves the previous file as it was.
    template <class T>
    static engine::Status SaveToJson(const T* objectToSave, const std::filesystem::path& directory,
                                     const std::string& fileName) {
        if (auto st = CheckOrCreateDirectory(directory); !st) return st;
        return WriteText(PathOf(directory, fileName), objectToSave ? RecordJson::Write(*objectToSave) : "");
    }

    /// Reads directory/fileName.json into a new T built with its defaults, decoded with EncryptionKey. An
    /// unreadable file logs "Decryption of json save failed" and is left where it is.
    template <class T>
    static LoadResult<T> LoadJson(const std::filesystem::path& directory, const std::string& fileName) {
        return LoadJson<T>(directory, fileName, std::vector<int>{EncryptionKey});
    }
    /// As above, trying each of `keys` in turn (LoadResult::key tells which one read it).
    template <class T>
    static LoadResult<T> LoadJson(const std::filesystem::path& directory, const std::string& fileName,
                                  const std::vector<int>& keys) {
        LoadResult<T> result;
        const auto path = PathOf(directory, fileName);
        std::string bytes;
        result.outcome = ReadText(path, bytes, result.error, 0);
        if (result.outcome != LoadOutcome::Loaded) return result;
        auto object = std::make_unique<T>();
        auto key = ReadWithAnyKey(bytes, keys, *object);
        if (!key) {
            result.outcome = LoadOutcome::Unreadable;
            result.error = key.error();
            engine::Log::Error("Decryption of json save failed");
            engine::Log::Error(path.string() + ": " + key.error());
            return result;
        }
        result.object = std::move(object);
        result.key = *key;
        result.bytes = std::move(bytes);
        return result;
    }

    /// Reads file bytes into `out` with the first of `keys` under which they hold a T; returns that key, or
    /// why none did (a key that gives JSON but not the record says more than one that gives noise).
    template <class T>
    static engine::Result<int> ReadWithAnyKey(std::string_view bytes, const std::vector<int>& keys, T& out) {
        std::string firstError;
        bool parsedError = false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(i), keys[i]) !=
                keys.begin() + static_cast<std::ptrdiff_t>(i))
                continue;
            T candidate;
            auto st = RecordJson::Read(DecodeFromFile(bytes, keys[i]), candidate);
            if (st) {
                out = std::move(candidate);
                return keys[i];
            }
            const bool parsed = st.error().find("not valid JSON") == std::string::npos;
            if (firstError.empty() || (parsed && !parsedError)) firstError = st.error();
            parsedError = parsedError || parsed;
        }
        return engine::Result<int>::Fail(firstError.empty() ? "no key to read it with" : firstError);
    }

    static engine::Status CheckOrCreateDirectory(const std::filesystem::path& directory);

    /// XORs every code unit with the low 16 bits of `encryptionKey`; the same call undoes it.
    static std::u16string EncryptOrDecrypt(std::u16string_view text, int encryptionKey);

    /// The bytes written for `json` under `key` (the text itself when the key is 0).
    static std::string EncodeForFile(const std::string& json, int key);
    /// The JSON text held by file bytes written under `key`.
    static std::string DecodeFromFile(std::string_view bytes, int key);

    /// Encodes with EncryptionKey and replaces the file atomically (WriteBytes).
    static engine::Status WriteText(const std::filesystem::path& path, const std::string& json);
    /// Replaces the file atomically with bytes already encoded, its folder made when missing; `sync` flushes
    /// the file and the folder. Keeps no state, so any thread may call it (the store's writer does).
    static engine::Status WriteBytes(const std::filesystem::path& path, const std::string& bytes, bool sync);
    /// Reads and decodes with EncryptionKey; temporary files beside it are left alone.
    /// Loaded (text set, never empty), Missing, Empty, or Unreadable (error set).
    static LoadOutcome ReadText(const std::filesystem::path& path, std::string& text, std::string& error) {
        return ReadText(path, text, error, EncryptionKey);
    }
    static LoadOutcome ReadText(const std::filesystem::path& path, std::string& text, std::string& error,
                                int key);

    /// Removes the temporary files crashed writes left in `directory` ("<file>.new" and
    /// "<file>.new.<16 hex digits>"). Only for the process holding the data directory's lock: to anyone
    /// else they may be another instance's writes in progress.
    static engine::Status RemoveStaleTemporaries(const std::filesystem::path& directory);

    /// Renames an unreadable file to "<file>.broken-N" (the first free N) so a fresh one can take its
    /// place without destroying it. Returns the new path.
    static engine::Result<std::filesystem::path> MoveAside(const std::filesystem::path& path);
};

} // namespace Quillon::GameSaver
