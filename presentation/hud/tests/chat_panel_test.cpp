// The HUD's emote chat: the panel's order and the emotes left out, the tap that sends an emote (panel
// hidden, counted once, button locked while its image refills) and the gestures that close the panel.

#include "engine/assets/EngineTypes.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "presentation/hud/GameplayChatButtonUI.h"
#include "presentation/hud/GameplayChatController.h"
#include "presentation/hud/HudRegistration.h"
#include "ui/UIButton.h"
#include "ui/UITypes.h"
#include "ui/tests/UIFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

using Lumio::Shared::Models::CatalogItem;
using Lumio::Shared::Models::InventoryEmote;

// One row feeds both sides of the set-up: id and heroId go into the catalog, id, count and expire
// into the inventory. An empty heroId marks an emote tied to no hero.
struct Owned {
    const char* id;
    const char* heroId;
    std::int64_t expire;
    std::int32_t count;
};

// Held in no particular order; the panel sorts them.
const Owned kInventory[] = {
    {"e_shark_laugh", "h_shark", 0, 1}, {"e_generic_b", "", 0, 2},     {"e_later", "h_alien", 9000, 1},
    {"e_panda_wave", "h_panda", 0, 1},  {"e_zero", "h_alien", 0, 0},   {"e_generic_a", "", 0, 1},
    {"e_disabled", "", 0, 1},           {"e_soon", "h_wolf", 5000, 1},
};

class ChatPanel : public Vorn::UI::Testing::UIFixture {
protected:
    void SetUp() override {
        Engine::RegisterEngineTypes();
        Vorn::UI::RegisterUITypes();
        RegisterHudTypes();
        std::vector<CatalogItem> catalog;
        for (const Owned& owned : kInventory) {
            // The hero travels inside the catalog item's JSON data: "h_shark" becomes
            // {"heroId":"h_shark"}, and an emote without a hero gets an empty object.
            const std::string data =
                *owned.heroId != '\0' ? std::string(R"({"heroId":")") + owned.heroId + "\"}" : "{}";
            catalog.push_back(CatalogItem{owned.id, "emote", owned.id, "", data});
        }
        // The catalog is static, so rows left by an earlier test are dropped first; TearDown
        // resets it again for the next one.
        Lumio::Shared::Models::SharedCatalog::Reset();
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(catalog));
        lumio = Engine::GameObject::Create("Lumio")->AddComponent<Networking::LumioManager>();
        for (const Owned& owned : kInventory) {
            auto emote = std::make_shared<InventoryEmote>(owned.id, owned.count);
            emote->expire = owned.expire;
            lumio->Inventory.Emotes.Value.push_back(emote);
        }
        // The disabled set is shared static data; the previous value is kept here and put back in
        // TearDown.
        savedDisabled_ = Game::LocalData::DisabledEmotes;
        Game::LocalData::DisabledEmotes = {"e_disabled"};
        // The listener captures this fixture, so TearDown has to clear the event before the
        // fixture is gone.
        Game::GameEvents::OnPlayerUsedGameplayEmote.Add(Engine::Action<>([this] { ++used; }));
    }
    void TearDown() override {
        Game::LocalData::DisabledEmotes = savedDisabled_;
        Game::GameEvents::OnPlayerUsedGameplayEmote.Clear();
        Lumio::Shared::Models::SharedCatalog::Reset();
    }

    /// The HUD: the chat button beside the chat object, whose panel holds the two templates.
    GameplayChatController* Hud() {
        Engine::GameObject* button = Engine::GameObject::Create("ChatButton", canvasObject->transform());
        chatButton = button->AddComponent<Vorn::UI::UIAutonomeButton>();
        button->AddComponent<Engine::UI::Image>();
        Engine::GameObject* chat = Engine::GameObject::Create("chat", canvasObject->transform());
        // Kept inactive while the panel and templates are built, so that the controller starts
        // only at SetActive(true), when everything it looks for is in place.
        chat->SetActive(false);
        panel = MakeElement("panel", 7, 0, chat);
        Engine::GameObject* video = Engine::GameObject::Create("video_etalon", panel->transform());
        video->AddComponent<GameplayChatButtonUI>();
        Engine::GameObject::Create("icon", video->transform())->AddComponent<Engine::UI::Image>();
        // Needs no component of its own, since the tests only look it up by name and check that it
        // is hidden.
        Engine::GameObject::Create("text_etalon", panel->transform());
        auto* controller = chat->AddComponent<GameplayChatController>();
        chat->SetActive(true);
        WakeCanvas();
        return controller;
    }

    /// The panel's emote buttons in sibling order, templates left out.
    std::vector<GameplayChatButtonUI*> Buttons() const {
        std::vector<GameplayChatButtonUI*> buttons;
        for (int i = 0; i < panel->transform()->childCount(); ++i) {
            Engine::GameObject* child = panel->transform()->GetChild(i)->gameObject();
            auto* button = child->GetComponent<GameplayChatButtonUI>();
            // The video template carries the same component as the real buttons, so only its
            // inactive state keeps it out of the result.
            if (button != nullptr && child->activeSelf()) {
                buttons.push_back(button);
            }
        }
        return buttons;
    }

    Networking::LumioManager* lumio = nullptr;
    Vorn::UI::UIElement* panel = nullptr;
    Vorn::UI::UIButtonBase* chatButton = nullptr;
    int used = 0;

