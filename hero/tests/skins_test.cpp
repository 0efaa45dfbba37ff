// Skins on a target built in code: the replacement rule, placements per hero kind, gathering anchors and
// taking skins off again.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "hero/Skin.h"
#include "hero/SkinElement.h"
#include "hero/SkinTarget.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Character {
namespace {

// Builds a hero object with two nested bones, then dresses it in skins assembled by hand. MakeSkin
// only wires a skin and its elements together; nothing touches the target until Skin::SetUp is
// called with it. From then on the target lists the skin's id, and the elements hang from bones
// instead of from the skin. Removal has two stages: the id leaves the target's list during the
// call, while the object itself is gone only after Frame has stepped the engine.
class SkinsTest : public ::testing::Test {
protected:
    // The bones must exist before target->SetUp(), because that call walks the hierarchy for
    // anchors and takes the id h_panda from the root object's name. The breast bone is a child of
    // the head bone, so finding it takes a search deeper than the root's direct children.
    void SetUp() override {
        Engine::GameObject* root = Engine::GameObject::Create("h_panda");
        Engine::Transform* head = Engine::GameObject::Create("head_bone", root->transform())->transform();
        Engine::GameObject::Create("breast_bone", head);
        target = root->AddComponent<SkinTarget>();
        target->SetUp();
    }
    // OnSetUp is static and outlives the fixture. A listener that captured a test's local vector
    // by reference would dangle in the next test if it stayed subscribed.
    void TearDown() override { Skin::OnSetUp.Clear(); }

    // One element to build. The defaults name a bone that the fixture's target has and give one
    // default-constructed preset, so a test spells out only what it checks.
    struct Piece {
        SkinArea areas = SkinArea::Head;
        std::string bone = "head_bone";
        std::vector<AnchoringPreset> presets = {AnchoringPreset{}};
    };

    // Links each element both ways, element->skin and skin->elements, since no prefab does it
    // here. The mesh child gives the element the renderer that the visibility test reads. The
    // returned pointer owns nothing: the object belongs to the engine and can be destroyed by a
    // later SetUp on the same target.
    static Skin* MakeSkin(const std::string& id, bool destroyWhenOverriden,
                          const std::vector<Piece>& pieces) {
        Skin* skin = Engine::GameObject::Create(id)->AddComponent<Skin>();
        skin->id = id;
        skin->destroyWhenOverriden = destroyWhenOverriden;
        for (const Piece& piece : pieces) {
            Engine::GameObject* object = Engine::GameObject::Create("element", skin->transform());
            Engine::GameObject::Create("mesh", object->transform())->AddComponent<Engine::MeshRenderer>();
            auto* element = object->AddComponent<SkinElement>();
            element->skin = skin;
            element->coveredAreas = piece.areas;
            element->anchorBone = piece.bone;
            element->presets = piece.presets;
            skin->elements.emplace_back(element);
        }
        return skin;
    }
    // Shorthand for a skin with a single element on head_bone; areas only changes what it claims
    // to cover, not where it hangs.
    static Skin* MakeSkin(const std::string& id, bool destroyWhenOverriden, SkinArea areas) {
        return MakeSkin(id, destroyWhenOverriden, {Piece{areas}});
    }

    // Objects marked for destruction go during a step, so a Ref is worth checking only after this.
    static void Frame() { Engine::Application::Step(0.02f); }

