// The HUD through a local match at 60 frames a second, the phone hosting the brawl against bots: the
// controls follow the mode's spawn set before the match, Active runs the mode and team intros and then
// the in-match HUD with its go notice, and losing the connection during the match goes to the menu.

#include "engine/core/Time.h"
#include "engine/input/TouchButton.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/SceneData.h"
#include "netcode/NetworkManager.h"
#include "netplay/NetworkCharacter.h"
#include "presentation/hud/ExtendedUINotification.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayTextNotificationsUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/ModeIntroUI.h"
#include "presentation/hud/PlayerVisualizerUI.h"
#include "presentation/hud/TeamIntroUI.h"
#include "presentation/tests/LocalMatchFixture.h"
#include "ui/UIElementBase.h"
#include "ui/UISceneLoader.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

constexpr float Hz60 = 1.0f / 60.0f;

class MatchHudFlow : public Testing::LocalMatchFixture {
protected:
    /// Frames of 1/60 s on the scripted clock until `done`, at most `frames`.
    bool Play60(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            clock += Hz60;
            Frame(Hz60);
        }
        return done();
    }

    static GameplayUI* Hud() {
        return GameUI::HasInstanceCheck() ? GameUI::Inst()->gameplayUI.Get() : nullptr;
    }
    static bool Shown(const Engine::Ref<UI::UIElementBase>& element) {
        return element.Get() != nullptr && element->IsVisible();
    }
    static bool ControlsShown() { return Hud() != nullptr && Shown(Hud()->uiControllerElement); }
    static bool LocalHeroReady() {
        for (Networking::NetworkCharacter* character : Networking::NetworkCharacter::Spawned) {
            if (character->IsControlledLocally()) {
                return true;
            }
        }
        return false;
    }

    void StartSignedIn() {
        StoreEndpoint();
        Networking::LumioManager* lumio = MakeSigningInManager("hud-flow-device");
        ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
        Engine::Object::DontDestroyOnLoad(lumio->gameObject());
        Testing::StartLocalMatch();
    }
};

