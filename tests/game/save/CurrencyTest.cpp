/*
 * Exercises the coin amounts and the lookup functions that find or create records in the profile.
 * The fixture counts saves, change notices and shortage notices, and stores the file's text at the
 * moment of each change notice. Reads may add a record in memory but write nothing; changes are
 * written first and announced afterwards.
 */
#include <gtest/gtest.h>

#include "game/save/Currency.h"
#include "tests/game/save/SaveTestFixture.h"

class CurrencyTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // A development build writes plain JSON, which lets the tests search the file's text.
        Boot(true);
        GameSaver::OnSavedSave = [this] { ++writes; };
        _changed = Currency::onValueChanged.SubscribeUnowned([this](CurrencyType) {
            ++changed;
            // Listeners see the new amount, already on disk.
            seenOnDisk = FileText();
        });
        _short = Currency::onNotEnoughCurrency.SubscribeUnowned([this](CurrencyType) { ++notEnough; });
    }
    // The events and the save callback are static and outlive the fixture, while the handlers
    // capture this, so they are removed before the fixture goes.
    void TearDown() override {
        Currency::onValueChanged.Unsubscribe(_changed);
        Currency::onNotEnoughCurrency.Unsubscribe(_short);
        GameSaver::OnSavedSave = nullptr;
        SaveTest::TearDown();
    }
    int writes = 0, changed = 0, notEnough = 0;
    std::string seenOnDisk;
    engine::EventToken _changed = 0, _short = 0;
};

TEST_F(CurrencyTest, FirstReadCreatesOneRecordInMemoryAndWritesNothing) {
    GameSaver::Save();
    // Counting starts after the profile is loaded, so nothing from the first access is mistaken
    // for a write by a read.
    writes = 0;
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 0);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 0);
    EXPECT_EQ(writes, 0) << "a read never writes";
    ASSERT_EQ(GameSaver::Save().CurrencyDatas.size(), 1u);
    // The record exists in memory only: the file still shows the empty list from the first save.
    EXPECT_NE(FileText().find(R"("CurrencyDatas":[])"), std::string::npos);
    EXPECT_EQ(changed, 0);
    Currency::IncreaseValue(CurrencyType::Coins, 5);
    EXPECT_EQ(writes, 1);
    EXPECT_NE(FileText().find(R"("CurrencyDatas":[{"Type":0,"Value":5}])"), std::string::npos)
        << "the record reaches the file with the next real change";
}

TEST_F(CurrencyTest, ChangesWriteThenNotifyAndAreNotClamped) {
    Currency::SetValue(CurrencyType::Coins, 30);
    Currency::IncreaseValue(CurrencyType::Coins, 0);
    Currency::DecreaseValue(CurrencyType::Coins, 50);
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), -20);
    // Three calls give three notices, 30, then 30 again, then 30 - 50 = -20; adding 0 is announced
    // too.
    EXPECT_EQ(changed, 3);
    EXPECT_NE(seenOnDisk.find(R"({"Type":0,"Value":-20})"), std::string::npos);

    writes = 0;
    Currency::SetValue(CurrencyType::Coins, -20);
    EXPECT_EQ(writes, 0) << "setting the same amount changes nothing on disk";
    // The notice still goes out although nothing was written.
    EXPECT_EQ(changed, 4);

    // No player holds fewer than no coins: read back from the file, the amount counts as 0.
    Restart();
    engine::CaptureLogSink log;
    EXPECT_EQ(Currency::GetValue(CurrencyType::Coins), 0);
    EXPECT_TRUE(log.ContainsError("CurrencyDatas[0].Value is -20"));
}

TEST_F(CurrencyTest, NotEnoughCurrencyOnlyNotifies) {
    // Loads the profile and creates the coin record first, so neither can be counted against the
    // call under test.
    Currency::GetValue(CurrencyType::Coins);
    writes = 0;
    Currency::NotEnoughCurrency(CurrencyType::Coins);
    EXPECT_EQ(notEnough, 1);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(changed, 0);
}

TEST_F(CurrencyTest, LookupsFindTheFirstMatchOrAppendOnce) {
    GameSaver::Save();
    writes = 0;
    auto& a = GameSaver::GetBallBuyCounter(3);
    auto& b = GameSaver::GetBallBuyCounter(3);
    // Equal addresses show that the second call found the record the first one appended.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(a.Level, 3);
    EXPECT_EQ(a.Count, 0);

    // A file with duplicates: the first one wins.
    WriteFile(R"({"BallsBuyCounter":[{"Level":1,"Count":4},{"Level":1,"Count":9}],)"
              R"("SellableDatas":[{"Id":"a","Has":true},{"Id":"a","Has":false}]})");
    Restart();
    EXPECT_EQ(GameSaver::GetBallBuyCounter(1).Count, 4);
    EXPECT_TRUE(GameSaver::GetSellableData("a").Has);
    // Ids are compared with their case, so "A" matches neither "a" and is appended, which makes
    // three records below.
    EXPECT_FALSE(GameSaver::GetSellableData("A").Has);
    EXPECT_EQ(GameSaver::Save().SellableDatas.size(), 3u);
}