    Engine::Testing::EngineScope engine;
    SkinTarget* target = nullptr;
};

// Each row applies two skins in turn to the same target. An equal id replaces whatever the areas
// and flags are; a shared area replaces if either skin has destroyWhenOverriden; in other cases
// both stay. In the first row Head and Eyes do not overlap and both flags are false, so the id
// alone removes the first hat.
TEST_F(SkinsTest, ASkinReplacesTheSameIdAndOverlappingAreasUnlessNeitherAllowsIt) {
    struct Side {
        const char* id;
        bool destroyWhenOverriden;
        SkinArea areas;
    };
    struct Case {
        const char* what;
        Side first;
        Side second;
        bool firstStays;
    };
    const Case cases[] = {
        {"same id, neither allows",
         {"s_hat", false, SkinArea::Head},
         {"s_hat", false, SkinArea::Eyes},
         false},
        {"shared area, the first allows",
         {"s_a", true, SkinArea::Eyes},
         {"s_b", false, SkinArea::Eyes},
         false},
        {"shared area, the second allows",
         {"s_a", false, SkinArea::Eyes},
         {"s_b", true, SkinArea::Eyes},
         false},
        {"shared area, neither allows", {"s_a", false, SkinArea::Eyes}, {"s_b", false, SkinArea::Eyes}, true},
        {"different areas",
         {"s_a", true, SkinArea::Head},
         {"s_b", true, SkinArea::Eyes | SkinArea::Mouth},
         true},
    };
    std::vector<Skin*> setUp;
    Skin::OnSetUp.Add([&setUp](Skin* skin) { setUp.push_back(skin); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The listener stays subscribed across rows, so the previous row's two skins have to be
        // dropped.
        setUp.clear();
        Skin* first = MakeSkin(c.first.id, c.first.destroyWhenOverriden, c.first.areas);
        Skin* second = MakeSkin(c.second.id, c.second.destroyWhenOverriden, c.second.areas);
        // Taken before SetUp because the first skin may be destroyed; afterwards the raw pointer
        // serves only as an address to compare.
        Engine::Ref<Skin> firstRef(first);
        first->SetUp(*target);
        second->SetUp(*target);
        // Ids are expected in the order they were applied. With equal ids the list holds s_hat
        // once, not twice.
        const std::vector<std::string> expected = c.firstStays
                                                      ? std::vector<std::string>{c.first.id, c.second.id}
                                                      : std::vector<std::string>{c.second.id};
        // Checked before any frame has run: a replaced skin leaves the list at once, even though
        // its object goes later.
        EXPECT_EQ(target->AppliedIds(), expected);
        EXPECT_EQ(setUp, (std::vector<Skin*>{first, second}));
        Frame();
        EXPECT_EQ(static_cast<bool>(firstRef), c.firstStays);
        EXPECT_EQ(second->Target(), target);
        // Empties the shared target, otherwise this row's skins would take part in the next row's
        // replacement.
        target->DestroyAll();
        Frame();
        EXPECT_TRUE(target->AppliedIds().empty());
    }
}

// The target is h_panda, and a preset with an empty hero id is the default. Row one skips the
// h_alien preset and lands on the default at (0, 0.25, 0.1). Row two lists the default first, yet
// the h_panda preset at (0, 0.5, 0) wins, so the choice does not depend on list order.
TEST_F(SkinsTest, AnElementTakesItsHeroKindsPlacementElseTheDefault) {
    AnchoringPreset alien{"h_alien", {0.0f, 1.0f, 0.0f}, {0.0f, 90.0f, 0.0f}, {2.0f, 2.0f, 2.0f}};
    AnchoringPreset panda{"h_panda", {0.0f, 0.5f, 0.0f}, {}, {1.0f, 1.0f, 1.0f}};
    AnchoringPreset fallback{"", {0.0f, 0.25f, 0.1f}, {}, {1.0f, 1.0f, 1.0f}};
    struct Case {
        const char* what;
        std::vector<AnchoringPreset> presets;
        Engine::Vector3 position;
    };
    const Case cases[] = {
        {"another kind's preset and a default", {alien, fallback}, fallback.localPosition},
        {"its own kind's preset after the default", {fallback, panda}, panda.localPosition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rows use the id s_hat, so the second hat replaces the first and no cleanup is
        // needed between them.
        Skin* skin = MakeSkin("s_hat", true, {Piece{SkinArea::Head, "head_bone", c.presets}});
        skin->SetUp(*target);
        Engine::Transform* element = skin->elements[0]->transform();
        EXPECT_EQ(element->parent(), target->Get("head_bone"));
        EXPECT_EQ(element->localPosition(), c.position);
    }
}

TEST_F(SkinsTest, AMissingPlacementIsLoggedAndAMissingAnchorLeavesTheElementAtTheRoot) {
    AnchoringPreset alien{"h_alien", {0.0f, 1.0f, 0.0f}, {}, {1.0f, 1.0f, 1.0f}};
    // The only preset is for h_alien and there is no default, so a h_panda target has nothing to
    // pick.
    Skin* unplaced = MakeSkin("s_mask", true, {Piece{SkinArea::Mouth, "head_bone", {alien}}});
    Engine::Testing::LogCapture log;
    unplaced->SetUp(*target);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"The skin preset is not found for s_mask : h_panda"});
    // Without a placement the element is never moved to a bone and stays under its own skin.
    EXPECT_EQ(unplaced->elements[0]->transform()->parent(), unplaced->transform());

    AnchoringPreset fallback{"", {0.0f, 0.3f, 0.0f}, {}, {1.0f, 1.0f, 1.0f}};
    // The fixture has no left_hand_bone. The placement is found this time, so the element still
    // leaves the skin and gets its local position, but with no parent.
    Skin* glove = MakeSkin("s_glove", true, {Piece{SkinArea::LeftHand, "left_hand_bone", {fallback}}});
    glove->SetUp(*target);
    Engine::Transform* element = glove->elements[0]->transform();
    EXPECT_EQ(element->parent(), nullptr);
    EXPECT_EQ(element->localPosition(), fallback.localPosition);
}

TEST_F(SkinsTest, SetUpGathersAnchorsIgnoringCaseAndTakesOnlyAHeroIdAsId) {
    Engine::GameObject::Create("Left_Hand_Bone.001", target->transform());
    Engine::GameObject::Create("tail", target->transform());
    // This is the second SetUp on the target, and the list is rebuilt: head_bone and breast_bone
    // appear once each.
    target->SetUp();
    std::vector<std::string> names;
    for (const auto& anchor : target->anchors) {
        names.push_back(anchor->gameObject()->name());
    }
    // The hand bone matches despite its capitals and its .001 suffix, while tail and the root
    // itself are left out. The nested breast bone comes before the root's second child.
    EXPECT_EQ(names, (std::vector<std::string>{"head_bone", "breast_bone", "Left_Hand_Bone.001"}));
    EXPECT_EQ(target->id, "h_panda");

    // An object name that is no hero id must not overwrite an id set beforehand.
    Engine::GameObject* display = Engine::GameObject::Create("showcase");
    auto* other = display->AddComponent<SkinTarget>();
    other->id = "h_wolf";
    other->SetUp();
    EXPECT_EQ(other->id, "h_wolf");
}

TEST_F(SkinsTest, DismantlingFreesTheSkinAndDestroyByAreaTakesOnlyTheCoveringOnes) {
    Skin* hat = MakeSkin("s_hat", true, SkinArea::Head);
    // The second piece keeps the default head_bone, so one skin spreads over two bones and two
    // areas. Neither area overlaps the hat's, so both skins stay on.
    Skin* cape = MakeSkin("s_cape", true, {Piece{SkinArea::Back, "breast_bone"}, Piece{SkinArea::Pelvis}});
    hat->SetUp(*target);
    cape->SetUp(*target);
    EXPECT_EQ(cape->CoveredAreas(), SkinArea::Back | SkinArea::Pelvis);

    // Dismantling undoes SetUp without destroying: the element returns from the bone to its skin,
    // and the hat can be put on again below.
    hat->Dismantle();
    EXPECT_EQ(hat->Target(), nullptr);
    EXPECT_EQ(hat->transform()->parent(), nullptr);
    EXPECT_EQ(hat->elements[0]->transform()->parent(), hat->transform());
    EXPECT_EQ(target->AppliedIds(), std::vector<std::string>{"s_cape"});

    hat->SetUp(*target);
    Engine::Ref<Skin> capeRef(cape);
    // One shared area is enough. The cape goes as a whole because of Pelvis, though Back is not in
    // the mask; the hat covers only Head and stays.
    target->Destroy(SkinArea::Pelvis | SkinArea::LeftHand);
    Frame();
    EXPECT_FALSE(capeRef);
    EXPECT_EQ(target->AppliedIds(), std::vector<std::string>{"s_hat"});
}

TEST_F(SkinsTest, VisibilityFollowsTheAreaMaskAndANullElementIsReported) {
    Skin* hat = MakeSkin("s_hat", true, SkinArea::Head);
    Skin* glasses = MakeSkin("s_glasses", true, SkinArea::Eyes);
    hat->SetUp(*target);
    glasses->SetUp(*target);
    target->SetVisibility(SkinArea::Eyes, false);
    EXPECT_TRUE(hat->elements[0]->Renderer()->enabled());
    EXPECT_FALSE(glasses->elements[0]->Renderer()->enabled());

    // CoveredAreas must step over the null entry, log it with the skin's id and still combine the
    // areas of the remaining elements.
    glasses->elements.emplace_back(nullptr);
    Engine::Testing::LogCapture log;
    EXPECT_EQ(glasses->CoveredAreas(), SkinArea::Eyes);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{"Element is null s_glasses"});
}

} // namespace
} // namespace Vorn::Character