TEST_F(MatchHudFlow, StatusesDriveTheControlsIntrosAndHudAndALostConnectionLeavesForTheMenu) {
    std::map<MatchStatus, bool> controlsAt;
    double activeAt = -1.0;
    MatchStatus beforeActive = MatchStatus::None;
    // Subscribed after the HUD's own handlers (the HUD binds at the arena's load), so it sees their result.
    const Engine::Action<MatchStatus, MatchStatus> spy([&](MatchStatus oldStatus, MatchStatus status) {
        controlsAt[status] = ControlsShown();
        if (status == MatchStatus::Active) {
            activeAt = Engine::Time::time();
            beforeActive = oldStatus;
        }
    });
    std::vector<std::string> loading;
    const Engine::Action<std::string> loadSpy([&](std::string scene) { loading.push_back(scene); });
    UI::UISceneLoader::OnSceneLoading.Add(loadSpy);
    ASSERT_NO_FATAL_FAILURE(StartSignedIn());
    ASSERT_TRUE(Play60([] { return Hud() != nullptr; }, 3000)) << Dump();
    ModeEventsBase::OnMatchStatusChange.Add(spy);

    ASSERT_TRUE(Play60([&] { return activeAt >= 0.0; }, 6000)) << Dump();
    ModeEventsBase::OnMatchStatusChange.Remove(spy);
    ASSERT_TRUE(controlsAt.contains(MatchStatus::Preparation));
    EXPECT_TRUE(controlsAt[MatchStatus::Preparation]);
    if (controlsAt.contains(MatchStatus::WaitingForPlayers)) {
        EXPECT_TRUE(controlsAt[MatchStatus::WaitingForPlayers]);
    }
    ASSERT_NE(beforeActive, MatchStatus::None);

    // Active after Preparation: the mode intro (2.5 s), the team intro (3 s), then the HUD with its go
    // notice (1 s), then the controls.
    GameUI* ui = GameUI::Inst();
    GameplayUI* hud = Hud();
    const auto at = [&] { return Engine::Time::time() - activeAt; };
    ExtendedUINotification* go = hud->textNotifications->middleNotification.Get();
    const auto goShown = [go] { return go->Element() != nullptr && go->Element()->IsVisible(); };
    EXPECT_TRUE(Shown(ui->modeIntroUI->uiElement));
    EXPECT_FALSE(Shown(ui->teamIntroUI->uiElement));
    ASSERT_TRUE(Play60([&] { return Shown(ui->teamIntroUI->uiElement); }, 400));
    EXPECT_NEAR(at(), 2.5, 0.05);
    EXPECT_FALSE(Shown(ui->modeIntroUI->uiElement));
    // The team intro holds a card for every player, with its name and its hero's or costume's picture (a
    // downloadable one a frame after the placeholder).
    int frames = 0;
    ASSERT_TRUE(Play60([&] { return ++frames > 2; }, 3));
    std::vector<PlayerVisualizerUI*> filled;
    for (const auto* list : {&ui->teamIntroUI->localPlayers, &ui->teamIntroUI->opponentPlayers}) {
        for (const auto& card : *list) {
            if (card.Get() != nullptr && card->gameObject()->activeSelf()) {
                filled.push_back(card.Get());
            }
        }
    }
    EXPECT_EQ(filled.size(), PlayerData::Created.size());
    for (PlayerVisualizerUI* card : filled) {
        EXPECT_FALSE(card->nameText->text().empty()) << card->ItemId();
        const auto& picture = card->avatarImage->sprite();
        ASSERT_NE(picture, nullptr) << card->ItemId();
        EXPECT_TRUE(picture->name() == card->ItemId() || picture->name().starts_with("cs_"))
            << card->ItemId() << " shows " << picture->name();
    }
    EXPECT_FALSE(goShown());
    ASSERT_TRUE(Play60(goShown, 400));
    EXPECT_NEAR(at(), 5.5, 0.05);
    EXPECT_TRUE(Shown(hud->uiElement));
    EXPECT_FALSE(Shown(hud->uiControllerElement));
    ASSERT_TRUE(LocalHeroReady());
    ASSERT_TRUE(Play60([&] { return Shown(hud->uiControllerElement); }, 200));
    EXPECT_NEAR(at(), 6.5, 0.05);
    EXPECT_FALSE(goShown());

    // The pre-match statuses as the HUD takes them, with a held button: Idle is not in the spawn set; a
    // spawn set without Preparation hides the controls and lets go of every input.
    auto* button = hud->gameObject()->AddComponent<Engine::TouchButton>();
    button->SetButtonName("hud_flow_test");
    hud->uiButtons.push_back(button);
    const struct {
        MatchStatus status;
        bool withPreparation;
        bool shown;
    } cases[] = {
        {MatchStatus::Idle, true, false},
        {MatchStatus::WaitingForPlayers, true, true},
        {MatchStatus::Preparation, true, true},
        {MatchStatus::Preparation, false, false},
    };
    MatchStatus& spawnSet = SceneData::Inst()->gameplaySettings->allModes[0].m_Settings.whenToSpawnCharacters;
    ASSERT_EQ(ModeManagerBase::Inst()->Settings().mode, GameplayMode::Brawl);
    const MatchStatus designed = spawnSet;
    for (const auto& c : cases) {
        spawnSet = c.withPreparation ? designed : MatchStatus::WaitingForPlayers | MatchStatus::Active;
        hud->OnMatchStatusChange(MatchStatus::Active, MatchStatus::Active);
        ASSERT_TRUE(button->Press() || button->isHeld());
        hud->OnMatchStatusChange(MatchStatus::Active, c.status);
        Play60([] { return false; }, 2);
        EXPECT_EQ(Shown(hud->uiControllerElement), c.shown)
            << static_cast<int>(c.status) << c.withPreparation;
        EXPECT_EQ(button->isHeld(), c.shown) << static_cast<int>(c.status) << c.withPreparation;
        hud->OnGameplayStart();
        Play60([] { return false; }, 70);
    }
    spawnSet = designed;

    // The connection goes while neither end screen is up: back to the menu.
    const std::size_t loadsBefore = loading.size();
    Netcode::NetworkManager::singleton()->StopHost();
    Play60([&] { return loading.size() > loadsBefore; }, 10);
    UI::UISceneLoader::OnSceneLoading.Remove(loadSpy);
    ASSERT_GT(loading.size(), loadsBefore);
    EXPECT_EQ(loading.back(), "MainMenu");
}

} // namespace
} // namespace Vorn::Gameplay::Hud
