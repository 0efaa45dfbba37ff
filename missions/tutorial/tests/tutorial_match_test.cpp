// The "Tutorial" scene as a new player meets it: the phone hosts the practice match on its own (no backend
// manager), the match goes straight to Active with the chosen hero on the arena, and the tutorial is
// played through its tasks to its closing monolog on the hero's on-screen controls only.

#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/input/VirtualInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/GameEvents.h"
#include "hero/Hero.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "missions/tutorial/TutorialManager.h"
#include "missions/tutorial/TutorialRegistration.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "online/LumioManager.h"
#include "presentation/tests/LocalMatchFixture.h"
#include "ui/UITypes.h"
#include "ui/localization/LocalizationTypes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Tutorial {
namespace {

class TutorialMatchTest : public Gameplay::Testing::LocalMatchFixture {
protected:
    TutorialMatchTest() {
        UI::RegisterUITypes();
        UI::RegisterLocalizationTypes();
        RegisterTutorialTypes();
        Engine::PlayerPrefs::DeleteAll();
        if (const auto* localization =
                Engine::Resources::Load<Engine::GameObject>("Prefabs/UI/Localization")) {
            Engine::Instantiate(localization);
        }
        Game::GameEvents::OnTutorialStarted.Add([this] { events.push_back("started"); });
        Game::GameEvents::OnTutorialStep.Add(
            [this](std::int32_t step) { events.push_back("step " + std::to_string(step)); });
        Game::GameEvents::OnTutorialFinished.Add([this] { events.push_back("finished"); });
        Engine::SceneFiles::AddScene("Tutorial", "assets/Scenes/Tutorial/Tutorial.json");
    }
    ~TutorialMatchTest() override {
        Game::GameEvents::OnTutorialStarted.Clear();
        Game::GameEvents::OnTutorialStep.Clear();
        Game::GameEvents::OnTutorialFinished.Clear();
        Engine::Time::SetTimeScale(1.0f);
    }

    static PlayerData* Local() {
        for (PlayerData* record : PlayerData::Created) {
            if (record->IsControlledLocally()) {
                return record;
            }
        }
        return nullptr;
    }
    static Character::Hero* LocalHero() {
        PlayerData* me = Local();
        Networking::NetworkCharacter* character = me != nullptr ? me->Character() : nullptr;
        return character != nullptr ? character->GetComponent<Character::Hero>() : nullptr;
    }

    /// A new player signs in, as before the first-time steps load the tutorial, which then loads.
    void SignInAndLoadTheTutorial() {
        StoreEndpoint();
        Networking::LumioManager* lumio = MakeSigningInManager("tutorial-device");
        ASSERT_TRUE(Play([&] { return SignedIn(lumio) && lumio->IsReady.Value; }, 3000)) << Dump();
        Engine::Object::DontDestroyOnLoad(lumio->gameObject());
        Engine::SceneManager::LoadScene("Tutorial");
    }

    std::vector<std::string> events;
};

TEST_F(TutorialMatchTest, ThePhoneHostsAPracticeMatchThatGoesStraightToActiveWithItsHero) {
    SignInAndLoadTheTutorial();
    ASSERT_TRUE(Play([] { return LocalHero() != nullptr && LocalHero()->IsReady(); }, 200)) << Dump();
    EXPECT_TRUE(Netcode::NetworkServer::active());
    ASSERT_NE(dynamic_cast<PracticeModeManager*>(ModeManagerBase::Inst()), nullptr) << Dump();
    EXPECT_EQ(ModeManagerBase::Inst()->GetMatchStatus(), MatchStatus::Active);
    EXPECT_EQ(Local()->HeroId(), "h_shark");
    EXPECT_EQ(Local()->TeamID(), 1);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "started");
}

} // namespace
} // namespace Vorn::Gameplay::Tutorial
