#include "UITestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace Engine::UI {
namespace {

using Testing::UITest;

class GraphicTest : public UITest {
protected:
    template <class T>
    T* MakeGraphic(Vector2 size = {100, 100}) {
        Canvas* canvas = MakeCanvas();
        auto* rect = MakeRect(canvas->rectTransform(), "graphic", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
        return rect->gameObject()->AddComponent<T>();
    }
};

// Runs as (kind, text or sprite name, size, colour, bold, align).
struct RunCase {
    const char* markup;
    std::vector<TextRun> runs;
};

TextRun Plain(std::string text, float size = 36, Color color = Color::white, bool bold = false) {
    TextRun run;
    run.text = std::move(text);
    run.size = size;
    run.color = color;
    run.bold = bold;
    return run;
}

TextRun SpriteRun(std::string name, float size = 36, Color color = Color::white) {
    TextRun run;
    run.kind = TextRun::Kind::Sprite;
    run.spriteName = std::move(name);
    run.size = size;
    run.color = color;
    return run;
}

TextRun Break(float size = 36) {
    TextRun run;
    run.kind = TextRun::Kind::LineBreak;
    run.size = size;
    return run;
}

TextRun Aligned(TextRun run, HorizontalAlignment align) {
    run.align = align;
    return run;
}

const Color kGold{1.0f, 235.0f / 255.0f, 165.0f / 255.0f, 1.0f};

const RunCase kRunCases[] = {
    {"plain", {Plain("plain")}},
    {"<size=30>#{0}</size>", {Plain("#{0}", 30)}},
    {"<size=30><color=#FFEBA5>Ann</color></size>: hi", {Plain("Ann", 30, kGold), Plain(": hi")}},
    {"<color=red>5</color> min", {Plain("5", 36, Color::red), Plain(" min")}},
    {"+<sprite name=star><sprite name=star>", {Plain("+"), SpriteRun("star"), SpriteRun("star")}},
    {"<sprite name=\"coin\">250", {SpriteRun("coin"), Plain("250")}},
    {"<size=30><sprite name=star><br><sprite name=star>",
     {SpriteRun("star", 30), Break(30), SpriteRun("star", 30)}},
    {"<b>Crown</b> mode", {Plain("Crown", 36, Color::white, true), Plain(" mode")}},
    {"<align=right>Typing...</align>", {Aligned(Plain("Typing..."), HorizontalAlignment::Right)}},
    {"<size=50%>half</size><size=+4>more", {Plain("half", 18), Plain("more", 40)}},
    {"a<unknown>b<size=x>c", {Plain("a<unknown>b<size=x>c")}},
    {"<color=#038CB5><size=75>2x<sprite name=star></size></color>",
     {Plain("2x", 75, {3.0f / 255.0f, 140.0f / 255.0f, 181.0f / 255.0f, 1.0f}),
      SpriteRun("star", 75, {3.0f / 255.0f, 140.0f / 255.0f, 181.0f / 255.0f, 1.0f})}},
    {"line\nnext", {Plain("line"), Break(), Plain("next")}},
    {"extra </size></color> closers", {Plain("extra "), Plain(" closers")}},
    {"<b>a</b><noparse><b>x</b></noparse> y", {Plain("a", 36, Color::white, true), Plain("<b>x</b> y")}},
    {"<NoParse><size=400>open to the end", {Plain("<size=400>open to the end")}},
    {"stray</noparse><br>", {Plain("stray</noparse>"), Break()}},
};

TEST_F(GraphicTest, RichTextParsesIntoRuns) {
    for (const auto& c : kRunCases) {
        const auto runs = RichText::Parse(c.markup, 36, Color::white, false);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i], c.runs[i]) << c.markup << " run " << i;
        }
    }
}

TEST_F(GraphicTest, ALiteralShowsEveryNameAsWrittenWithoutReshapingItsLine) {
    for (const std::string name : {"Ann", "<size=400>Bob", "</noparse><b>Eve</b>", "<noparse>x</noparse>",
                                   "<sprite name=star><br>", "a<", "<<>>"}) {
        const auto runs =
            RichText::Parse("<size=20>" + RichText::Literal(name) + "</size>!", 36, Color::white, false);
        EXPECT_EQ(RichText::PlainText(runs), name + "!") << name;
        for (const TextRun& run : runs) {
            EXPECT_EQ(run.kind, TextRun::Kind::Text) << name;
            EXPECT_FALSE(run.bold) << name;
            EXPECT_FLOAT_EQ(run.size, run.text == "!" ? 36.0f : 20.0f) << name;
        }
    }
}

