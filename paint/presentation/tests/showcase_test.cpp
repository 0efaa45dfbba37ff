// Showcase weapons in a menu: which model a re-selection keeps, how a bound model sets its parts up and
// follows its ragdoll's visibility, where it hangs on the ragdoll's bones, and where its models come from.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "hero/RagdollMaker.h"
#include "models/AddressablesSettings.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "online/containers/Title.h"
#include "paint/presentation/PresentationRegistration.h"
#include "paint/presentation/ShowcaseRagdollVisualizer.h"
#include "paint/presentation/ShowcaseWeapon.h"
#include "paint/presentation/ShowcaseWeaponCreator.h"
#include "paint/presentation/ShowcaseWeaponFollowBoneTransform.h"
#include "paint/presentation/ShowcaseWeaponIgnoreColliders.h"
#include "paint/presentation/ShowcaseWeaponRendererVisibility.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Presentation {
namespace {

using Engine::Vector3;

/// The menu's ragdoll as the menu fills it in: a maker with its bones and physics roots and a hand bone.
class TestRagdoll : public Menu::ShowcaseRagdollVisualizer {
    ENGINE_TYPE("Tests.ShowcaseRagdoll")
public:
    Character::RagdollMaker* Maker() const override { return maker.Get(); }
    std::string HeroId() const override { return heroId; }

    Engine::Ref<Character::RagdollMaker> maker;
    // Matches the panda preset in the anchoring test and is the id its error message must quote.
    std::string heroId = "h_panda";
};

/// A part that notes its calls.
class RecordingPart : public ShowcaseWeaponComponent {
    ENGINE_TYPE("Tests.RecordingShowcasePart")
public:
    // Both overrides write into one journal shared by several parts, so a test can check the order
    // between parts as well as the number of calls.
    void Init() override { journal->push_back(name + " init"); }
    void SetVisibility(bool value) override { journal->push_back(name + (value ? " shown" : " hidden")); }

    std::string name;
    // Borrowed from the test body and dereferenced without a check, so it must be set before the
    // model's Init and no visibility change may reach the part after that body returns.
    std::vector<std::string>* journal = nullptr;
};

class ShowcaseTest : public ::testing::Test {
protected:
    // Builds one root with two branches, bones for anchoring and physics for colliders, and
    // initialises the maker only once both are complete.
    void SetUp() override {
        Engine::RegisterEngineTypes();
        RegisterPaintPresentationTypes();
        Engine::Resources::SetRoot("assets/Resources");
        Engine::GameObject* root = Engine::GameObject::Create("ragdoll");
        ragdoll = root->AddComponent<TestRagdoll>();
        ragdoll->maker = root->AddComponent<Character::RagdollMaker>();
        Engine::GameObject* bones = Engine::GameObject::Create("bones", root->transform());
        hand = Engine::GameObject::Create("Right_Hand_Bone", bones->transform())->transform();
        // The bone stands off the origin and is turned a quarter, so an anchor that ignored its
        // position or rotation would land elsewhere. A local offset of 0.3 along z, for instance,
        // ends at world (0.7, 1.1, 0.2).
        hand->SetPosition({0.4f, 1.1f, 0.2f});
        hand->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        Engine::GameObject* physics = Engine::GameObject::Create("physics", root->transform());
        // The collider test reads these by index: 0 and 1 are the hands, 2 is the breast.
        for (const char* name : {"right_hand", "left_hand", "breast"}) {
            Engine::GameObject* part = Engine::GameObject::Create(name, physics->transform());
            ragdollColliders.push_back(part->AddComponent<Engine::BoxCollider>());
        }
        ragdoll->maker->Init();
        ragdoll->IsVisible.UpdateValue(true);
    }
    void TearDown() override {
        // The settings and the catalog are shared beyond one fixture. Without this, the prefix set
        // by the key test would still be there for a later test that expects a key without one.
        Networking::Title::Settings::Addressables().Destroy();
        Lumio::Shared::Models::SharedCatalog::Reset();
    }

