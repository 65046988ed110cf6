/*
 * Checks that sounds are found by name, read from WAV files and named by config assets, and that
 * bad names, files and formats are reported. The tests write small WAV files into a temporary
 * folder or register clips made in memory, then look them up through the library or load them
 * directly. The library and the asset root are static, so tests that use them clear the clips, and
 * the one that moves the root puts it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A 16-bit PCM WAV with the given interleaved samples.
void WriteWav(const std::filesystem::path& path, int rate, int channels,
              const std::vector<std::int16_t>& samples) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is uncompressed PCM.
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: 22050 Hz in stereo gives 22050 * 2 * 2 = 88200. The next field is the size
    // of one frame, 4 bytes in stereo.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    f.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string t = (std::filesystem::temp_directory_path() / "shatterlane-audio-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters, so it needs the string's own
        // buffer; the path is taken only afterwards.
        if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp");
        path = t;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which a destructor must not
        // do.
        std::filesystem::remove_all(path, ec);
    }
};

// A config asset that names a clip, as the game's sound table does.
class ClipHolder : public ConfigAsset {
public:
    std::shared_ptr<const AudioClip> clip;
    void Read(AssetReader& r) override { AudioClipLibrary::ReadField(r, "_clip", clip); }
};

} // namespace

TEST(ClipLibrary, FindsRegisteredClipsAndWavFilesInTheAssetsFolder) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "audio");
    // Six interleaved samples in two channels are three frames: (16384, -16384), (0, 32767) and
    // (-32768, 8192).
    WriteWav(dir.path / "audio" / "ding.wav", 22050, 2, {16384, -16384, 0, 32767, -32768, 8192});
    const auto oldRoot = AssetDatabase::Root();
    AssetDatabase::SetRoot(dir.path);
    AudioClipLibrary::Clear();

    auto ding = AudioClipLibrary::Find("ding");
    ASSERT_NE(ding, nullptr);
    EXPECT_EQ(ding->SampleRate(), 22050);
    EXPECT_EQ(ding->Channels(), 2);
    EXPECT_EQ(ding->Frames(), 3u);
    // Samples are scaled by 32768: 16384 becomes 0.5, and the -32768 that opens the third frame
    // becomes -1.
    EXPECT_NEAR(ding->Sample(0, 0), 0.5f, 1e-4f);
    EXPECT_NEAR(ding->Sample(0, 1), -0.5f, 1e-4f);
    EXPECT_NEAR(ding->Sample(2, 0), -1.0f, 1e-4f);
    EXPECT_EQ(AudioClipLibrary::Find("ding"), ding) << "loaded once";

    AudioClipLibrary::Register(std::make_shared<const AudioClip>("beep", 8000, 1, std::vector<float>{0.1f}));
    EXPECT_EQ(AudioClipLibrary::Find("beep")->SampleRate(), 8000);

    CaptureLogSink log;
    EXPECT_EQ(AudioClipLibrary::Find("nothing"), nullptr);
    EXPECT_EQ(AudioClipLibrary::Find("nothing"), nullptr);
    // Counted before the lookups of forbidden names below, so whatever those log cannot change the
    // result.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing clip is reported once";
    EXPECT_TRUE(log.ContainsError("no audio clip is named 'nothing'"));
    // From the audio folder this path leads back to the real ding.wav, so the null comes from the
    // name and not from a missing file.
    EXPECT_EQ(AudioClipLibrary::Find("../audio/ding"), nullptr) << "names stay inside the audio folder";
    EXPECT_FALSE(AudioClipLibrary::Exists("/etc/passwd"));

    AudioClipLibrary::Clear();
    AssetDatabase::SetRoot(oldRoot);
}

TEST(ClipLibrary, ConfigAssetsNameTheirClipsAndUnknownNamesFailTheAsset) {
    AssetDatabase::Clear();
    // Registered first, because the name is resolved while the asset is being read.
    AudioClipLibrary::Register(std::make_shared<const AudioClip>("Clink", 8000, 1, std::vector<float>{0.2f}));
    auto& ok = AssetDatabase::LoadFromText<ClipHolder>("AudioOk", R"({"_clip": "Clink"})");
    ASSERT_NE(ok.clip, nullptr);
    EXPECT_EQ(ok.clip->Name(), "Clink");
    // An explicit null means no clip and is accepted, unlike a name that matches nothing.
    auto& none = AssetDatabase::LoadFromText<ClipHolder>("AudioNone", R"({"_clip": null})");
    EXPECT_EQ(none.clip, nullptr);

    try {
        AssetDatabase::LoadFromText<ClipHolder>("AudioBad", R"({"_clip": "Trumpet"})");
        FAIL() << "an unknown clip must fail the asset";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.Key(), "_clip");
        EXPECT_NE(std::string(e.what()).find("Trumpet"), std::string::npos);
    }
    EXPECT_THROW(AssetDatabase::LoadFromText<ClipHolder>("AudioType", R"({"_clip": 3})"), AssetError);
    AssetDatabase::Clear();
    AudioClipLibrary::Clear();
}

TEST(WavFiles, UnreadableFilesSayWhichFileAndWhy) {
    TempDir dir;
    const auto missing = dir.path / "missing.wav";
    auto r = AudioClip::LoadWav(missing);
    ASSERT_FALSE(r);
    // A failed load returns a result that tests false and carries the reason as text, so nothing
    // needs to be caught.
    EXPECT_NE(r.error().find(missing.string()), std::string::npos);

    const auto junk = dir.path / "junk.wav";
    std::ofstream(junk) << "this is not a wave file at all";
    auto j = AudioClip::LoadWav(junk);
    ASSERT_FALSE(j);
    EXPECT_NE(j.error().find("junk.wav"), std::string::npos);
}

TEST(WavFiles, MonoFilesKeepTheirRateAndNameFromTheFile) {
    TempDir dir;
    WriteWav(dir.path / "thud.wav", 11025, 1, {0, 16384, 32767});
    auto r = AudioClip::LoadWav(dir.path / "thud.wav");
    ASSERT_TRUE(r) << r.error();
    // The name is the file name without its folder and extension.
    EXPECT_EQ(r.value()->Name(), "thud");
    EXPECT_EQ(r.value()->SampleRate(), 11025);
    EXPECT_EQ(r.value()->Channels(), 1);
    EXPECT_NEAR(r.value()->Sample(1, 0), 0.5f, 1e-4f);
}

TEST(Clips, InvalidFormatsMakeAnEmptyClipAndSaySo) {
    CaptureLogSink log;
    // Three samples cannot be shared evenly between two channels.
    AudioClip bad("odd", 48000, 2, std::vector<float>{0.1f, 0.2f, 0.3f});
    EXPECT_EQ(bad.Frames(), 0u);
    // One sample in one channel divides evenly, so here it is the rate of 10 Hz that is refused.
    AudioClip slow("slow", 10, 1, std::vector<float>{0.1f});
    EXPECT_EQ(slow.Frames(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.ContainsError("Audio clip 'odd'"));
}
