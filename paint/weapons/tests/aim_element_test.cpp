// The weapon parts that follow the aim: the turn limited to its angle from the rest pose, the sideways
// shift of the aim point, the rest pose taken anew on a re-attachment, the parts keeping still when not
// armed, turning before the shooters hear a status update, and the copied rotation with its offset.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "hero/DamageInfo.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponAimWorldPositionProvider.h"
#include "paint/weapons/WeaponElement.h"
#include "paint/weapons/WeaponElementCopyRotation.h"
#include "paint/weapons/WeaponElementRotateTowardsAim.h"
#include "paint/weapons/WeaponStatus.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Turns a barrel part and a rotation-copying part by hand and measures the angles they end at. The
// fixture builds a ready weapon with an aim whose point the tests set, a status whose focus they
// set, and a barrel wired to both. AimAt places the aim point relative to the barrel's rest pose,
// RotateTowardsAim or CopyRotation is then called directly, and Turned or the forward direction
// gives the result. One test goes through a raised status update instead, to check the order in
// which listeners are called.
class FixedAim : public WeaponAimWorldPositionProvider {
    ENGINE_TYPE("Tests.FixedWeaponAim")
public:
    Vector3 AimWorldPosition() const override { return point; }
    Vector3 point;
};

class FixedStatus : public WeaponStatus {
    ENGINE_TYPE("Tests.FixedWeaponStatus")
public:
    bool IsFocusing() const override { return focusing; }
    bool focusing = false;
};

/// Notes where the barrel points when it hears a status update, as a shooter would.
class LateListener : public IWeaponStatusUpdateListener {
public:
    // A high order puts this listener behind the barrel, so forward() is read after the turn; with
    // an earlier place it would note the old direction.
    int WeaponStatusOrder() const override { return 999; }
    void OnWeaponStatusUpdated() override { heard = barrel->forward(); }
    Engine::Transform* barrel = nullptr;
    Vector3 heard;
};

class AimElementTest : public Testing::WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        weapon = ReadyWeapon(Dragon());
        Engine::GameObject* object = Engine::GameObject::Create("parts", weapon->transform());
        aim = object->AddComponent<FixedAim>();
        status = object->AddComponent<FixedStatus>();
        weapon->AddController(*aim);
        weapon->AddController(*status);
        Engine::GameObject* barrelObject = Engine::GameObject::Create("barrel", weapon->transform());
        barrelObject->transform()->SetLocalPosition({0.0f, 1.0f, 0.5f});
        barrel = barrelObject->AddComponent<WeaponElementRotateTowardsAim>();
        barrel->weaponAim = aim;
        barrel->status = status;
        weapon->AddController(*barrel);
    }
    /// A point 10 units from the barrel, turned from its rest direction by yaw and pitch (degrees).
    Vector3 AimAt(float yaw, float pitch) const {
        const Engine::Transform* t = barrel->transform();
        // Built from the rest rotation and not the current one, so a barrel already turned does
        // not shift the point. With yaw 30 the point lies 30 degrees off rest however far the
        // barrel has come; a positive pitch points down.
        const Quaternion rest = t->parent()->rotation() * barrel->defaultLocalRotation;
        return t->position() + rest * (Quaternion::Euler(pitch, yaw, 0.0f) * Vector3::forward) * 10.0f;
    }
    // Measured in the parent's space and without a sign: a yaw of -40 held to a limit of 25 reads
    // as 25.
    float Turned() const {
        return Quaternion::Angle(barrel->defaultLocalRotation, barrel->transform()->localRotation());
    }

    PaintWeapon* weapon = nullptr;
    FixedAim* aim = nullptr;
    FixedStatus* status = nullptr;
    WeaponElementRotateTowardsAim* barrel = nullptr;
};

