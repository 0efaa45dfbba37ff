// A whole crown match hosted on a phone against the stand-in backend: a crown appears when the match
// becomes active, the player's hero walks into it and wears it on its head, scores each second with it,
// and a knock-out drops it.

#include "LocalMatchFixture.h"
#include "engine/core/SceneManager.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/modes/crown/CrownHead.h"
#include "match/modes/crown/CrownModeManager.h"
#include "match/modes/crown/CrownObject.h"
#include "netplay/NetworkCharacter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class CrownMatchTest : public Testing::LocalMatchFixture {
protected:
    CrownMatchTest() {
        Engine::SceneFiles::AddScene("CrownArena", "assets/Scenes/CrownArena.json");
        Testing::SelectModes({"crown"});
    }
    static PlayerData* Human() {
        for (PlayerData* record : PlayerData::Created) {
            if (record->Backend() != nullptr && !record->Backend()->IsAI()) {
                return record;
            }
        }
        return nullptr;
    }
};

TEST_F(CrownMatchTest, TheHostsHeroTakesTheCrownScoresWithItAndDropsItWhenKnockedOut) {
    StoreEndpoint();
    Networking::LumioManager* lumio = MakeSigningInManager("crown-match-device");
    ASSERT_TRUE(StepUntil([&] { return SignedIn(lumio) && lumio->IsReady.Value; }));
    Engine::Object::DontDestroyOnLoad(lumio->gameObject());
    Testing::StartLocalMatch();

    ASSERT_TRUE(Play(
        [] {
            return ModeManagerBase::Inst() &&
                   ModeManagerBase::Inst()->GetMatchStatus() == MatchStatus::Active;
        },
        2000));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "CrownArena");
    ASSERT_NE(dynamic_cast<CrownModeManager*>(ModeManagerBase::Inst()), nullptr);
    ASSERT_TRUE(Play([] { return !CrownObject::Spawned.empty(); }, 40));
    CrownObject* crown = CrownObject::Spawned.front();
    Play([] { return false; }, 2);
    EXPECT_NEAR(crown->transform()->position().y, 1.2f, 1e-3f);

    PlayerData* player = Human();
    ASSERT_NE(player, nullptr);
    Networking::NetworkCharacter* character = player->Character();
    ASSERT_NE(character, nullptr);
    auto* hero = character->GetComponent<Character::Hero>();
    ASSERT_NE(hero, nullptr);
    // The test drives the hero as the bots will: straight at the crown.
    character->IgnoreNetworkInput = true;
    const auto walkToCrown = [&] {
        if (!crown->isServer() || crown->OwnerId() != 0) {
            return;
        }
        const std::optional<Engine::Vector3> at = hero->PelvisPosition();
        if (at) {
            const Engine::Vector3 to = crown->transform()->position() - *at;
            hero->Input().move = Engine::Vector2{to.x, to.z}.Normalized();
        }
    };
    ASSERT_TRUE(Play([&] { return crown->OwnerId() == player->netId(); }, 1200, walkToCrown))
        << "hero at " << hero->PelvisPosition().value_or(Engine::Vector3{}).z;
    hero->Input().move = Engine::Vector2{};
    EXPECT_EQ(crown->transform()->parent(), WearerHeadBone(*character));

    const float before = player->Score();
    Play([] { return false; }, 50); // 2.5 s
    EXPECT_GE(player->Score() - before, 2.0f);
    EXPECT_LE(player->Score() - before, 3.0f);

    character->SetHealthState(Character::HealthState::Unconscious);
    ModeEventsBase::Instance()->RaiseOnPlayerKnockOut(nullptr, player, 0, 0);
    ASSERT_TRUE(Play([&] { return CrownObject::Spawned.empty() || crown->OwnerId() == 0; }, 20));
    // Dropped, not taken away: the same crown lies free, last worn by the player.
    ASSERT_EQ(CrownObject::Spawned, std::vector<CrownObject*>{crown});
    EXPECT_EQ(crown->OwnerId(), 0u);
    EXPECT_EQ(crown->transform()->parent(), nullptr);
    EXPECT_EQ(crown->PrevOwnerId, player->netId());
}

} // namespace
} // namespace Vorn::Gameplay
