// The mission cards of the list and of the result screen: texts, colours by state, the action button's
// three ways (claim, locked hints, GO!) and the progress delta.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "missions/screen/MissionProgressVisualizer.h"
#include "missions/screen/tests/MissionsScreenFixture.h"
#include "ui/UIPopup.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Vorn::Gameplay::Missions::Testing {
namespace {

class MissionCardsTest : public MissionsScreenFixture {
protected:
    // Looks for part of a message, so a test can name just the words it cares about.
    bool LoggedError(const std::string& text) const {
        const auto errors = log.Messages(Engine::LogType::Error);
        return std::any_of(errors.begin(), errors.end(),
                           [&](const std::string& e) { return e.find(text) != std::string::npos; });
    }
    // A missing component counts as inactive, so an expectation of false also holds for an empty
    // reference. Only the object's own flag is read, not those of its parents.
    static bool Active(const Engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
};

TEST_F(MissionCardsTest, StateDecidesTheButtonTextAndColours) {
    auto locked = Make(3, "locked", 0, 3);
    // The player does not have this hero, which is what makes the mission locked.
    locked.heroes = std::vector<std::string>{"h_nobody"};
    auto video = Make(4, "video", 0, 3);
    video.video = "clip";
    Set(MissionContainer::DailyKey, {Make(1, "open", 1, 3), Make(2, "finished", 3, 3), locked, video});
    MakeScreen();
    screen->Visualize();
    struct Case {
        const char* tracker;
        const char* button;
        Engine::Color bg;
        bool impossible;
        bool info;
    };
    // Expected colours are read from the template, so a change of colours in the prefab does not
    // break the test.
    const MissionVisualizerExtended& t = *screen->template_;
    // The locked card keeps the GO! text and differs by its colour and the IsImpossible flag. The
    // video mission looks like an open one apart from its info button.
    const Case cases[] = {{"open", "GO!", t.bgDefaultColor, false, false},
                          {"finished", "Claim", t.bgReadyColor, false, false},
                          {"locked", "GO!", t.bgImpossibleColor, true, false},
                          {"video", "GO!", t.bgDefaultColor, false, true}};
    for (const auto& c : cases) {
        MissionVisualizerExtended* card = Card(c.tracker);
        ASSERT_NE(card, nullptr) << c.tracker;
        EXPECT_EQ(card->buttonText->GetTextValue(), c.button) << c.tracker;
        EXPECT_EQ(card->bgImage->color(), c.bg) << c.tracker;
        EXPECT_EQ(card->IsImpossible, c.impossible) << c.tracker;
        EXPECT_EQ(Active(card->infoButton.Get()), c.info) << c.tracker;
    }
}

TEST_F(MissionCardsTest, ATargetOneMissionHidesItsProgressOnTheListButNotOnTheResultCard) {
    // A target of 1 hides both the text and the slider background, while 2 of 5 shows "2/5" and
    // fills the slider to 2 / 5 = 0.4.
    Set(MissionContainer::DailyKey, {Make(1, "single", 0, 1), Make(2, "many", 2, 5)});
    MakeScreen();
    screen->Visualize();
    EXPECT_FALSE(Active(Card("single")->progressText.Get()));
    EXPECT_FALSE(Active(Card("single")->progressSliderBg.Get()));
    EXPECT_TRUE(Active(Card("many")->progressText.Get()));
    EXPECT_EQ(Card("many")->progressText->GetTextValue(), "2/5");
    EXPECT_FLOAT_EQ(Card("many")->progressSlider->fillAmount(), 0.4f);
}

TEST_F(MissionCardsTest, ALockedHeroOpensTheHeroHintInsteadOfGo) {
    auto locked = Make(1, "locked", 0, 3);
    locked.heroes = std::vector<std::string>{"h_nobody"};
    Set(MissionContainer::DailyKey, {locked});
    MakeScreen();
    screen->Visualize();
    Card("locked")->OnGoClicked();
    ASSERT_TRUE(UI::UIPopup::Notification()->IsOpen());
    // The hint shows the hero's id in upper case inside the highlight markup.
    EXPECT_NE(Title(UI::UIPopup::Notification()).find("<color=#F7D621><b>H_NOBODY</b></color>"),
              std::string::npos);
    // This mission has no tracker, so reaching the screen's GoClicked would have logged the error.
    // Its absence shows that the hint replaced the GO! path.
    EXPECT_FALSE(LoggedError("Unable to find Mission Tracker"));
}

TEST_F(MissionCardsTest, GoWithoutATrackerAndGoOnAFinishedMissionAreLogged) {
    Set(MissionContainer::DailyKey, {Make(7, "open", 0, 3), Make(8, "finished", 3, 3)});
    MakeScreen();
    screen->Visualize();
    // An open mission passes the checks in GoClicked, but no tracker carries its id, so the search
    // ends in the error with id 7.
    Card("open")->OnGoClicked();
    EXPECT_TRUE(LoggedError("Unable to find Mission Tracker 7"));
    // Called on the screen directly, because the button of a finished card stands for claiming and
    // not for GO!.
    screen->GoClicked(Card("finished"));
    EXPECT_TRUE(LoggedError("Mission is finished"));
}

TEST_F(MissionCardsTest, TheResultCardShowsTheSignedDelta) {
    MakeScreen();
    auto* object = Engine::GameObject::Create("Delta");
    auto* label = Engine::GameObject::Create("Label", object->transform());
    auto* text = label->AddComponent<Engine::UI::Text>();
    auto* localized = label->AddComponent<UI::LocalizedTextMesh>();
    localized->textMesh = text;
    // Built by hand with only the delta label set, so Visualize also has to cope with the card's
    // other references being empty.
    auto* card = object->AddComponent<MissionProgressVisualizer>();
    card->progressDeltaText = localized;
    struct Case {
        int delta;
        std::int32_t progress;
        std::int32_t target;
        bool shown;
        const char* text;
    };
    // A negative delta brings its own sign and a positive one gets a plus. A delta of 0 is hidden,
    // and so is the delta of 1 in the last case, where the target is 1.
    const Case cases[] = {
        {-2, 1, 5, true, "-2"}, {3, 4, 5, true, "+3"}, {0, 2, 5, false, ""}, {1, 1, 1, false, ""}};
    for (const auto& c : cases) {
        card->Visualize(Make(1, "t", c.progress, c.target), c.delta);
        EXPECT_EQ(Active(localized), c.shown) << c.delta;
        // The text is compared only while the label is shown, since one card serves all cases and
        // a hidden label may still hold earlier text.
        if (c.shown) {
            EXPECT_EQ(localized->GetTextValue(), c.text);
        }
    }
}

} // namespace
} // namespace Vorn::Gameplay::Missions::Testing