TEST_F(AimElementTest, TheElementTurnsTowardsTheAimUpToItsLimit) {
    struct Case {
        const char* name;
        float yaw, pitch, limit;
        // A negative value means that no exact angle is expected, just one below the limit. Yaw -4
        // with pitch -5 combines to about 6.4 degrees, under the limit of 10.
        float turned;
        bool faces;
    };
    const Case cases[] = {
        {"30 degrees off turns the limit", 30.0f, 0.0f, 10.0f, 10.0f, false},
        {"30 degrees down turns the limit", 0.0f, 30.0f, 10.0f, 10.0f, false},
        {"a wider limit", -40.0f, 0.0f, 25.0f, 25.0f, false},
        {"within the limit it faces the aim", 6.0f, 0.0f, 10.0f, 6.0f, true},
        {"within the limit, to the side and up", -4.0f, -5.0f, 10.0f, -1.0f, true},
        {"straight ahead", 0.0f, 0.0f, 10.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to rest, so the angle measured belongs to this case and not to the one before.
        barrel->transform()->SetLocalRotation(barrel->defaultLocalRotation);
        barrel->maxRotationAngle = c.limit;
        aim->point = AimAt(c.yaw, c.pitch);
        barrel->RotateTowardsAim();
        if (c.turned >= 0.0f) {
            EXPECT_NEAR(Turned(), c.turned, 0.02f);
        } else {
            EXPECT_LT(Turned(), c.limit);
        }
        if (c.faces) {
            const Vector3 wanted = aim->point - barrel->transform()->position();
            EXPECT_NEAR(Vector3::Angle(barrel->transform()->forward(), wanted), 0.0f, 0.05f);
        }
    }
}

TEST_F(AimElementTest, TheSidewaysOffsetFollowsTheFocus) {
    struct Case {
        const char* name;
        float painting, focusing;
        bool isFocusing;
        float shift;
    };
    const Case cases[] = {
        {"no offsets: the point itself", 0.0f, 0.0f, true, 0.0f},
        {"painting offset while not focusing", 0.5f, -0.8f, false, 0.5f},
        {"focusing offset while focusing", 0.5f, -0.8f, true, -0.8f},
        {"a focusing offset alone, not focusing", 0.0f, 0.8f, false, 0.0f},
    };
    // The sideways direction depends on the pelvis, which is optional, so the test stops here
    // before an empty value is read.
    const auto pelvis = weapon->Hero()->PelvisPosition();
    ASSERT_TRUE(pelvis.has_value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        barrel->paintingOffsetX = c.painting;
        barrel->focusingOffsetX = c.focusing;
        status->focusing = c.isFocusing;
        // Close to the rest direction: a shift of 0.8 at 10 units adds under 5 degrees to this yaw
        // of 2, which stays inside a limit of 10, so the barrel can face the shifted point fully.
        aim->point = AimAt(2.0f, 1.0f);
        // For an aim along positive z the cross product with up is (-1, 0, 0), so subtracting it
        // times 0.5 moves the point 0.5 towards positive x; a negative offset moves it the other
        // way.
        const Vector3 right = Vector3::Normalize(Vector3::Cross(aim->point - *pelvis, Vector3::up));
        const Vector3 shifted = aim->point - right * c.shift;
        barrel->RotateTowardsAim();
        const Vector3 wanted = shifted - barrel->transform()->position();
        EXPECT_NEAR(Vector3::Angle(barrel->transform()->forward(), wanted), 0.0f, 0.05f);
    }
}

TEST_F(AimElementTest, AReattachedElementRestsInItsNewPlace) {
    Engine::GameObject* mount = Engine::GameObject::Create("mount", weapon->transform());
    mount->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    barrel->transform()->SetParent(mount->transform(), false);
    barrel->transform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 45.0f));
    auto* element = weapon->gameObject()->AddComponent<WeaponElement>();
    // The update makes the barrel take its current parent and local rotation as the new rest pose.
    // AimAt and Turned both read defaultLocalRotation, so the aim point has to be placed after
    // this call.
    barrel->OnWeaponElementStateUpdated(*element);
    EXPECT_EQ(barrel->parentTrans.Get(), mount->transform());
    EXPECT_EQ(barrel->defaultLocalRotation, Quaternion::Euler(0.0f, 0.0f, 45.0f));
    aim->point = AimAt(30.0f, 0.0f);
    barrel->RotateTowardsAim();
    EXPECT_NEAR(Turned(), 10.0f, 0.02f) << "measured from the new rest pose";
}

TEST_F(AimElementTest, AnElementKeepsStillUnlessArmedAndHealthy) {
    const Quaternion rest = barrel->transform()->localRotation();
    // 30 degrees off would turn an armed barrel by its full limit, so an unchanged rotation shows
    // that the call did nothing.
    aim->point = AimAt(30.0f, 0.0f);
    weapon->SetState(Weapon::Idle);
    barrel->RotateTowardsAim();
    EXPECT_EQ(barrel->transform()->localRotation(), rest) << "idle";
    // Active again first, so that the knocked-out hero is what holds the barrel still in the
    // second check.
    weapon->SetState(Weapon::Active);
    weapon->Hero()->Status()->KnockOut(Character::DamageInfo(nullptr, Character::DamageType::KnockOutCollider,
                                                             Character::DamageFlags::None, 0.0f));
    barrel->RotateTowardsAim();
    EXPECT_EQ(barrel->transform()->localRotation(), rest) << "knocked out";
}

TEST_F(AimElementTest, TheElementTurnsBeforeTheShootersHearAStatusUpdate) {
    LateListener shooter;
    shooter.barrel = barrel->transform();
    // The status is given a pointer to a listener on the stack, which is why it is removed before
    // the test returns.
    status->AddListener(&shooter);
    aim->point = AimAt(5.0f, 0.0f);
    status->RaiseOnStatusUpdated();
    const Vector3 wanted = aim->point - barrel->transform()->position();
    EXPECT_NEAR(Vector3::Angle(shooter.heard, wanted), 0.0f, 0.05f);
    status->RemoveListener(&shooter);
}

TEST_F(AimElementTest, ACopiedRotationAddsItsOffset) {
    Engine::GameObject* source = Engine::GameObject::Create("source");
    auto* copy =
        Engine::GameObject::Create("stock", weapon->transform())->AddComponent<WeaponElementCopyRotation>();
    copy->target = source->transform();
    copy->status = status;
    weapon->AddController(*copy);
    struct Case {
        Vector3 source, offset;
    };
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}}, {{10, 50, 0}, {0, 0, 0}}, {{10, 50, 0}, {0, -90, 15}}};
    for (const Case& c : cases) {
        source->transform()->SetRotation(Quaternion::Euler(c.source));
        copy->rotationOffset = c.offset;
        copy->CopyRotation();
        // The offset multiplies from the right, so it turns about the source's own axes, not the
        // world's; swapping the factors would give another rotation in the third case.
        const Quaternion wanted = Quaternion::Euler(c.source) * Quaternion::Euler(c.offset);
        EXPECT_NEAR(Quaternion::Angle(copy->transform()->rotation(), wanted), 0.0f, 0.05f);
    }
    const Quaternion kept = copy->transform()->rotation();
    weapon->SetState(Weapon::Idle);
    source->transform()->SetRotation(Quaternion::Euler(0, 120, 0));
    copy->CopyRotation();
    EXPECT_EQ(copy->transform()->rotation(), kept) << "not armed: the last rotation stays";
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
