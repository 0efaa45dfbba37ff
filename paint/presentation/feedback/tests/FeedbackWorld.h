#pragma once
// The shot feedback's test world: the weapon kinds' world made a host (so the client-side parts stay), a
// catalog weapon whose bullets fly straight at 10 m/s and bounce off the "Dynamic Only" layer, the
// player's hero controlled by the host's own player, and walls on that layer.

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "netplay/NetworkPlayer.h"
#include "paint/kinds/tests/KindsWorld.h"
#include "paint/presentation/feedback/FeedbackRegistration.h"
#include "paint/weapons/WeaponTargets.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Weapons::Testing {

class FeedbackWorld : public KindsWorld {
protected:
    void SetUp() override {
        KindsWorld::SetUp();
        RegisterPaintFeedbackTypes();
        auto catalog = Super::Testing::GameCatalog();
        Lumio::Shared::Models::CatalogItem entry;
        entry.id = "pw_straight";
        entry.itemClass = "paint_weapon";
        const std::string mask = std::to_string(1 << Engine::LayerMask::NameToLayer("Dynamic Only"));
        entry.customData = R"({"rarity":"Common","settings":{"bullet":"{\"velocity\":10,\"gravity\":0,)"
                           R"(\"drag\":0,\"minRaycastInterval\":0.1,\"maxDistance\":100,\"maxDuration\":3,)"
                           R"(\"layerMask\":)" +
                           mask + R"(,\"ricochets\":{\"max\":2,\"layerMask\":)" + mask + R"(}}"}})";
        catalog.push_back(entry);
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(std::move(catalog)));
        weaponTemplate->GetComponent<PaintWeapon>()->id = "pw_straight";
    }

    /// The host's own player controls `hero`.
    void Host(Character::Hero* hero) {
        Networking::NetworkPlayer::Local()->SetPlayerID(WeaponTargets::RecordOf(*hero)->PlayerID());
    }

    /// A wall 0.2 m thick across the z axis at `z`, facing back along it. Shots step 0.1 m at a time: a wall
    /// whose face lies on that grid is met by a stretch that ends on the face and the next starts on it,
    /// which the ray queries do not count as a hit, so tests keep faces off the grid.
    static Engine::Collider* Wall(float x, float z) {
        Engine::GameObject* wall = Engine::GameObject::Create("wall");
        wall->SetLayer(Engine::LayerMask::NameToLayer("Dynamic Only"));
        wall->transform()->SetPosition({x, 1.0f, z});
        auto* box = wall->AddComponent<Engine::BoxCollider>();
        box->SetSize({3.0f, 3.0f, 0.2f});
        return box;
    }
};

} // namespace Vorn::Gameplay::Weapons::Testing
