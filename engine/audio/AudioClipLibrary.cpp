/*
 * Turns clip names into shared clips through one process-wide map. Every lookup goes through
 * Resolve, which tries the map, then the WAV file, and keeps what it loads. Callers differ only in
 * how they treat a failure: Find logs it once per name, Exists drops it and ReadField fails the
 * asset.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <map>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>>& Clips() {
    static std::map<std::string, std::shared_ptr<const AudioClip>> clips;
    return clips;
}

std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

// Clip names come from config files; keep them to plain relative names inside the audio folder.
bool IsSafeName(const std::string& name) {
    // Inner slashes pass, so "ui/click" means audio/ui/click.wav, but "a..b" is refused along with
    // real parent paths.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos) return false;
    for (char c : name)
        if (c == '\\' || c == '\0' || c == ':') return false;
    return true;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClipLibrary::Resolve(const std::string& name, std::string* error) {
    auto& clips = Clips();
    // A registered clip wins over a WAV of the same name, and its name never meets the file name
    // check.
    if (auto it = clips.find(name); it != clips.end()) return it->second;
    if (!IsSafeName(name)) {
        if (error) *error = "'" + name + "' is not a valid audio clip name";
        return nullptr;
    }
    const auto file = AssetDatabase::Root() / "audio" / (name + ".wav");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        if (error) *error = "no audio clip is named '" + name + "' (and there is no " + file.string() + ")";
        return nullptr;
    }
    auto loaded = AudioClip::LoadWav(file, name);
    if (!loaded) {
        if (error) *error = loaded.error();
        return nullptr;
    }
    // Only successes are stored, so a name that failed is looked for on disk again at the next
    // call.
    return clips[name] = loaded.value();
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(const std::string& name) {
    std::string error;
    auto clip = Resolve(name, &error);
    if (!clip && Reported().insert(name).second) Log::Error("Audio: " + error);
    return clip;
}

bool AudioClipLibrary::Exists(const std::string& name) {
    return Resolve(name, nullptr) != nullptr;
}

void AudioClipLibrary::Register(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    Reported().erase(clip->Name());
    Clips()[clip->Name()] = std::move(clip);
}

void AudioClipLibrary::Clear() {
    Clips().clear();
    Reported().clear();
}

void AudioClipLibrary::ReadField(AssetReader& reader, const std::string& key,
                                 std::shared_ptr<const AudioClip>& out) {
    // Null empties `out`, while an absent key leaves it as it was. Ignore marks the key as known,
    // or Finish would reject an explicit null.
    if (!reader.Has(key) || reader.Json().at(key).is_null()) {
        reader.Ignore(key);
        if (reader.Has(key)) out = nullptr;
        return;
    }
    std::string name;
    reader.Field(key, name);
    std::string error;
    auto clip = Resolve(name, &error);
    if (!clip) reader.Fail(key, error);
    out = std::move(clip);
}

} // namespace engine
