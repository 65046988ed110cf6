#pragma once
// One record to one JSON file and back. Writes replace the file atomically (a temporary "<file>.new" is
// written, flushed and renamed over it), so a crash leaves the old or the new text, never a mix. When
// EncryptionKey is not 0 the text is scrambled: every UTF-16 code unit is XORed with the key and written as
// one code point (a surrogate-range unit in its three-byte form), so any text comes back exactly.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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

    /// Reads directory/fileName.json into a new T built with its defaults. An unreadable file logs
    /// "Decryption of json save failed" and is left where it is.
    template <class T>
    static LoadResult<T> LoadJson(const std::filesystem::path& directory, const std::string& fileName) {
        LoadResult<T> result;
        const auto path = PathOf(directory, fileName);
        std::string text;
        result.outcome = ReadText(path, text, result.error);
        if (result.outcome != LoadOutcome::Loaded) return result;
        auto object = std::make_unique<T>();
        if (auto st = RecordJson::Read(text, *object); !st) {
            result.outcome = LoadOutcome::Unreadable;
            result.error = st.error();
            engine::Log::Error("Decryption of json save failed");
            engine::Log::Error(path.string() + ": " + st.error());
            return result;
        }
        result.object = std::move(object);
        return result;
    }

    static engine::Status CheckOrCreateDirectory(const std::filesystem::path& directory);

    /// XORs every code unit with the low 16 bits of `encryptionKey`; the same call undoes it.
    static std::u16string EncryptOrDecrypt(std::u16string_view text, int encryptionKey);

    /// The bytes written for `json` under `key` (the text itself when the key is 0).
    static std::string EncodeForFile(const std::string& json, int key);
    /// The JSON text held by file bytes written under `key`.
    static std::string DecodeFromFile(std::string_view bytes, int key);

    /// Encodes with EncryptionKey and replaces the file atomically.
    static engine::Status WriteText(const std::filesystem::path& path, const std::string& json);
    /// Reads and decodes with EncryptionKey. Removes a temporary file a crashed write left beside it.
    /// Loaded (text set, never empty), Missing, Empty, or Unreadable (error set).
    static LoadOutcome ReadText(const std::filesystem::path& path, std::string& text, std::string& error);

    /// Renames an unreadable file to "<file>.broken-N" (the first free N) so a fresh one can take its
    /// place without destroying it. Returns the new path.
    static engine::Result<std::filesystem::path> MoveAside(const std::filesystem::path& path);
};

} // namespace Quillon::GameSaver
