// A weapon's visible parts on their hero's bones: the placement chosen for the hero kind, the fallbacks
// and their log line, the organs that take no bone, the listeners below an element, and the element
// going with its weapon.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "hero/AnchoringPreset.h"
#include "hero/Hero.h"
#include "hero/HeroTransformSyncher.h"
#include "paint/weapons/IWeaponElementStateUpdateListener.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/WeaponElement.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using PhysicsUtility::SingleBodyOrgan;

/// Counts the element updates it hears.
class ElementFollower : public Engine::Behaviour, public IWeaponElementStateUpdateListener {
    ENGINE_TYPE("Tests.WeaponElementFollower")
public:
    void OnWeaponElementStateUpdated(WeaponElement& /*element*/) override { ++updates; }
    int updates = 0;
};

// An empty targetId fits every hero kind. Only the height is set, so the local y on the bone tells
// which placement was taken.
Character::AnchoringPreset Placement(const std::string& targetId, float y) {
    Character::AnchoringPreset preset;
    preset.targetId = targetId;
    preset.localPosition = {0.0f, y, 0.0f};
    return preset;
}

class WeaponElementTest : public Testing::WeaponWorld {
protected:
    /// An element joining the hero's ready weapon, with a follower on a child of its object.
    WeaponElement* Element(PaintWeapon* weapon, SingleBodyOrgan organ,
                           std::vector<Character::AnchoringPreset> presets) {
        Engine::GameObject* object = Engine::GameObject::Create("element", weapon->transform());
        auto* element = object->AddComponent<WeaponElement>();
        // The organ and the placements must be set before AddController, because joining a ready
        // weapon is what places the element.
        element->bodyOrgan = organ;
        element->presets = std::move(presets);
        Engine::GameObject* child = Engine::GameObject::Create("follower", object->transform());
        // The follower's object is inactive, so only a search that includes inactive children
        // finds it.
        child->SetActive(false);
        follower = child->AddComponent<ElementFollower>();
        weapon->AddController(*element);
        return element;
    }
    // Replaced by each call of Element(), so a row's update count starts from zero.
    ElementFollower* follower = nullptr;
};

TEST_F(WeaponElementTest, TheElementTakesItsHeroKindsPlacementOnTheBone) {
    struct Case {
        const char* name;
        SingleBodyOrgan organ;
        std::vector<Character::AnchoringPreset> presets;
        /// The local height on the bone; none when the element stays under the weapon.
        std::optional<float> y;
        std::vector<std::string> errors;
    };
    const std::string missing = "The Weapon Anchoring Preset is not found for h_dragon";
    // The hero's own kind wins wherever it stands in the list: the first row names it second,
    // after one for every kind, and still gets 2. When nothing fits, the first placement is used,
    // or zero if the list is empty, and both log the error.
    const std::vector<Case> cases = {
        {"the kind's own",
         SingleBodyOrgan::RightArm,
         {Placement("", 1.0f), Placement("h_dragon", 2.0f)},
         2.0f,
         {}},
        {"the one for every kind",
         SingleBodyOrgan::RightArm,
         {Placement("h_alien", 1.0f), Placement("", 3.0f)},
         3.0f,
         {}},
        {"none fits: the first", SingleBodyOrgan::RightArm, {Placement("h_alien", 4.0f)}, 4.0f, {missing}},
        {"none at all: the default", SingleBodyOrgan::Head, {}, 0.0f, {missing}},
        {"no organ", SingleBodyOrgan::None, {Placement("", 1.0f)}, std::nullopt, {}},
        {"an empty organ", SingleBodyOrgan::Empty, {Placement("", 1.0f)}, std::nullopt, {}},
    };
    Character::Hero* dragon = Dragon();
    PaintWeapon* weapon = ReadyWeapon(dragon);
    const Character::HeroTransformSyncher* bones = dragon->Syncher();
    ASSERT_NE(bones, nullptr);
    // The hero and weapon are shared by all rows, while each row has its own element, follower and
    // log capture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Testing::LogCapture log;
        WeaponElement* element = Element(weapon, c.organ, c.presets);
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
        EXPECT_EQ(follower->updates, 1) << "an inactive listener below the element hears it too";
        if (c.y) {
            EXPECT_EQ(element->transform()->parent(), bones->GetBodyPart(c.organ));
            // Without this, a missing bone would pass the check above, with null equal to null.
            EXPECT_NE(element->transform()->parent(), nullptr);
            EXPECT_EQ(element->transform()->localPosition(), Engine::Vector3(0.0f, *c.y, 0.0f));
        } else {
            EXPECT_EQ(element->transform()->parent(), weapon->transform());
        }
        // Dismantling brings the element back under the weapon and switches it off, whether or not
        // it was on a bone. The follower hears this as a second update.
        element->Dismantle();
        EXPECT_EQ(element->transform()->parent(), weapon->transform());
        EXPECT_FALSE(element->gameObject()->activeSelf());
        EXPECT_EQ(follower->updates, 2);
    }
}

TEST_F(WeaponElementTest, TheElementGoesWithItsWeapon) {
    Character::Hero* dragon = Dragon();
    PaintWeapon* weapon = ReadyWeapon(dragon);
    // A Ref reads as null once its object is destroyed, whereas a plain pointer would dangle at
    // the last check.
    Engine::Ref<WeaponElement> element = Element(weapon, SingleBodyOrgan::RightArm, {Placement("", 0.0f)});
    // On the bone the element is no longer the weapon's child, so destroying the weapon does not
    // take it along through the hierarchy. The weapon's end has to reach it another way.
    ASSERT_NE(element->transform()->parent(), weapon->transform()) << "on the bone, out of the weapon";
    Engine::Object::Destroy(weapon->gameObject());
    // Two frames, so that an element destroyed in response to the weapon's own destruction still
    // has a frame in which to go.
    Step();
    Step();
    EXPECT_EQ(element.Get(), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