    // Makes a model that is not initialised yet, so a test can add parts first and then call Init.
    // An absent text and an empty one are passed on as different values.
    ShowcaseWeapon* Model(const std::optional<std::string>& id, const std::optional<std::string>& skinId) {
        auto* model =
            Engine::GameObject::Create("model", ragdoll->transform())->AddComponent<ShowcaseWeapon>();
        model->id = id;
        model->skinId = skinId;
        return model;
    }
    // Links both ways by hand: the part learns its weapon and the weapon lists the part. The order
    // of these calls is the order in which the model runs its parts.
    template <class T>
    T* Part(ShowcaseWeapon* model) {
        T* part = model->gameObject()->AddComponent<T>();
        part->weapon = model;
        model->components.emplace_back(part);
        return part;
    }
    // Compares each axis with a tolerance because positions that went through a rotation are not
    // exact in floating point.
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    TestRagdoll* ragdoll = nullptr;
    Engine::Transform* hand = nullptr;
    std::vector<Engine::BoxCollider*> ragdollColliders;
};

// An empty text counts as present. A model with no skin therefore differs from a request for the
// skin "", although neither names a skin.
TEST_F(ShowcaseTest, AReSelectionIsTheSameModelExactlyWhenBothTextsMatchAbsentOnlyMatchingAbsent) {
    using Text = std::optional<std::string>;
    struct Case {
        const char* name;
        // The first pair belongs to the model already shown, the asked pair to the new selection.
        Text id, skinId, askedId, askedSkinId;
        bool equal;
    };
    for (const Case& c : {
             Case{"default, asked with no skin", "pw_roller", std::nullopt, "pw_roller", std::nullopt, true},
             Case{"default, asked with an empty skin", "pw_roller", std::nullopt, "pw_roller", "", false},
             Case{"empty skin, asked with an empty skin", "pw_roller", "", "pw_roller", "", true},
             Case{"empty skin, asked with no skin", "pw_roller", "", "pw_roller", std::nullopt, false},
             Case{"the same skin", "pw_roller", "spw_roller_gold", "pw_roller", "spw_roller_gold", true},
             Case{"another skin", "pw_roller", "spw_roller_gold", "pw_roller", "spw_roller_candy", false},
             Case{"another weapon", "pw_roller", std::nullopt, "pw_assault", std::nullopt, false},
             Case{"no weapon id", std::nullopt, std::nullopt, "", std::nullopt, false},
         }) {
        SCOPED_TRACE(c.name);
        // Init is not called here, so the comparison has to work from the two id fields alone.
        EXPECT_EQ(Model(c.id, c.skinId)->IsEqual(c.askedId, c.askedSkinId), c.equal);
    }
}

TEST_F(ShowcaseTest, InitSetsThePartsUpInOrderThenTheyFollowTheRagdollsVisibility) {
    std::vector<std::string> journal;
    ShowcaseWeapon* model = Model("pw_assault", "");
    for (const char* name : {"a", "b"}) {
        auto* part = Part<RecordingPart>(model);
        part->name = name;
        part->journal = &journal;
    }
    auto* mesh = Engine::GameObject::Create("mesh", model->transform())->AddComponent<Engine::MeshRenderer>();
    Part<ShowcaseWeaponRendererVisibility>(model)->renderers = {mesh};
    // Hidden before Init, unlike the fixture's default, so the first value the parts receive must
    // be the ragdoll's current one and not an assumed true.
    ragdoll->IsVisible.UpdateValue(false);
    EXPECT_FALSE(model->IsReady());

    model->Init(*ragdoll);
    EXPECT_TRUE(model->IsReady());
    EXPECT_EQ(model->Ragdoll(), ragdoll);
    // Every part is initialised before any part hears about visibility. If adding the listener
    // also replayed the value, the journal would hold six lines instead of four.
    EXPECT_EQ(journal, (std::vector<std::string>{"a init", "b init", "a hidden", "b hidden"}))
        << "one visibility call with the current value, none from adding the listener";
    EXPECT_FALSE(mesh->enabled()) << "a hidden ragdoll hides the listed renderers";

    // Emptied so that the last check counts only the two changes below, each reaching both parts
    // once and in list order.
    journal.clear();
    ragdoll->IsVisible.UpdateValue(true);
    EXPECT_TRUE(mesh->enabled());
    ragdoll->IsVisible.UpdateValue(false);
    EXPECT_FALSE(mesh->enabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"a shown", "b shown", "a hidden", "b hidden"}));
}

