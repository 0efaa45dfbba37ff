// A crown as a loopback client sees it: it rests where the authority put it, hangs on the client's copy
// of the wearer's head once worn, announces the change there with the client's records, and falls back to
// the ground when the wearer is knocked out.

#include "CrownWorld.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

class CrownReplicaTest : public Testing::CrownWorld {
protected:
    void SetUp() override {
        CrownWorld::SetUp();
        heroTemplate = Template<Character::Hero, Networking::NetworkCharacter>("hero");
        Engine::GameObject* bones = Engine::GameObject::CreateTemplate("bones", heroTemplate->transform());
        Engine::GameObject::CreateTemplate("breast_bone", bones->transform())
            ->transform()
            ->SetLocalPosition({0, 1.3f, 0});
        Engine::GameObject::CreateTemplate("head_bone", bones->transform())
            ->transform()
            ->SetLocalPosition({0, 1.6f, 0});
        Connect(a);
    }
    /// A networked hero of the record at x, on the authority.
    Networking::NetworkCharacter* NetworkedHero(PlayerData& record, float x) {
        Engine::GameObject* object = Engine::Instantiate(heroTemplate);
        object->transform()->SetPosition({x, 0.0f, 0.0f});
        auto* character = object->GetComponent<Networking::NetworkCharacter>();
        character->SetControllerID(record.ControllerID());
        server.Spawn(object);
        return character;
    }
    template <class T>
    T* OnClient(const Netcode::NetworkBehaviour& original) {
        T* copy = nullptr;
        StepUntil([&] { return (copy = CopyOn<T>(a, original.netId())) != nullptr; });
        return copy;
    }

    Engine::GameObject* heroTemplate = nullptr;
};

TEST_F(CrownReplicaTest, TheClientShowsTheCrownOnTheWearersHeadAndDropsItWithTheAuthority) {
    PlayerData* record = Player(1);
    Networking::NetworkCharacter* character = NetworkedHero(*record, -5.0f);
    CrownObject* crown = Crown({2.0f, 3.0f, 1.0f});
    auto* hub = Spawn<ModeEventsBase>(Template<ModeEventsBase>("hub"));
    CrownObject* copy = OnClient<CrownObject>(*crown);
    ASSERT_NE(copy, nullptr);
    auto* clientRecord = OnClient<PlayerData>(*record);
    auto* clientCharacter = OnClient<Networking::NetworkCharacter>(*character);
    ASSERT_NE(clientRecord, nullptr);
    ASSERT_NE(clientCharacter, nullptr);
    ASSERT_TRUE(StepUntil([&] { return std::abs(copy->transform()->position().y - 1.2f) < 1e-3f; }, 50));

    std::vector<PlayerData*> clientOwners;
    CrownModeEvents::OnCrownOwnerChanged.Add([&](PlayerData* owner, PlayerData*, CrownObject* changed) {
        if (changed == copy) {
            clientOwners.push_back(owner);
        }
    });
    crown->SetOwner(character->GetComponent<Character::Hero>());
    ASSERT_TRUE(StepUntil([&] { return copy->OwnerId() != 0; }, 50));
    Engine::Transform* clientHead =
        SharedUtility::Tools::FindTransformViaName(clientCharacter->transform(), "head_bone");
    ASSERT_NE(clientHead, nullptr);
    EXPECT_EQ(copy->transform()->parent(), clientHead);
    EXPECT_FALSE(copy->Trigger()->enabled());
    EXPECT_EQ(clientOwners, std::vector<PlayerData*>{clientRecord});

    // Knocked out over the floor at x -5: the crown lands 1.2 above it there.
    character->SetHealthState(Character::HealthState::Unconscious);
    hub->RaiseOnPlayerKnockOut(nullptr, record, 0, 0);
    ASSERT_TRUE(StepUntil([&] { return copy->OwnerId() == 0; }, 50));
    Frames(2);
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    EXPECT_NEAR(copy->transform()->position().x, -5.0f, 1e-3f);
    EXPECT_NEAR(copy->transform()->position().y, 1.2f, 1e-3f);
    EXPECT_EQ(copy->PrevOwnerId, record->netId());
    EXPECT_EQ(clientOwners, (std::vector<PlayerData*>{clientRecord, nullptr}));
}

} // namespace
} // namespace Vorn::Gameplay
