// The practice room with bots that think: the player (scripted here: it walks at the nearest dummy and
// punches) practises against dummies that get the brawl's bot behaviour, on the room's markup. The
// dummies fight back, and the practice runs until it is finished. Once signed in, the room runs as the
// seeded bot matches do: its random sources seeded as it loads, and frames of one fixed step each.

#include "bots/AI_Controller.h"
#include "bots/WalkPoint.h"
#include "bots/modes/AI_BrawlBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/practice/PracticeModeManager.h"
#include "match/modes/practice/PracticeRoomManager.h"
#include "match/modes/practice/tests/PracticeTypes.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkTime.h"
#include "netplay/NetworkCharacter.h"
#include "online/tests/EndToEndFixture.h"
#include "presentation/tests/LocalMatchWorld.h"
#include "ui/UILoadingWindow.h"
#include "ui/UISceneLoader.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class PracticeBotsTest : public Networking::Testing::EndToEndFixture {
protected:
    PracticeBotsTest() {
        Testing::PrepareLocalMatch();
        Testing::RegisterPracticeTestTypes();
        InstallBotBehaviours();
        Engine::SceneFiles::AddScene("PracticeRoom", "assets/Scenes/PracticeRoom.json");
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
        ModeEventsBase::OnPlayerKnockedOut.Add(KnockOutHandler());
    }
    ~PracticeBotsTest() override {
        ModeEventsBase::OnPlayerKnockedOut.Remove(KnockOutHandler());
        Engine::Application::Shutdown();
        Netcode::NetworkTime::SetLocalClock({});
        Networking::ResetMatchHandoffSeams();
        Testing::ResetLocalMatchStatics();
    }
    /// Frames of one fixed step on the scripted clock, the backend pumped before each.
    bool Play(const std::function<bool()>& done, int frames, const std::function<void()>& each = {}) {
        for (int i = 0; i < frames && !done(); ++i) {
            if (each) {
                each();
            }
            clock += Delta;
            Frame(Delta);
        }
        return done();
    }
    static PlayerData* Human() {
        for (PlayerData* record : PlayerData::Created) {
            if (!record->IsBot()) {
                return record;
            }
        }
        return nullptr;
    }
    static Character::Hero* HeroOf(PlayerData* record) {
        Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
        return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    }
    static std::vector<AI_Controller*> Bots() {
        std::vector<AI_Controller*> bots;
        for (PlayerData* record : PlayerData::Created) {
            if (auto* bot = record->GetComponent<AI_Controller>(); bot != nullptr && record->HasCharacter()) {
                bots.push_back(bot);
            }
        }
        return bots;
    }

    /// The player walks at the nearest standing dummy and punches it when in reach.
    void Script() {
        Character::Hero* player = HeroOf(Human());
        if (player == nullptr || player->Body.Breast.trans == nullptr) {
            return;
        }
        Human()->Character()->IgnoreNetworkInput = true;
        const Engine::Vector3 from = player->Body.Breast.trans->position();
        const Character::Hero* nearest = nullptr;
        float best = 0.0f;
        for (const AI_Controller* bot : Bots()) {
            const Character::Hero* hero = bot->hero.Get();
            if (hero == nullptr || hero->Body.Breast.trans == nullptr) {
                continue;
            }
            const float sqr = (hero->Body.Breast.trans->position() - from).SqrMagnitude();
            if (nearest == nullptr || sqr < best) {
                nearest = hero;
                best = sqr;
            }
        }
        if (nearest == nullptr) {
            player->Input().move = {};
            return;
        }
        const Engine::Vector3 to = nearest->Body.Breast.trans->position() - from;
        const float length = std::sqrt(to.x * to.x + to.z * to.z);
        player->Input().move =
            length > 0.05f ? Engine::Vector2(to.x / length, to.z / length) : Engine::Vector2();
        if (best < PunchReach * PunchReach && Engine::Time::time() > nextPunch) {
            player->Input().Hit.Press(0.05f);
            nextPunch = Engine::Time::time() + 0.3f;
        }
    }

    void OnKnockOut(PlayerData* aggressor, PlayerData*, std::uint8_t, std::uint8_t) {
        (aggressor != nullptr && aggressor->IsBot() ? knockOutsByBots : knockOutsByPlayer) += 1;
    }
    Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t> KnockOutHandler() {
        return Engine::Action<PlayerData*, PlayerData*, std::uint8_t,
                              std::uint8_t>::Bind<&PracticeBotsTest::OnKnockOut>(this);
    }

    static constexpr float Delta = 0.02f;
    static constexpr std::int32_t Seed = 47;
    static constexpr int RoomFrame = 3000;
    static constexpr float PunchReach = 1.5f;
    /// The practice's length here: long enough for the dummies to land knock-outs.
    static constexpr double PracticeLength = 180.0;

    double clock = 10.0;
    float nextPunch = 0.0f;
    int knockOutsByBots = 0;
    int knockOutsByPlayer = 0;
};

