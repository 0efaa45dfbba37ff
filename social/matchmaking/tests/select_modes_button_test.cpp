// The mode button's icons: the own selection, the room's mode, and listeners told only of real changes.
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "match/GameplayConst.h"
#include "online/tests/ManagerFixture.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/SelectGameModesButton.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Game::Social {
namespace {

using Gameplay::GameplayConst::Modes::GetModeSpriteTag;

// Being a component as well as a listener lets it sit on an object below the button, where the
// button finds its listeners. It stores each call instead of just the latest, so a repeated report
// would show in the count.
class RecordingListener : public Engine::Behaviour,
                          public SelectGameModesButton::ISelectedGameModesUpdatedListener {
public:
    void OnSelectedGameModesUpdated(const std::set<std::string>& modes) override { heard.push_back(modes); }
    std::vector<std::set<std::string>> heard;
};

class SelectModesButtonTest : public Networking::Testing::ManagerFixture {
protected:
    SelectModesButtonTest() {
        EventsUI::ResetStatics();
        manager = MakeManager();
    }
    ~SelectModesButtonTest() override { EventsUI::ResetStatics(); }

    // The icon text and the listener are attached while the object is inactive, so the first
    // refresh after activation already reaches both.
    SelectGameModesButton* MakeButton() {
        auto* object = Engine::GameObject::Create("Modes");
        object->SetActive(false);
        auto* button = object->AddComponent<SelectGameModesButton>();
        auto* textObject = Engine::GameObject::Create("Icons", object->transform());
        auto* label = textObject->AddComponent<Engine::UI::Label>();
        auto* text = textObject->AddComponent<UI::LocalizedUIText>();
        text->text = label;
        button->selectedModesText = text;
        listener =
            Engine::GameObject::Create("Listener", object->transform())->AddComponent<RecordingListener>();
        object->SetActive(true);
        Frame(0.02f);
        return button;
    }

    Networking::LumioManager* manager = nullptr;
    // Null until MakeButton has run; it then points to the listener below the newest button.
    RecordingListener* listener = nullptr;
};

TEST_F(SelectModesButtonTest, TheIconsFollowTheSelectionAndTheRoomAndListenersHearOnlyChanges) {
    EventsUI::SelectedGameEvents = {"race", "brawl"};
    SelectGameModesButton* button = MakeButton();
    EXPECT_EQ(button->selectedModesText->GetTextValue(),
              GetModeSpriteTag("brawl") + GetModeSpriteTag("race"));
    // Start-up counts as a change, since no modes were shown before it, so one report is already
    // in.
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0], (std::set<std::string>{"brawl", "race"}));

    // The selection is the same as before, so the refresh must not add a second report.
    button->Refresh();
    EXPECT_EQ(listener->heard.size(), 1u) << "nothing changed";

    auto room = std::make_shared<Lumio::Shared::Models::RoomModel>();
    room->mode = "football";
    // Publishing the room is enough; the button updates without a call to Refresh.
    manager->Rooms.Room.UpdateValue(room);
    EXPECT_EQ(button->selectedModesText->GetTextValue(), GetModeSpriteTag("football"));
    ASSERT_EQ(listener->heard.size(), 2u);
    // The room's mode replaces the player's selection rather than joining it: brawl and race are
    // gone from the report, though they are still selected.
    EXPECT_EQ(listener->heard[1], (std::set<std::string>{"football"}));
}

} // namespace
} // namespace Vorn::Game::Social