TEST_F(GraphicTest, RichTextOffKeepsTheTagsAsText) {
    const auto runs = RichText::Parse("<b>x</b>", 20, Color::white, false, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
}

TEST_F(GraphicTest, TextMeasuresLinesAndWrapsAtItsWidth) {
    auto* text = MakeGraphic<Text>({95, 50});
    text->SetFontSize(20); // 10 per character, lines of 24
    text->SetText("<size=30>#1</size><br>ab");
    EXPECT_EQ(text->GetParsedText(), "#1\nab");
    auto layout = text->layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_NEAR(layout.lines[0].width, 30.0f, 1e-4f);
    EXPECT_NEAR(layout.height, 36.0f + 24.0f, 1e-4f);

    text->SetText("one two three four");
    EXPECT_NEAR(text->preferredWidth(), 180.0f, 1e-4f);
    // 95 wide: "one two " / "three " / "four".
    layout = text->layout();
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_EQ(layout.lines[0].runs[0].text, "one two ");
    EXPECT_NEAR(layout.lines[0].width, 70.0f, 1e-4f);
    EXPECT_NEAR(text->preferredHeight(), 72.0f, 1e-4f);
    text->SetEnableWordWrapping(false);
    EXPECT_NEAR(text->preferredHeight(), 24.0f, 1e-4f);

    text->SetEnableWordWrapping(true);
    text->SetText("abcdefghijklmno");
    EXPECT_EQ(text->layout().lines.size(), 2u); // broken between characters
    text->SetText("");
    EXPECT_EQ(text->preferredHeight(), 0.0f);
}

TEST_F(GraphicTest, RightToLeftTextReadsBackwardsPerLine) {
    auto* text = MakeGraphic<Text>({1000, 50});
    text->SetIsRightToLeftText(true);
    text->SetText("ab<color=red>cd</color><br>ef");
    const auto layout = text->layout();
    ASSERT_EQ(layout.lines.size(), 2u);
    ASSERT_EQ(layout.lines[0].runs.size(), 2u);
    EXPECT_EQ(layout.lines[0].runs[0].text, "dc");
    EXPECT_EQ(layout.lines[0].runs[0].color, Color::red);
    EXPECT_EQ(layout.lines[0].runs[1].text, "ba");
    EXPECT_EQ(layout.lines[1].runs[0].text, "fe");
}

TEST_F(GraphicTest, AlignmentCodesSplitIntoParts) {
    EXPECT_EQ(static_cast<int>(TextAlignment::MidlineRight), 4100);
    EXPECT_EQ(HorizontalPart(TextAlignment::MidlineRight), HorizontalAlignment::Right);
    EXPECT_EQ(VerticalPart(TextAlignment::BottomLeft), VerticalAlignment::Bottom);
    auto* label = MakeGraphic<Label>();
    EXPECT_EQ(label->fontSize(), 14.0f);
    label->SetAnchor(TextAnchor::LowerRight);
    EXPECT_EQ(label->alignment(), TextAlignment::BottomRight);
    EXPECT_EQ(Label::ToAlignment(TextAnchor::UpperLeft), TextAlignment::TopLeft);
    EXPECT_EQ(Label::ToAlignment(TextAnchor::MiddleCenter), TextAlignment::Center);
    auto* text = MakeGraphic<Text>();
    text->SetAlignment(TextAlignment::Midline);
    text->SetText("x<br><align=right>y</align>");
    const auto layout = text->layout();
    EXPECT_EQ(layout.lines[0].align, HorizontalAlignment::Center);
    EXPECT_EQ(layout.lines[1].align, HorizontalAlignment::Right);
}

TEST_F(GraphicTest, FitterSizesATextToItsPreferredHeight) {
    auto* text = MakeGraphic<Text>({95, 10});
    text->SetFontSize(20);
    text->SetText("one two three four");
    auto* fitter = text->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*text->rectTransform());
    EXPECT_NEAR(text->rectTransform()->rect().height, 72.0f, 1e-4f);
    EXPECT_NEAR(text->rectTransform()->rect().width, 95.0f, 1e-4f);
}

