// The HUD's small widgets and texts: the ping indicator's number and rows, and the grouped whole numbers
// of the score texts.

#include "engine/assets/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "presentation/hud/GameplayNotificationsUI.h"
#include "presentation/hud/HudRegistration.h"
#include "presentation/hud/HudTools.h"
#include "presentation/hud/UIPingIndicator.h"
#include "ui/UIAutonomeElement.h"
#include "ui/UINotification.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizedUIText.h"
#include "ui/tests/UIFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

// An indicator built by hand with three ping rows: full up to 80 ms, hidden from 81 to 150, and a
// quarter full from 151 to 500. Tests feed Refresh a round trip in seconds and read the text, the
// fill and whether it is shown.
class PingIndicator : public Vorn::UI::Testing::UIFixture {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();
        Vorn::UI::RegisterUITypes();
        RegisterHudTypes();
        Engine::GameObject* object = Engine::GameObject::Create("ping_indicator", canvasObject->transform());
        object->AddComponent<Engine::UI::CanvasGroup>();
        Engine::GameObject* text = Engine::GameObject::Create("ping", object->transform());
        auto* label = text->AddComponent<Engine::UI::Label>();
        auto* localized = text->AddComponent<Vorn::UI::LocalizedUIText>();
        localized->text = label;
        indicator = object->AddComponent<UIPingIndicator>();
        indicator->pingText = localized;
        indicator->pingFill =
            Engine::GameObject::Create("ping_fill", object->transform())->AddComponent<Engine::UI::Image>();
        PingDisplaySettings good;
        good.pingRange = {0, 80};
        good.pingFillValue = 1.0f;
        PingDisplaySettings hidden;
        // The hiding row lies between two visible ones, so a ping can go into it and come out
        // again.
        hidden.pingRange = {81, 150};
        hidden.hideUI = true;
        PingDisplaySettings bad;
        bad.pingRange = {151, 500};
        bad.pingFillValue = 0.25f;
        indicator->settings = {good, hidden, bad};
        // Waking comes last, when the text, the fill image and the rows are all in place.
        WakeCanvas();
    }
    std::string Shown() const { return indicator->pingText->GetTextValue(); }

    UIPingIndicator* indicator = nullptr;
};

TEST_F(PingIndicator, RoundTripsShowClampedMillisecondsRoundedHalfToEven) {
    // The round trips 0.0625 and 0.1875 are exact in binary, so they make true ties at 62.5 and
    // 187.5 ms. Rounding half up would show 63 for the first.
    const struct {
        float rtt;
        const char* shown;
        float fill;
    } cases[] = {
        {0.0004f, "10 ms", 1.0f},   // clamped up to the lowest shown ping
        {0.0625f, "62 ms", 1.0f},   // 62.5 goes to the even number
        {0.1875f, "188 ms", 0.25f}, // 187.5 likewise
        {1.5f, "999 ms", 0.25f},    // clamped down; above every row the last row applies
    };
    for (const auto& c : cases) {
        indicator->Refresh(c.rtt);
        EXPECT_TRUE(indicator->IsShown()) << c.rtt;
        EXPECT_EQ(Shown(), c.shown) << c.rtt;
        EXPECT_FLOAT_EQ(indicator->pingFill->fillAmount(), c.fill) << c.rtt;
    }
}

TEST_F(PingIndicator, AHidingRowOrNoRowsHideItAndAnUnchangedRoundTripChangesNothing) {
    // 0.1 s is 100 ms, inside the hiding row; 0.05 s below is 50 ms and brings the indicator back.
    indicator->Refresh(0.1f);
    EXPECT_FALSE(indicator->IsShown());
    indicator->Refresh(0.05f);
    ASSERT_TRUE(indicator->IsShown());
    // A marker text: a redraw for the same round trip would replace it.
    indicator->pingText->SetTextValue("kept");
    indicator->Refresh(0.05f);
    EXPECT_EQ(Shown(), "kept");
    indicator->settings.clear();
    // The round trip has to differ from the last one, since an unchanged value is skipped and the
    // empty rows would go unnoticed.
    indicator->Refresh(0.06f);
    EXPECT_FALSE(indicator->IsShown());
}

