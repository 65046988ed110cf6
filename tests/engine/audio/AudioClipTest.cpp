/*
 * Checks where audio clips come from: the built-in synthesised effects, WAV files in the assets
 * folder, and clips registered in code. AudioClipLibrary::Find turns a name into a shared clip
 * from any of these, and config assets reach it through ReadField. Clips are judged by
 * measurements on their samples, since nothing is played. The library's cache and the asset root
 * are static, so a test that changes them clears the cache and puts the old root back.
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
#include "engine/audio/ClipSynthesizer.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// What each effect must sound like, roughly: how long, and how high (zero crossings per second).
struct Expectation {
    std::string name;
    // Both limits are inclusive, so equal values, as for the hum, demand an exact length.
    double minSeconds, maxSeconds;
    // A pure tone crosses zero twice per cycle: 1500 to 4000 crossings a second is about 750 to
    // 2000 Hz.
    double minCrossings, maxCrossings;
};

// Counts sign changes in the first channel and divides by the length in seconds. Zero counts as
// positive, so a run of silence adds no crossings. The loop starts at 1 because each sample is
// compared with the one before it.
double CrossingsPerSecond(const AudioClip& clip) {
    int crossings = 0;
    for (std::size_t i = 1; i < clip.Frames(); ++i)
        if ((clip.Sample(i - 1, 0) < 0) != (clip.Sample(i, 0) < 0)) ++crossings;
    return crossings / clip.Length();
}

// Averages over the whole clip, so a single loud spike in near silence has a high peak but a low
// result here.
double Rms(const AudioClip& clip) {
    double sum = 0;
    for (float s : clip.Samples())
        sum += s * s;
    return std::sqrt(sum / clip.Samples().size());
}

// A 16-bit PCM WAV with the given interleaved samples.
void WriteWav(const std::filesystem::path& path, int rate, int channels,
              const std::vector<std::int16_t>& samples) {
    // Binary mode keeps the bytes as written; text mode may alter line-end bytes on some
    // platforms.
    std::ofstream f(path, std::ios::binary);
    // Copies the value as it lies in memory, which matches the little-endian WAV format on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    // Length of the format fields that follow, up to the bits per sample. Their order and widths
    // are fixed by the format.
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: 22050 Hz in stereo gives 22050 * 2 * 2 = 88200.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    // Bytes per frame, 4 for 16-bit stereo.
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    f.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

// Owns a fresh folder for one test and deletes it with its contents on leaving the scope, even
// when an ASSERT returns early.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string t = (std::filesystem::temp_directory_path() / "shatterlane-audio-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer, and the path is taken only afterwards.
        if (!mkdtemp(t.data())) throw std::runtime_error("mkdtemp");
        path = t;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form reports failure without throwing; an exception leaving a destructor
        // would end the test program.
        std::filesystem::remove_all(path, ec);
    }
};

// A config asset that names a clip, as the game's sound table does.
class ClipHolder : public ConfigAsset {
public:
    // Null means that no clip is named, which is a valid setting.
    std::shared_ptr<const AudioClip> clip;
    void Read(AssetReader& r) override { AudioClipLibrary::ReadField(r, "_clip", clip); }
};

} // namespace

TEST(SynthesisedClips, EachIsShortCleanAndDistinct) {
    const Expectation table[] = {
        {AudioClipLibrary::kChime, 0.3, 1.0, 1500, 4000},
        {AudioClipLibrary::kCoin, 0.2, 0.6, 1500, 3500},
        {AudioClipLibrary::kGlassClink, 0.1, 0.4, 4000, 8000},
        {AudioClipLibrary::kGlassCrash, 0.4, 1.2, 5000, 20000},
        {AudioClipLibrary::kClick, 0.02, 0.1, 2500, 3500},
        {AudioClipLibrary::kRollingHum, 1.0, 1.0, 60, 600},
    };
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        auto clip = AudioClipLibrary::Find(e.name);
        // Stops the test here, since the checks below dereference the clip.
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), e.name);
        EXPECT_GE(clip->Length(), e.minSeconds);
        EXPECT_LE(clip->Length(), e.maxSeconds);
        const double zc = CrossingsPerSecond(*clip);
        EXPECT_GE(zc, e.minCrossings);
        EXPECT_LE(zc, e.maxCrossings);
        // Loud enough to hear, with headroom for several at once.
        EXPECT_GT(clip->Peak(), 0.3f);
        EXPECT_LE(clip->Peak(), 0.75f);
        EXPECT_GT(Rms(*clip), 0.01);
        // No click at the end; the loop's end runs into its start instead.
        const float last = clip->Sample(clip->Frames() - 1, 0);
        if (e.name == AudioClipLibrary::kRollingHum)
            EXPECT_NEAR(last, clip->Sample(0, 0), 0.02f);
        else
            EXPECT_NEAR(last, 0.0f, 1e-3f);
        // One-shots must also start from silence. The hum may start further from zero because its
        // level there only has to fit its end.
        EXPECT_NEAR(clip->Sample(0, 0), 0.0f, e.name == AudioClipLibrary::kRollingHum ? 0.4f : 1e-3f);
    }
    // Ties the table to the library: a new built-in clip fails here until it gets a row.
    EXPECT_EQ(AudioClipLibrary::BuiltInNames().size(), std::size(table));
}

TEST(SynthesisedClips, AreTheSameOnEveryRun) {
    auto a = ClipSynthesizer::GlassCrash("a");
    auto b = ClipSynthesizer::GlassCrash("b");
    // Exact equality, so synthesis may depend neither on the name nor on what an earlier call left
    // behind.
    EXPECT_EQ(a->Samples(), b->Samples());
}

TEST(ClipLibrary, FindsRegisteredClipsAndWavFilesInTheAssetsFolder) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "audio");
    // Six interleaved values over two channels make three frames: (16384, -16384), (0, 32767) and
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
    // Samples are scaled by 32768: 16384 becomes 0.5 and -32768 becomes -1.
    EXPECT_NEAR(ding->Sample(0, 0), 0.5f, 1e-4f);
    EXPECT_NEAR(ding->Sample(0, 1), -0.5f, 1e-4f);
    EXPECT_NEAR(ding->Sample(2, 0), -1.0f, 1e-4f);
    EXPECT_EQ(AudioClipLibrary::Find("ding"), ding) << "loaded once";

    // A clip made in memory is found by its name with no file behind it.
    AudioClipLibrary::Register(std::make_shared<const AudioClip>("beep", 8000, 1, std::vector<float>{0.1f}));
    EXPECT_EQ(AudioClipLibrary::Find("beep")->SampleRate(), 8000);

    CaptureLogSink log;
    EXPECT_EQ(AudioClipLibrary::Find("nothing"), nullptr);
    EXPECT_EQ(AudioClipLibrary::Find("nothing"), nullptr);
    // Taken before the lookups below, so they cannot add to the count.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing clip is reported once";
    EXPECT_TRUE(log.ContainsError("no audio clip is named 'nothing'"));
    EXPECT_EQ(AudioClipLibrary::Find("../audio/ding"), nullptr) << "names stay inside the audio folder";
    EXPECT_FALSE(AudioClipLibrary::Exists("/etc/passwd"));

    // Drops "ding" and "beep" so that later tests do not find them.
    AudioClipLibrary::Clear();
    AssetDatabase::SetRoot(oldRoot);
}

TEST(ClipLibrary, ConfigAssetsNameTheirClipsAndUnknownNamesFailTheAsset) {
    AssetDatabase::Clear();
    // The text is given directly, so no file is needed; the first argument names the asset.
    auto& ok = AssetDatabase::LoadFromText<ClipHolder>("AudioOk", R"({"_clip": "GlassClink"})");
    ASSERT_NE(ok.clip, nullptr);
    EXPECT_EQ(ok.clip->Name(), "GlassClink");
    auto& none = AssetDatabase::LoadFromText<ClipHolder>("AudioNone", R"({"_clip": null})");
    EXPECT_EQ(none.clip, nullptr);

    try {
        AssetDatabase::LoadFromText<ClipHolder>("AudioBad", R"({"_clip": "Trumpet"})");
        FAIL() << "an unknown clip must fail the asset";
    } catch (const AssetError& e) {
        // The key is also available apart from the message, so callers need not search the text
        // for it.
        EXPECT_EQ(e.Key(), "_clip");
        EXPECT_NE(std::string(e.what()).find("Trumpet"), std::string::npos);
    }
    EXPECT_THROW(AssetDatabase::LoadFromText<ClipHolder>("AudioType", R"({"_clip": 3})"), AssetError);
    AssetDatabase::Clear();
}

TEST(WavFiles, UnreadableFilesSayWhichFileAndWhy) {
    TempDir dir;
    const auto missing = dir.path / "missing.wav";
    auto r = AudioClip::LoadWav(missing);
    // error() is read only once the result is known to have failed.
    ASSERT_FALSE(r);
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
    // The clip's name is the file name without its folder and extension.
    EXPECT_EQ(r.value()->Name(), "thud");
    EXPECT_EQ(r.value()->SampleRate(), 11025);
    EXPECT_EQ(r.value()->Channels(), 1);
    EXPECT_NEAR(r.value()->Sample(1, 0), 0.5f, 1e-4f);
}

TEST(Clips, InvalidFormatsMakeAnEmptyClipAndSaySo) {
    CaptureLogSink log;
    // Three samples cannot be split into whole stereo frames.
    AudioClip bad("odd", 48000, 2, std::vector<float>{0.1f, 0.2f, 0.3f});
    EXPECT_EQ(bad.Frames(), 0u);
    // Here the layout fits and the sample rate of 10 is what gets refused. Both clips remain
    // usable objects with no frames.
    AudioClip slow("slow", 10, 1, std::vector<float>{0.1f});
    EXPECT_EQ(slow.Frames(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.ContainsError("Audio clip 'odd'"));
}