struct FillCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 point;
    bool filled;
};

const FillCase kFillCases[] = {
    {Image::FillMethod::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, true},
    {Image::FillMethod::Horizontal, 0, true, 0.3f, {0.4f, 0.5f}, false},
    {Image::FillMethod::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, true},
    {Image::FillMethod::Vertical, 1, true, 0.5f, {0.5f, 0.4f}, false},
    // Radial 360 from the bottom, clockwise: the quarter to the lower left fills first.
    {Image::FillMethod::Radial360, 0, true, 0.25f, {0.2f, 0.3f}, true},
    {Image::FillMethod::Radial360, 0, true, 0.25f, {0.8f, 0.3f}, false},
    {Image::FillMethod::Radial360, 0, false, 0.25f, {0.8f, 0.3f}, true},
    {Image::FillMethod::Radial360, 2, true, 0.5f, {0.9f, 0.5f}, true},
    {Image::FillMethod::Radial360, 2, true, 0.5f, {0.1f, 0.5f}, false},
    {Image::FillMethod::Radial360, 0, true, 1.0f, {0.9f, 0.1f}, true},
    {Image::FillMethod::Radial360, 0, true, 0.0f, {0.2f, 0.3f}, false},
    {Image::FillMethod::Radial180, 0, true, 0.5f, {0.2f, 0.2f}, true},
    {Image::FillMethod::Radial180, 0, true, 0.5f, {0.8f, 0.2f}, false},
    {Image::FillMethod::Radial90, 0, true, 0.5f, {0.2f, 0.8f}, true},
    {Image::FillMethod::Radial90, 0, true, 0.5f, {0.8f, 0.2f}, false},
};

TEST_F(GraphicTest, FilledImagesDrawTheirFilledPart) {
    auto* image = MakeGraphic<Image>();
    EXPECT_TRUE(image->IsFilledAt({0.9f, 0.9f})); // simple images are whole
    image->SetType(Image::Type::Filled);
    for (const auto& c : kFillCases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        EXPECT_EQ(image->IsFilledAt(c.point), c.filled)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount << " at "
            << c.point.x << "," << c.point.y;
    }
    image->SetFillAmount(3.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(GraphicTest, ImageNativeSizeAndPreservedAspect) {
    auto* image = MakeGraphic<Image>({300, 100});
    auto sprite = Sprite::Create(Texture2D::Create(64, 32), {0, 0, 64, 32}, {0.5f, 0.5f}, 100.0f);
    image->SetSprite(sprite);
    EXPECT_EQ(image->preferredWidth(), 64.0f);
    EXPECT_EQ(image->GetDrawingRect(), Rect(-150, -50, 300, 100));
    image->SetPreserveAspect(true);
    EXPECT_EQ(image->GetDrawingRect(), Rect(-100, -50, 200, 100));
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(64, 32));

    auto* raw = MakeGraphic<RawImage>();
    raw->SetTexture(Texture2D::Create(256, 128));
    raw->SetUVRect({0, 0, 0.5f, 0.25f});
    raw->SetNativeSize();
    EXPECT_EQ(raw->rectTransform()->rect().size(), Vector2(128, 32));
}

TEST_F(GraphicTest, NestedCanvasGroupsMultiplyAlpha) {
    auto* image = MakeGraphic<Image>();
    image->SetColor({1, 1, 1, 0.5f});
    auto* outer = image->canvas()->gameObject()->AddComponent<CanvasGroup>();
    auto* inner = image->gameObject()->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.8f);
    EXPECT_NEAR(image->EffectiveAlpha(), 0.2f, 1e-6f);
    inner->SetIgnoreParentGroups(true);
    EXPECT_NEAR(image->EffectiveAlpha(), 0.4f, 1e-6f);
    inner->SetIgnoreParentGroups(false);
    outer->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(*image->gameObject()));
    outer->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(*image->gameObject()));
    EXPECT_NEAR(image->EffectiveAlpha(), 0.4f, 1e-6f);
}

} // namespace
} // namespace Engine::UI