TEST_F(PingIndicator, WithoutAnActiveClientItHides) {
    indicator->Refresh(0.05f);
    ASSERT_TRUE(indicator->IsShown());
    // Here the indicator runs its own updates instead of being given a round trip. With no active
    // client to measure, it must hide although the last ping was good.
    Run(0.1f);
    EXPECT_FALSE(indicator->IsShown());
}

/// A feed of four basic rows in layout order, each a notification over its own element.
class EventFeed : public Vorn::UI::Testing::UIFixture {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();
        Vorn::UI::RegisterUITypes();
        RegisterHudTypes();
        Engine::GameObject* root = Engine::GameObject::Create("feed", canvasObject->transform());
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* row =
                Engine::GameObject::Create("basic_" + std::to_string(i), root->transform());
            Engine::GameObject* element = Engine::GameObject::Create("element", row->transform());
            // The element starts hidden, which makes the row count as free; the row object itself
            // stays active.
            element->SetActive(false);
            auto* note = row->AddComponent<Vorn::UI::UINotification>();
            note->m_Element = element->AddComponent<Vorn::UI::UIAutonomeElement>();
            rows.push_back(note);
        }
        feed = root->AddComponent<GameplayNotificationsUI>();
        for (auto* row : rows) {
            // The list begins in the same order as the layout. Later the rows move among their
            // siblings while the list keeps its order, and the test depends on that difference.
            feed->basicNotes.emplace_back(row);
        }
        WakeCanvas();
    }
    static bool Shows(const Vorn::UI::UINotification* row) { return row->Element()->IsVisible(); }

    GameplayNotificationsUI* feed = nullptr;
    std::vector<Vorn::UI::UINotification*> rows;
};

TEST_F(EventFeed, AtTheLimitTheRowFirstInTheLayoutGoesAndNewRowsComeLast) {
    // The steps below fill exactly three rows, so a changed default would make them meaningless.
    ASSERT_EQ(feed->maxLimitAtAtime, 3);
    for (int i = 0; i < 3; ++i) {
        // Picks the first row of the list that is not showing and moves it to the end, index 3 of
        // four. Each row must be shown before the next call, or the same one would be picked
        // again.
        Vorn::UI::UINotification* row = GameplayNotificationsUI::GetNextFromList(feed->basicNotes);
        ASSERT_EQ(row, rows[static_cast<std::size_t>(i)]);
        row->Show(10.0f);
        EXPECT_EQ(row->transform()->GetSiblingIndex(), 3);
    }
    // Layout now: basic_3 (free), basic_0, basic_1, basic_2.
    feed->CheckOverflow();
    EXPECT_FALSE(Shows(rows[0]));
    EXPECT_TRUE(Shows(rows[1]));
    EXPECT_TRUE(Shows(rows[2]));
    // Below the limit nothing goes; the first free row of the list is taken next and moves to the end.
    feed->CheckOverflow();
    EXPECT_TRUE(Shows(rows[1]));
    Vorn::UI::UINotification* next = GameplayNotificationsUI::GetNextFromList(feed->basicNotes);
    // Both basic_0 and basic_3 are free, and basic_3 stands first in the layout, but the choice
    // follows the list, where basic_0 comes first.
    EXPECT_EQ(next, rows[0]);
    EXPECT_EQ(next->transform()->GetSiblingIndex(), 3);
}

TEST(ScoreTexts, WholeNumbersUseTheInvariantGrouping) {
    // The cases cover no comma, one and two, with 999 just below the first group; 2.5 gives 2, as
    // a half goes to the even number.
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.0f, "0"}, {999.0f, "999"}, {12345.0f, "12,345"}, {1234567.0f, "1,234,567"}, {2.5f, "2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatN0(c.value), c.text) << c.value;
    }
}

} // namespace
} // namespace Vorn::Gameplay::Hud
