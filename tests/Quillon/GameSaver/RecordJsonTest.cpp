/*
 * Checks the JSON writer and reader that work from a type's own Fields list: the exact text
 * written, a round trip, lists replaced on reading, and errors that say where the bad value is.
 * Root combines the kinds of member under test, and its defaults are picked so that an untouched
 * Root has a known text. Reading fills an object that already exists, and keys absent from the
 * text are no error.
 */
#include <gtest/gtest.h>

#include "Quillon/GameSaver/RecordJson.h"

using Quillon::GameSaver::RecordJson;

namespace {
enum class Shade { Light = 0, Dark = 3 };

struct Leaf {
    int Value = 7;
    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Value", s.Value);
    }
};

struct Root {
    bool Flag = true;
    int Number = -5;
    std::string Name = "tab\there \"q\" \\ \x01";
    Shade Tone = Shade::Dark;
    Leaf Child;
    std::vector<int> Numbers{1, 2};
    std::deque<Leaf> Leaves{Leaf{}, Leaf{-1}};
    std::optional<std::vector<std::unique_ptr<Leaf>>> Maybe;

    template <class S, class F>
    static void Fields(S& s, F&& field) {
        field("Flag", s.Flag);
        field("Number", s.Number);
        field("Name", s.Name);
        field("Tone", s.Tone);
        field("Child", s.Child);
        field("Numbers", s.Numbers);
        field("Leaves", s.Leaves);
        field("Maybe", s.Maybe);
    }
};
} // namespace

TEST(RecordJson, WritesCompactlyInDeclarationOrder) {
    Root r;
    EXPECT_EQ(RecordJson::Write(r),
              R"({"Flag":true,"Number":-5,"Name":"tab\there \"q\" \\ \u0001","Tone":3,)"
              R"("Child":{"Value":7},"Numbers":[1,2],"Leaves":[{"Value":7},{"Value":-1}],)"
              R"("Maybe":[]})");
    r.Maybe.emplace();
    // A null pointer is written as a default Leaf, hence the 7 in the expected text; an unset
    // Maybe is written as an empty list.
    r.Maybe->push_back(nullptr);
    r.Maybe->push_back(std::make_unique<Leaf>(Leaf{2}));
    EXPECT_NE(RecordJson::Write(r).find(R"("Maybe":[{"Value":7},{"Value":2}])"), std::string::npos);
}

TEST(RecordJson, ReadBackGivesTheSameText) {
    Root r;
    r.Flag = false;
    r.Number = INT32_MIN;
    r.Name = "\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\x81";
    r.Tone = Shade::Light;
    r.Numbers = {INT32_MAX};
    const std::string text = RecordJson::Write(r);
    Root back;
    ASSERT_TRUE(RecordJson::Read(text, back));
    // Comparing texts covers all the listed fields without an equality operator on Root. It does
    // not show whether Maybe came back unset, since an unset Maybe is written as [].
    EXPECT_EQ(RecordJson::Write(back), text);
}

TEST(RecordJson, ListsInTheTextReplaceTheDefaultLists) {
    Root r;
    // Root starts with two Leaves and the Numbers 1 and 2, so a reader that appended or merged
    // would fail here.
    ASSERT_TRUE(RecordJson::Read(R"({"Leaves":[],"Numbers":[4]})", r));
    EXPECT_TRUE(r.Leaves.empty());
    EXPECT_EQ(r.Numbers, std::vector<int>{4});
    // Elements start from their own defaults.
    ASSERT_TRUE(RecordJson::Read(R"({"Leaves":[{}]})", r));
    ASSERT_EQ(r.Leaves.size(), 1u);
    EXPECT_EQ(r.Leaves[0].Value, 7);
}

TEST(RecordJson, WrongTypesNameTheKey) {
    struct Case {
        const char* text;
        const char* key;
    };
    // Values are not converted: 1 is no bool, true is no int and 2.5 is no enumeration value. The
    // error path joins keys and zero-based indexes, as in Leaves[0].Value. The number -2147483649
    // is one below INT32_MIN and must be refused, not wrapped.
    for (const Case& c : {Case{R"({"Flag":1})", "key 'Flag'"}, Case{R"({"Number":"1"})", "key 'Number'"},
                          Case{R"({"Number":true})", "key 'Number'"}, Case{R"({"Name":null})", "key 'Name'"},
                          Case{R"({"Tone":2.5})", "key 'Tone'"}, Case{R"({"Child":[]})", "key 'Child'"},
                          Case{R"({"Leaves":[{"Value":{}}]})", "key 'Leaves[0].Value'"},
                          Case{R"({"Maybe":[{"Value":1},3]})", "key 'Maybe[1]'"},
                          Case{R"({"Numbers":[-2147483649]})", "key 'Numbers[0]'"}, Case{"7", "the root"},
                          Case{"null", "the root"}}) {
        Root r;
        auto st = RecordJson::Read(c.text, r);
        ASSERT_FALSE(st) << c.text;
        EXPECT_NE(st.error().find(c.key), std::string::npos) << st.error();
    }
    Root r;
    // Text that stops early and text that goes on after the closing brace are both refused.
    EXPECT_FALSE(RecordJson::Read("{\"Flag\":true", r));
    EXPECT_FALSE(RecordJson::Read("{} trailing", r));
}
