// The reticle of the local player's weapon: made under the HUD's controls from its template, shown only
// while the weapon is Active, told the shots of muzzle 0, and never made for another player's hero.

#include "engine/core/GameObject.h"
#include "paint/presentation/feedback/HudControls.h"
#include "paint/presentation/feedback/WeaponReticle.h"
#include "paint/presentation/feedback/tests/FeedbackWorld.h"

#include <gtest/gtest.h>
#include <string>

namespace Vorn::Gameplay::Weapons {
namespace {

// Puts a WeaponReticle on the shared weapon template before a test readies its weapon, then checks
// what appears under the HUD's controls.
class ReticleTest : public Testing::FeedbackWorld {
protected:
    void SetUp() override {
        FeedbackWorld::SetUp();
        auto* reticle = weaponTemplate->AddComponent<WeaponReticle>();
        reticle->reticleResource = WeaponReticleRendererResource("Prefabs/Paint/UI/WeaponReticle");
        controls = Engine::GameObject::Create("controls")->transform();
        Presentation::HudControls::SetRect(controls);
        BecomeHost();
    }

    // Expected parent of a spawned reticle; its child count shows that none was made.
    Engine::Transform* controls = nullptr;
};

TEST_F(ReticleTest, TheLocalHerosReticleShowsOnlyWhileActive) {
    Character::Hero* hero = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    Host(hero);
    PaintWeapon* weapon = ReadyWeapon(hero);
    auto* reticle = weapon->GetController<WeaponReticle>();
    ASSERT_NE(reticle, nullptr);
    WeaponReticleRenderer* shown = reticle->spawnedReticle.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->transform()->parent(), controls);
    EXPECT_EQ(shown->gameObject()->name(), "WeaponReticle");
    EXPECT_TRUE(shown->gameObject()->activeSelf());

    struct Case {
        std::uint16_t state;
        bool visible;
    };
    // The reticle starts visible, so every row flips it and a missed change of state fails at
    // once.
    for (const Case& row : {Case{PaintWeapon::Swim, false}, Case{Weapon::Active, true},
                            Case{Weapon::Idle, false}, Case{Weapon::Active, true}}) {
        SCOPED_TRACE(row.state);
        // No frame runs between the change and the check, so the reticle has to follow within this
        // call.
        weapon->SetState(row.state);
        EXPECT_EQ(shown->gameObject()->activeSelf(), row.visible);
    }
    EXPECT_TRUE(reticle->IsListening(0));
    EXPECT_FALSE(reticle->IsListening(1));

    // The reticle hangs under the controls, not under the weapon, so destroying the weapon's
    // object does not take it along by itself. The Ref can be asked afterwards, while the raw
    // pointer would dangle.
    const Engine::Ref<WeaponReticleRenderer> made = shown;
    Engine::Object::Destroy(weapon->gameObject());
    Step();
    Step();
    EXPECT_EQ(made.Get(), nullptr) << "gone with its controller";
}

TEST_F(ReticleTest, AnotherPlayersHeroGetsNoReticle) {
    Character::Hero* own = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    Host(own);
    Character::Hero* other = Fighter(2, 2, {4.0f, 0.0f, 0.0f});
    PaintWeapon* weapon = ReadyWeapon(other);
    // The template gives this weapon the component too, so it needs a frame to be dropped.
    Step();
    EXPECT_EQ(weapon->GetController<WeaponReticle>(), nullptr);
    EXPECT_EQ(controls->childCount(), 0);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
