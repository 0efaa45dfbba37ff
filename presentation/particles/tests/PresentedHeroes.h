#pragma once
// Heroes as the phone's presentation sees them, built in code: a player record, a networked character
// with the record's controller id, and a render skeleton of the fourteen named bones, with or without a
// local player owning one of them. Nothing is networked: the heroes' own frame steps are off, so they never
// dress and stay as built.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/HeroRenderBones.h"
#include "hero/HeroTransformSyncher.h"
#include "match/NetplayHooks.h"
#include "match/PlayerData.h"
#include "match/tests/MatchWorld.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::Testing {

class PresentedHeroesWorld : public MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        InstallNetplayHooks();
    }
    void TearDown() override {
        Networking::NetworkPlayer::SetLocal(nullptr);
        MatchWorld::TearDown();
    }

    void StepFor(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            Step();
        }
    }

    struct Presented {
        PlayerData* record = nullptr;
        Character::Hero* hero = nullptr;

        Engine::Transform* Bone(Character::HeroRenderBones::Bone bone) const {
            return (*Character::HeroRenderBones::Of(*hero))[bone];
        }
        /// Moves one bone alone (its children stay in the world where they are).
        void Place(Character::HeroRenderBones::Bone bone, const Engine::Vector3& at) const {
            Engine::Transform* moved = Bone(bone);
            std::vector<std::pair<Engine::Transform*, Engine::Vector3>> children;
            for (int i = 0; i < moved->childCount(); ++i) {
                children.emplace_back(moved->GetChild(i), moved->GetChild(i)->position());
            }
            moved->SetPosition(at);
            for (const auto& [child, position] : children) {
                child->SetPosition(position);
            }
        }
    };

    /// A hero of a player on `team` standing at `feet`: every bone a little above the feet, the breast
    /// 1.3 and the head 1.6 up; `synched` gives it the transform synchroniser of its render bones.
    static Presented HeroOn(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet,
                            bool synched = false) {
        PlayerData* record = Record("record" + std::to_string(controller));
        record->SetPlayerID("p" + std::to_string(controller));
        record->SetControllerID(controller);
        record->SetTeamID(team);
        Engine::GameObject* object = Engine::GameObject::Create("hero" + std::to_string(controller));
        object->transform()->SetPosition(feet);
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* character = object->AddComponent<Networking::NetworkCharacter>();
        character->SetControllerID(controller);
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::Transform* pelvis = nullptr;
        for (std::string_view name : Character::HeroRenderBones::Names()) {
            Engine::Transform* parent = pelvis != nullptr ? pelvis : bones->transform();
            Engine::Transform* bone = Engine::GameObject::Create(std::string(name), parent)->transform();
            bone->SetPosition(feet + Engine::Vector3(0.0f, 1.0f, 0.0f));
            pelvis = pelvis != nullptr ? pelvis : bone;
        }
        auto* hero = object->AddComponent<Character::Hero>();
        if (synched) {
            object->AddComponent<Character::HeroTransformSyncher>()->SetUp(*hero);
        }
        // Its start-up would dress it from the hero templates; these heroes stay as built.
        hero->SetEnabled(false);
        // ...and join the hero registry as a hero does at the end of its start-up.
        hero->Initialize();
        Presented presented{record, hero};
        presented.Place(Character::HeroRenderBones::Pelvis, feet + Engine::Vector3(0.0f, 0.9f, 0.0f));
        presented.Place(Character::HeroRenderBones::Breast, feet + Engine::Vector3(0.0f, 1.3f, 0.0f));
        presented.Place(Character::HeroRenderBones::Head, feet + Engine::Vector3(0.0f, 1.6f, 0.0f));
        return presented;
    }

    /// Makes the record's player the one this phone controls.
    static void MakeLocal(PlayerData* record) {
        Engine::GameObject* object = Engine::GameObject::Create("local player");
        object->AddComponent<Netcode::NetworkIdentity>();
        auto* player = object->AddComponent<Networking::NetworkPlayer>();
        player->SetPlayerID(record->PlayerID());
        Networking::NetworkPlayer::SetLocal(player);
    }
};

} // namespace Vorn::Gameplay::Testing
