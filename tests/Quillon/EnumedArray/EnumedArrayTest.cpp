/*
 * Checks an array indexed by an enumeration: an enumerator selects the element at its integer
 * value, a missing element gives a logged error and a default, and the arrays can be filled from
 * config text. For the last part SoundTable hands its two arrays to the asset reader, which
 * expects each as an object holding an "_array" list of plain numbers or of Clip objects.
 */
#include "Quillon/EnumedArray/EnumedArray.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ConfigAsset.h"

using Quillon::EnumedArray::EnumedArray;

namespace {

enum class Place { Hit = 0, Break = 1, Coin = 2 };

struct Clip {
    std::string name;
    float volume = 1;
    void Read(engine::AssetReader& r) {
        r.Field("name", name);
        r.Field("volume", volume);
    }
};

class SoundTable : public engine::ConfigAsset {
public:
    EnumedArray<Clip, Place> sounds;
    EnumedArray<int, Place> counts;
    void Read(engine::AssetReader& r) override {
        r.Field("sounds", sounds);
        r.Field("counts", counts);
    }
};

TEST(EnumedArray, ValuesFollowTheEnumerationsIntegerOrder) {
    EnumedArray<int, Place> table{10, 20, 30};
    EXPECT_EQ(table.GetValue(Place::Hit), 10);
    EXPECT_EQ(table.GetValue(Place::Coin), 30);
    EXPECT_EQ(table.Size(), 3u);
}

TEST(EnumedArray, MissingValueIsReportedAndADefaultStandsIn) {
    engine::CaptureLogSink log;
    EnumedArray<int, Place> table{10};
    EXPECT_EQ(table.GetValue(Place::Break), 0);
    EXPECT_TRUE(log.ContainsError("no value for enumeration value 1"));
    // A negative enumerator also gives the default, so the bounds check has to cover the low end
    // as well as positions past the size.
    EXPECT_EQ(table.GetValue(static_cast<Place>(-1)), 0);
}

TEST(EnumedArray, ReadsFromAConfigAsset) {
    // The database is reached through static calls and outlives the test, so it is emptied here
    // and again at the end.
    engine::AssetDatabase::Clear();
    auto& asset = engine::AssetDatabase::LoadFromText<SoundTable>(
        "Sounds", R"({"sounds": {"_array": [{"name": "clink"}, {"name": "crash", "volume": 0.5}]},
                      "counts": {"_array": [1, 2, 3]}})");
    EXPECT_EQ(asset.sounds.GetValue(Place::Break).name, "crash");
    EXPECT_EQ(asset.sounds.GetValue(Place::Break).volume, 0.5f);
    EXPECT_EQ(asset.counts.GetValue(Place::Coin), 3);
    EXPECT_THROW(engine::AssetDatabase::LoadFromText<SoundTable>("Bad", R"({"counts": {"_array": ["x"]}})"),
                 engine::AssetError);
    // The list is accepted only under "_array": the key "array" throws and does not pass as an
    // empty table.
    EXPECT_THROW(engine::AssetDatabase::LoadFromText<SoundTable>("Bad2", R"({"counts": {"array": [1]}})"),
                 engine::AssetError);
    engine::AssetDatabase::Clear();
}

} // namespace