TEST_F(PracticeBotsTest, ThePlayerPractisesAgainstDummiesThatFightBack) {
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("practice-bots-device");
    ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    for (auto* keeper : {Engine::GameObject::Create("Loader"), Engine::GameObject::Create("Window")}) {
        Engine::Object::DontDestroyOnLoad(keeper);
    }
    Engine::GameObject::Find("Loader")->AddComponent<UI::UISceneLoader>();
    Engine::GameObject::Find("Window")->AddComponent<UI::UILoadingWindow>();

    PracticeRoomManager::SelectedHeroId = "h_bunny";
    // The sign-in takes as many frames as the backend's replies need: the room starts on a set frame, from
    // the seeds.
    ASSERT_LT(Engine::Time::frameCount(), RoomFrame);
    while (Engine::Time::frameCount() < RoomFrame) {
        Frame(Delta);
    }
    Engine::Random::InitState(Seed);
    Lumio::Utility::RandomGenerator::Reset(Seed);
    PracticeRoomManager::LoadScene([] {});
    ASSERT_TRUE(Play(
        [] {
            auto* mode = dynamic_cast<PracticeModeManager*>(ModeManagerBase::Inst());
            return mode != nullptr && mode->GetMatchStatus() == MatchStatus::Active &&
                   HeroOf(Human()) != nullptr && Bots().size() == 2;
        },
        5000));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "PracticeRoom");
    auto* mode = dynamic_cast<PracticeModeManager*>(ModeManagerBase::Inst());
    ASSERT_NE(mode, nullptr);
    for (const AI_Controller* bot : Bots()) {
        EXPECT_NE(dynamic_cast<AI_BrawlBehaviour*>(bot->Behaviour.get()), nullptr) << "the brawl's behaviour";
    }
    EXPECT_GE(WalkPoint::OfType(WalkTargetType::SafeSpot).size(), 3u);
    EXPECT_GE(WalkPoint::OfType(WalkTargetType::KillSpot).size(), 2u);

    // The room has no time limit: the practice goes on until it is finished from outside.
    const int frames = static_cast<int>(PracticeLength / Delta);
    Play([] { return false; }, frames, [&] { Script(); });
    EXPECT_EQ(mode->GetMatchStatus(), MatchStatus::Active);
    mode->FinishMatch();
    EXPECT_EQ(mode->GetMatchStatus(), MatchStatus::Finished);
    std::printf("knock-outs by bots %d, by the player %d\n", knockOutsByBots, knockOutsByPlayer);
    // On this clock the dummies' first knock-out of the player lands 11 to 42 s after the room loads for
    // every seed tried (1 to 8 and 47); the practice runs four times the latest of them, so a knock-out
    // missing here is a dummy that no longer fights, not a late one.
    EXPECT_GE(knockOutsByBots, 1) << "the dummies fight back";
}

} // namespace
} // namespace Vorn::Gameplay
