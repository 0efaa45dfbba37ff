#pragma once
// The hero sandbox with a nav mesh baked from its floor and bot controllers bound by hand to heroes: the
// controller sits beside a player record of the hero's controller id, as on a bot's record object. With
// `driven` false the controller's own loop stays idle and a test runs a module when it chooses.

#include "hero/tests/BodyWorld.h"

#include "bots/AI_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "match/PlayerData.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace Vorn::Gameplay::Testing {

class BotWorld : public Character::Testing::BodyWorld {
protected:
    void SetUp() override {
        BodyWorld::SetUp();
        PlayerData::ResetRegistries();
        ASSERT_TRUE(Engine::NavMesh::Build());
    }
    void TearDown() override {
        BodyWorld::TearDown();
        PlayerData::ResetRegistries();
    }

    AI_Controller* Bot(Character::Hero* hero, bool driven = true) {
        Engine::GameObject* object = Engine::GameObject::Create("bot");
        auto* record = object->AddComponent<PlayerData>();
        record->SetControllerID(hero->Character()->ControllerID());
        auto* controller = object->AddComponent<AI_Controller>();
        controller->hero = hero;
        if (!driven) {
            controller->disableUntil = std::numeric_limits<float>::max();
        }
        return controller;
    }

    /// A ready hero of the team at the position, on a controller id no earlier hero of the test had.
    Character::Hero* FreshHero(std::uint8_t team, const Engine::Vector3& position) {
        return HeroAt(nextControllerId_++, team, position);
    }
    /// A bot on the hero whose player record is in `team`.
    AI_Controller* TeamBot(Character::Hero* hero, std::uint8_t team, bool driven = true) {
        AI_Controller* controller = Bot(hero, driven);
        controller->player->SetTeamID(team);
        return controller;
    }

    /// A 2 m high box of `size` on the floor, centred at `centre` on the ground, added after the bake.
    static Engine::GameObject* Wall(const Engine::Vector3& centre, const Engine::Vector3& size, const char* layer) {
        Engine::GameObject* wall = Engine::GameObject::Create(std::string("wall_") + layer);
        wall->SetLayer(Engine::LayerMask::NameToLayer(layer));
        wall->transform()->SetPosition(centre + Engine::Vector3(0.0f, size.y * 0.5f, 0.0f));
        wall->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return wall;
    }

    static Engine::Vector3 Anchor(const Character::Hero* hero) { return hero->Body.AnchorSphere.trans->position(); }

private:
    std::uint8_t nextControllerId_ = 1;
};

} // namespace Vorn::Gameplay::Testing