private:
    std::set<std::string> savedDisabled_;
};

TEST_F(ChatPanel, EmotesSortByExpiryThenHeroFirstAndSkipEmptyOrDisabledOnes) {
    GameplayChatController* controller = Hud();
    ASSERT_NE(controller, nullptr);
    std::vector<std::string> ids;
    for (GameplayChatButtonUI* button : Buttons()) {
        ASSERT_NE(button->Emote(), nullptr);
        ids.push_back(button->Emote()->id);
        // The number in the name is the position among all the panel's children, templates
        // included, not the position in the list of emotes.
        EXPECT_EQ(button->gameObject()->name(),
                  "video_" + std::to_string(button->transform()->GetSiblingIndex()));
    }
    // The four emotes with expiry 0 come before 5000 and 9000. Among those four, the two tied to a
    // hero precede the generic ones. e_zero is missing for its count of 0 and e_disabled for being
    // in the disabled set.
    EXPECT_EQ(ids, (std::vector<std::string>{"e_panda_wave", "e_shark_laugh", "e_generic_a", "e_generic_b",
                                             "e_soon", "e_later"}));
    Engine::GameObject* video = panel->transform()->Find("video_etalon")->gameObject();
    Engine::GameObject* text = panel->transform()->Find("text_etalon")->gameObject();
    EXPECT_FALSE(video->activeSelf());
    EXPECT_FALSE(text->activeSelf());
}

TEST_F(ChatPanel, ATappedEmoteHidesThePanelCountsOnceAndLocksTheButtonWhileItRefills) {
    GameplayChatController* controller = Hud();
    chatButton->Press();
    // Gives the panel time to appear; without this the later check that it is hidden would prove
    // nothing.
    Run(0.2f);
    ASSERT_TRUE(panel->IsVisible());
    Engine::UI::Image* image = controller->ChatButtonImage();
    ASSERT_NE(image, nullptr);

    Buttons().front()->OnClick();
    Run(0.1f);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(chatButton->Interactable());
    Run(1.4f);
    EXPECT_FALSE(chatButton->Interactable());
    // By now 0.1 + 1.4 = 1.5 s have passed since the tap and the image is half full, which fits a
    // refill of about 3 s. The tolerance allows for frame steps.
    EXPECT_NEAR(image->fillAmount(), 0.5f, 0.05f);
    Run(1.6f);
    // At 3.1 s the refill is over, so the button unlocks and the fill is exactly full.
    EXPECT_TRUE(chatButton->Interactable());
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    // Counted again at the end, to show that finishing the refill does not report a second use.
    EXPECT_EQ(used, 1);
}

TEST_F(ChatPanel, TheOpeningTapKeepsThePanelAndALaterTapOrBackClosesIt) {
    // Each row pairs a gesture with whether it should close a panel that has been open for a
    // while.
    struct Row {
        Vorn::UI::GestureType type;
        bool closes;
    };
    const Row rows[] = {{Vorn::UI::GestureType::Tap, true},
                        {Vorn::UI::GestureType::LongTap, true},
                        {Vorn::UI::GestureType::BackButtonPressed, true},
                        {Vorn::UI::GestureType::SwipeUp, false}};
    GameplayChatController* controller = Hud();
    for (const Row& row : rows) {
        chatButton->Press();
        Vorn::UI::GestureEvent gesture;
        gesture.type = row.type;
        // Sent with no time run since the press, as the opening tap itself would arrive; no
        // gesture type may close the panel at this point.
        controller->OnAnyGestureEvent(gesture);
        EXPECT_TRUE(panel->IsVisible()) << static_cast<int>(row.type);
        Run(0.3f);
        // The same gesture 0.3 s later now counts as a new one, and only the swipe leaves the
        // panel open.
        controller->OnAnyGestureEvent(gesture);
        Run(0.3f);
        EXPECT_EQ(panel->IsVisible(), !row.closes) << static_cast<int>(row.type);
        // The swipe row ends with the panel still open, so it is hidden here to start every row
        // from a closed panel.
        panel->Hide();
        Run(0.3f);
    }
}

} // namespace
} // namespace Vorn::Gameplay::Hud