TEST_F(ShowcaseTest, AFollowingPartTakesTheHerosPresetElseTheGenericOneElseTheFirstWithAnError) {
    using Character::AnchoringPreset;
    // Each preset shifts along a different axis, so the final position alone tells which one was
    // chosen.
    const AnchoringPreset panda{"h_panda", {0.0f, 0.1f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
    const AnchoringPreset generic{"", {0.0f, 0.0f, 0.3f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
    const AnchoringPreset wolf{"h_wolf", {0.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
    struct Case {
        const char* name;
        std::vector<AnchoringPreset> presets;
        Vector3 local;
        bool error;
    };
    // The panda preset comes last in the first case, so it must win by hero id and not by its
    // place in the list. In the last case no id matches and none is empty, so the first entry is
    // used and an error is logged.
    for (const Case& c :
         {Case{"own before generic", {generic, wolf, panda}, panda.localPosition, false},
          Case{"generic", {wolf, generic}, generic.localPosition, false},
          Case{"neither", {wolf, {"h_shark", {}, {}, {1, 1, 1}}}, wolf.localPosition, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the error of one from being counted in another.
        Engine::Testing::LogCapture log;
        ShowcaseWeapon* model = Model("pw_assault", "");
        auto* follow = Part<ShowcaseWeaponFollowBoneTransform>(model);
        // A physics part bears exactly this name, yet the expected match is the bone
        // Right_Hand_Bone, so the search has to run over the bones.
        follow->bone = "right_hand";
        follow->followPosition = true;
        follow->presets = c.presets;
        model->Init(*ragdoll);
        EXPECT_EQ(follow->boneTrans.Get(), hand) << "found by fragment, ignoring case";
        // The model is already in place when Init returns; no frame has been stepped.
        ExpectNear(model->transform()->position(), hand->TransformPoint(c.local));
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  c.error ? std::vector<std::string>{"The Weapon Anchoring Preset is not found for h_panda"}
                          : std::vector<std::string>{});
    }
}

TEST_F(ShowcaseTest, AFollowingPartKeepsOnItsBoneEachFrameInTheAxesItFollows) {
    ShowcaseWeapon* model = Model("pw_assault", "");
    auto* follow = Part<ShowcaseWeaponFollowBoneTransform>(model);
    follow->bone = "hand";
    follow->followPosition = true;
    follow->followRotation = true;
    follow->followScale = true;
    // The empty hero id makes this the generic preset, which h_panda falls back to.
    follow->presets = {{"", {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 90.0f}, {2.0f, 1.0f, 0.5f}}};
    model->Init(*ragdoll);

    // Moved and stretched after Init, so only the update made during a frame can bring the model
    // to the new pose.
    hand->SetPosition({1.0f, 1.0f, 1.0f});
    hand->SetLocalScale({1.0f, 3.0f, 1.0f});
    Engine::Application::Step(1.0f / 60.0f);
    // The offset of 0.5 lies along the bone's z axis, which points to world +x, giving 1 + 0.5.
    // The bone's stretch in y has no effect because the offset has no y part.
    ExpectNear(model->transform()->position(), {1.5f, 1.0f, 1.0f}); // the bone faces +x
    // The order matters: the preset's turn is applied within the bone's own frame, so the bone's
    // rotation stands on the left.
    const Engine::Quaternion expected = hand->rotation() * Engine::Quaternion::Euler(0.0f, 0.0f, 90.0f);
    // Measured as an angle because a quaternion and its negative describe the same rotation.
    EXPECT_NEAR(Engine::Quaternion::Angle(model->transform()->rotation(), expected), 0.0f, 0.05f);
    // Scales multiply axis by axis: 2 x 1, 1 x 3 and 0.5 x 1.
    ExpectNear(model->transform()->localScale(), {2.0f, 3.0f, 0.5f});
}

TEST_F(ShowcaseTest, TheModelsCollidersIgnoreOnlyTheRagdollCollidersItNames) {
    ShowcaseWeapon* model = Model("pw_assault", "");
    auto* body = Engine::GameObject::Create("body", model->transform())->AddComponent<Engine::BoxCollider>();
    auto* ignore = Part<ShowcaseWeaponIgnoreColliders>(model);
    ignore->colliders = {body};
    // A fragment compared without regard to case: it matches right_hand and left_hand but not
    // breast.
    ignore->collidersToIgnore = {"HAND"};
    model->Init(*ragdoll);
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(body, ragdollColliders[0]));
    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(body, ragdollColliders[1]));
    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(body, ragdollColliders[2]));
}

TEST_F(ShowcaseTest, AMissingOrUnsafeDefaultIsLoggedAndGivesNoModel) {
    for (const char* id : {"pw_nothing", "../Weapons/pw_roller", ""}) {
        SCOPED_TRACE(id);
        Engine::Testing::LogCapture log;
        // An unknown id, a path that climbs out of the folder and an empty id all end alike: the
        // caller gets null, and the failure is logged once as an exception instead of being
        // thrown.
        EXPECT_EQ(ShowcaseWeaponCreator::InstantiateDefault(ragdoll->transform(), id), nullptr);
        EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
    }
}

TEST_F(ShowcaseTest, ASkinsKeyIsThePrefixTheIdAndPrefabAndOnlyCatalogSkinsAreAskedFor) {
    // No settings have been published yet, so the key has no prefix.
    EXPECT_EQ(ShowcaseWeaponCreator::GetAddressableKey("spw_roller_gold"), "spw_roller_gold.prefab");
    Lumio::Shared::Models::AddressablesSettings settings;
    settings.paintWeaponShowcaseSkinAddressPrefix = "PaintWeaponShowcaseSkins/";
    Networking::Title::Settings::Addressables().UpdateValue(settings);
    EXPECT_EQ(ShowcaseWeaponCreator::GetAddressableKey("spw_roller_gold"),
              "PaintWeaponShowcaseSkins/spw_roller_gold.prefab");

    // An empty id yields an invalid handle. The log capture starts only afterwards, so this check
    // says nothing about logging.
    EXPECT_FALSE(ShowcaseWeaponCreator::InstantiateAsync(ragdoll->transform(), "").IsValid());
    Engine::Testing::LogCapture log;
    // This test puts no skins in the catalog, so even a well-formed id is refused with an invalid
    // handle and one error.
    EXPECT_FALSE(ShowcaseWeaponCreator::InstantiateAsync(ragdoll->transform(), "spw_roller_gold").IsValid())
        << "the catalog does not list it";
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{
                  "Refusing paint weapon skin id that the catalog does not list: spw_roller_gold"});
}

} // namespace
} // namespace Vorn::Gameplay::Presentation
