// The aim synchroniser: a controller installed later (as bots do) hears the ready weapon at once and
// writes the aim each frame while the weapon is Active; the player's controller takes the hero's aim and
// sets the focus bit only for the heroes the settings name, within 0.6 m of the aim line at the head.

#include "hero/HeroRenderBones.h"
#include "paint/kinds/WeaponAssaultAimSynchronizer.h"
#include "paint/kinds/tests/KindsWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Vector3;

/// A scripted aim: a fixed point, every call noted.
class ScriptedAim : public WeaponAssaultAimSynchronizer::IAimController {
public:
    // Keeps every call, not just the last, so a test can tell one notice from two.
    void OnReady(Weapon& weapon) override { readied.push_back(&weapon); }
    void UpdateAim(const AimSettings& settings, const BulletSettings& bullet,
                   WeaponAssaultStatus& status) override {
        ++updates;
        lastRange = settings.maxRaycastDistance;
        lastSpeed = bullet.velocity;
        // Writes to the status's outgoing message, the same place the tests later read the aim
        // from.
        status.MessageToSend.position = point;
    }
    // Away from the origin, so an aim that was never written cannot pass for this one.
    Vector3 point{7.0f, 8.0f, 9.0f};
    std::vector<Weapon*> readied;
    int updates = 0;
    float lastRange = 0.0f;
    float lastSpeed = 0.0f;
};

class AimSyncTest : public Testing::KindsWorld {
protected:
    void SetUp() override {
        // The base must run first: it makes the template and the settings and status components
        // wired in below.
        KindsWorld::SetUp();
        auto* sync = weaponTemplate->AddComponent<WeaponAssaultAimSynchronizer>();
        sync->settings = aimSettings;
        sync->bulletSettings = bulletSettings;
        sync->status = status;
    }
    // The world position of the hero's rendered head bone and, if asked for, the way it faces.
    static Vector3 Head(const Character::Hero& hero, Vector3* forward = nullptr) {
        const auto bones = Character::HeroRenderBones::Of(hero);
        const Engine::Transform* head = (*bones)[Character::HeroRenderBones::Head];
        if (forward != nullptr) {
            *forward = head->forward();
        }
        return head->position();
    }
};

TEST_F(AimSyncTest, AnInstalledControllerHearsTheReadyWeaponAndAimsEachActiveFrame) {
    Character::Hero* hero = Fighter(1, 1, {0.0f, 0.0f, 0.0f});
    PaintWeapon* weapon = ReadyWeapon(hero);
    auto* sync = weapon->GetController<WeaponAssaultAimSynchronizer>();
    auto scripted = std::make_shared<ScriptedAim>();
    sync->SetController(scripted);
    // Installing the same controller again must not announce the weapon a second time, so the list
    // below holds one entry.
    sync->SetController(scripted);
    ASSERT_EQ(scripted->readied, std::vector<Weapon*>{weapon}) << "once, at once";

    for (int i = 0; i < 3; ++i) {
        Step();
    }
    EXPECT_EQ(scripted->updates, 3);
    EXPECT_FLOAT_EQ(scripted->lastRange, aimSettings->Settings().maxRaycastDistance);
    EXPECT_FLOAT_EQ(scripted->lastSpeed, bulletSettings->Settings().velocity);
    EXPECT_EQ(sync->AimWorldPosition(), scripted->point);
    // The aim has changed in the outgoing message only; the last message sent to all still has its
    // default position.
    EXPECT_EQ(weapon->GetController<WeaponAssaultStatus>()->lastMessageSentToAll.position, Vector3{})
        << "an aim-only move under the threshold is not sent to all";

    // The count stays at 3 through one more step, which shows that the state, not the installed
    // controller, decides whether the weapon is aimed.
    weapon->SetState(Weapon::Idle);
    Step();
    EXPECT_EQ(scripted->updates, 3) << "an idle weapon is not aimed";
}

// Each row places another hero 6 m in front of the shooter, aims past its head at a chosen
// sideways offset and reads the focus bit after one step.
TEST_F(AimSyncTest, APlayersWeaponAimsAtTheHerosInputAimAndFocusesOnlyOnTheNamedHeroes) {
    struct Case {
        const char* name;
        const char* weaponId;
        std::uint8_t otherTeam;
        float sideways;
        bool focused;
    };
    // The first two rows differ only in offset and the first and third only in team, so each rule
    // is tested alone. The last aims straight at the opponent with a weapon whose settings name no
    // focus targets.
    const Case cases[] = {{"opponent within 0.6 m", "pw_focus_opponents", 2, 0.5f, true},
                          {"opponent beyond 0.6 m", "pw_focus_opponents", 2, 0.9f, false},
                          {"teammate within 0.6 m", "pw_focus_opponents", 1, 0.5f, false},
                          {"no focus targets", "pw_test", 2, 0.0f, false}};
    std::uint8_t controller = 1;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The controller number goes up by 2 a row, giving x = 20, 60, 100 and 140. The pairs
        // stand 40 m apart, beyond the 20 m raycast distance of the focusing weapon, so heroes
        // left from earlier rows stay out of reach.
        const float x = 20.0f * controller;
        Character::Hero* hero = Fighter(controller, 1, {x, 0.0f, 0.0f});
        Character::Hero* other = Fighter(controller + 1, row.otherTeam, {x, 0.0f, 6.0f});
        controller += 2;
        // Set on the template before ReadyWeapon is called, so that the row's weapon gets the
        // settings listed under this id.
        weaponTemplate->GetComponent<PaintWeapon>()->id = row.weaponId;
        PaintWeapon* weapon = ReadyWeapon(hero);
        auto* shots = weapon->GetController<WeaponAssaultStatus>();
        Vector3 forward;
        const Vector3 head = Head(*hero, &forward);
        const Vector3 eye = head + forward * 0.5f;
        Vector3 toOther = Head(*other) - eye;
        // Flattened so that the aim line runs level at eye height, leaving the sideways offset as
        // the only thing that varies.
        toOther.y = 0.0f;
        const Vector3 side = Vector3::Cross(Vector3{0.0f, 1.0f, 0.0f}, toOther).Normalized();
        // The aim point lies at twice the distance and twice the offset, so the line passes the
        // other head halfway along at the row's own offset. For 0.5 the point is 1.0 m to the side
        // and the line is 0.5 m off beside the head; for 0.9 it is 0.9 m off, outside the 0.6 m
        // limit.
        const Vector3 aim = eye + toOther * 2.0f + side * (row.sideways * 2.0f);
        hero->Input().aim = aim;
        Step();
        EXPECT_EQ(shots->MessageToSend.position, aim);
        // The focus is checked twice, in the message to be sent and in what the status itself
        // reports, as the two must agree.
        EXPECT_EQ(shots->MessageToSend.GetFocusBit(), row.focused);
        EXPECT_EQ(shots->IsFocusing(), row.focused);
    }
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
