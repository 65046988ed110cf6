/*
 * Checks what interface graphics hand on for drawing: how tagged text splits into runs, which part
 * of a filled image shows, and the order, alpha and grayscale of the draw commands. The parser
 * cases work on plain strings with no app, while the others place elements on the fixture's
 * canvas, step the app and read the list built by UISystem.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

TEST(RichTextTest, ParsesColourAndSpriteTags) {
    const Color base = Color::White();
    const Color green = Color::FromHex(0x2AEC3A);
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Sprite -1 marks a text run, while a sprite tag yields its own run with empty text and the
    // sprite's index. Eight hex digits end in alpha, so 80 becomes 128 / 255, and closing a nested
    // colour returns to the enclosing one.
    const std::vector<Case> cases = {
        {"plain", {{"plain", base, -1}}},
        {"<color=#2AEC3A>Analytics:</color> Level", {{"Analytics:", green, -1}, {" Level", base, -1}}},
        {"+12<sprite=0>", {{"+12", base, -1}, {"", base, 0}}},
        {"<color=#2AEC3A>a<color=#FF000080>b</color>c</color>",
         {{"a", green, -1}, {"b", Color::FromHex(0xFF0000, 128 / 255.0f), -1}, {"c", green, -1}}},
        // What is not understood stays as written.
        {"<b>x</b>", {{"<b>x</b>", base, -1}}},
        {"<color=red>x", {{"<color=red>x", base, -1}}},
        {"x</color>", {{"x</color>", base, -1}}},
        {"<sprite=-1>a <", {{"<sprite=-1>a <", base, -1}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RichText::Parse(c.text, base), c.runs) << c.text;
    EXPECT_EQ(RichText::StripTags("<color=#2AEC3A>Level</color> 3<sprite=1>"), "Level 3");
}

class GraphicsTest : public ui_test::UiFixture {};

TEST_F(GraphicsTest, FilledImageShowsItsFraction) {
    auto& img = ImageAt("Bar", {100, 100}, {200, 40});
    img.type = Image::Type::Filled;
    img.SetFillAmount(0.25f);
    Rect uv;
    // A quarter of 200 is 50 wide, and the UV is cut by the same fraction, so the picture is
    // cropped rather than squeezed.
    EXPECT_EQ(img.FilledRect({100, 100, 200, 40}, &uv), Rect(100, 100, 50, 40));
    EXPECT_EQ(uv, Rect(0, 0, 0.25f, 1));
    img.fillOrigin = Image::FillOrigin::End;
    // Filling from the end moves the left edge to 100 + 200 - 50 = 250.
    EXPECT_EQ(img.FilledRect({100, 100, 200, 40}, &uv), Rect(250, 100, 50, 40));
    EXPECT_EQ(uv, Rect(0.75f, 0, 0.25f, 1));
    img.fillMethod = Image::FillMethod::Vertical;
    img.fillOrigin = Image::FillOrigin::Start;
    // Vertical filling from the start keeps the bottom quarter, 40 * 0.25 = 10 high.
    EXPECT_EQ(img.FilledRect({100, 100, 200, 40}), Rect(100, 100, 200, 10));
    // Amounts above 1 are clamped, so 3 reads back as 1.
    img.SetFillAmount(3);
    EXPECT_EQ(img.FillAmount(), 1.0f);
    img.SetFillAmount(0);
    app->Step();
    EXPECT_TRUE(UISystem::Current().BuildDrawList().empty()) << "an empty bar draws nothing";
}

TEST_F(GraphicsTest, DrawListIsBackToFrontWithGroupAlphaAndGrayscale) {
    auto& panel = ImageAt("Panel", {0, 0}, {500, 500});
    panel.SetColor({1, 0, 0, 1});
    auto& group = panel.GetObject().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    auto& icon = ImageAt("Icon", {10, 10}, {50, 50}, panel.GetRectTransform());
    icon.sprite = "coin";
    auto& label = RectTransform::Create("Label", &panel.GetTransform()).GetObject().AddComponent<Text>();
    label.SetText("Level <color=#2AEC3A>3</color>");
    icon.GetObject().AddComponent<Grayscale>().SetAmount(0.7f);
    app->Step();

    auto list = UISystem::Current().BuildDrawList();
    ASSERT_EQ(list.size(), 3u);
    // The panel comes first because a parent is drawn under its children; its alpha is its own 1
    // times the group's 0.5.
    EXPECT_EQ(list[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(list[0].grayscale, 0.0f);
    EXPECT_EQ(list[1].sprite, "coin");
    EXPECT_EQ(list[1].rect, Rect(10, 10, 50, 50));
    EXPECT_FLOAT_EQ(list[1].grayscale, 0.7f);
    EXPECT_EQ(list[2].kind, UIDrawCommand::Kind::Text);
    EXPECT_EQ(list[2].text, &label);
    EXPECT_EQ(label.PlainText(), "Level 3");
    EXPECT_EQ(label.GetText(), "Level <color=#2AEC3A>3</color>") << "the label keeps the tags as text";
    EXPECT_FLOAT_EQ(icon.InheritedAlpha(), 0.5f);

    canvas->GetObject().SetActive(false);
    // No step is needed here, since the list reflects the active state at the moment it is built.
    EXPECT_TRUE(UISystem::Current().BuildDrawList().empty());
}

} // namespace
