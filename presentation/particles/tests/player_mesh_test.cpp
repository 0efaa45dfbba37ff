// A hero's mesh on the phone: its body and clothing slots found by shader name, the damage flash of its
// emission (red on the local hero, whose silhouette flashes with it), the silhouette shader while scenery
// hides the local hero from the camera (with the pieces hung on it following) unless a Super forces a
// shader, the burn tint held while fire keeps hitting, and none of it on a headless server.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/DamageInfo.h"
#include "match/ModeEventsBase.h"
#include "netplay/NetworkPlayerEventTrigger.h"
#include "presentation/particles/LocalPlayerMeshProperties.h"
#include "presentation/particles/PlayerSkinnedMesh.h"
#include "presentation/particles/PlayerSkinnedMeshColorAnimator.h"
#include "presentation/particles/tests/PresentedHeroes.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Other {
namespace {

using Engine::Color;

// The slots are told apart by the word "clothing" in the shader's name, so the two body names must
// not contain it and the clothing names must.
constexpr const char* Body = "Vorn/HeroBody";
constexpr const char* BodySilhouette = "Vorn/HeroBodySilhouette";
constexpr const char* Clothing = "Vorn/HeroClothing";
constexpr const char* ClothingSilhouette = "Vorn/HeroClothingSilhouette";

// Makes a new material at each call, so two dressed heroes never share one and a tint on the first
// cannot show on the second.
std::shared_ptr<Engine::Material> MaterialOf(const std::string& shader, const Color& colour) {
    auto material = Engine::Material::Create(shader + " material", Engine::Shader::Find(shader));
    material->SetColor(colour);
    return material;
}

bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// Dresses a presented hero with a body object that carries the mesh and burn components. The tests
// then raise match events or move scenery, step the world and read the result from the materials.
class PlayerMeshTest : public Testing::PresentedHeroesWorld {
protected:
    // The headless test sets a command line. Clearing it here happens even when an ASSERT ends
    // that test early; otherwise the tests after it would run headless too.
    void TearDown() override {
        Engine::Application::SetCommandLine({});
        PresentedHeroesWorld::TearDown();
    }

    // Plain pointers into the body object, which owns both components; they are good for as long
    // as that object lives.
    struct Dressed {
        PlayerSkinnedMesh* mesh;
        PlayerSkinnedMeshColorAnimator* burn;
    };
    /// The hero's body renderer with a body and a clothing slot, under the hero's event relay.
    static Dressed Dress(const Presented& presented,
                         std::vector<std::shared_ptr<Engine::Material>> materials = {}) {
        Engine::GameObject* root = presented.hero->gameObject();
        // The relay goes on the hero's root before the body is made, so the mesh components find
        // it above them when they wake.
        root->AddComponent<Networking::NetworkPlayerEventTrigger>();
        Engine::GameObject* object = Engine::GameObject::Create("body", root->transform());
        // Kept inactive while it is put together, so that the components wake with the materials,
        // the shader names and the burn colour already in place.
        object->SetActive(false);
        auto* renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
        // An empty list stands for the usual pair. The body colour is neither white nor the burnt
        // colour, so a tint and its return can both be told from it.
        if (materials.empty()) {
            materials = {MaterialOf(Body, {0.9f, 0.8f, 0.7f, 1.0f}), MaterialOf(Clothing, {1, 1, 1, 1})};
        }
        renderer->SetSharedMaterials(materials);
        auto* mesh = object->AddComponent<PlayerSkinnedMesh>();
        mesh->characterDefault = Body;
        mesh->characterSilhouette = BodySilhouette;
        mesh->clothingDefault = Clothing;
        mesh->clothingSilhouette = ClothingSilhouette;
        auto* burn = object->AddComponent<PlayerSkinnedMeshColorAnimator>();
        burn->burnedColor = {1.0f, 0.3f, 0.0f, 1.0f};
        object->SetActive(true);
        return {mesh, burn};
    }
    // Reads the material, which is what gets drawn, and not a value the component keeps for
    // itself.
    static Color Emission(PlayerSkinnedMesh* mesh) { return mesh->BodyMaterial()->GetColor("_Emission"); }
    static Color Silhouette(PlayerSkinnedMesh* mesh) {
        return mesh->BodyMaterial()->GetColor("_SilhouetteColor");
    }
    // Frames of a known length, for the flash: at 1/60 s a fifth of a second is 12 frames, enough
    // to sample its rise and fall.
    static void StepAt60(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Application::Step(1.0f / 60.0f);
        }
    }
};

// An empty shader name stands for a slot without a material, and an index of -1 for a kind that no
// slot has.
struct SlotCase {
    const char* name;
    std::vector<std::string> shaders;
    int body;
    int clothing;
};

class MaterialSlotTest : public PlayerMeshTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(MaterialSlotTest, TheClothingSlotIsTheOneWhoseShaderNamesClothingTheLastOfEachKindWins) {
    const SlotCase& c = GetParam();
    std::vector<std::shared_ptr<Engine::Material>> materials;
    for (std::size_t i = 0; i < c.shaders.size(); ++i) {
        // The red channel encodes the slot: slot 0 gets 0.1, slot 1 gets 0.2, slot 2 gets 0.3. The
        // default body colour read back below thus tells which slot it was taken from.
        materials.push_back(c.shaders[i].empty()
                                ? nullptr
                                : MaterialOf(c.shaders[i], {0.1f * static_cast<float>(i + 1), 0, 0, 1}));
    }
    const Dressed dressed = Dress(HeroOn(1, 1, {}), materials);
    EXPECT_EQ(dressed.mesh->BodyMaterialIndex(), c.body);
    EXPECT_EQ(dressed.mesh->ClothingMaterialIndex(), c.clothing);
    EXPECT_EQ(dressed.mesh->HasClothing(), c.clothing >= 0);
    if (c.body >= 0) {
        // For TwoBodiesTheLastWins the body is slot 1, so the red expected is 0.2; a colour kept
        // from slot 0 would be 0.1.
        EXPECT_FLOAT_EQ(dressed.mesh->DefaultBodyColor().r, 0.1f * static_cast<float>(c.body + 1));
    }
}

// "CLOTHING" shows that case does not matter. "Vorn/HeroEyes" does not name clothing, so it counts
// as a body and takes the place of slot 0. An empty slot is passed over but keeps its index, so
// the clothing after it is 2.
INSTANTIATE_TEST_SUITE_P(
    Slots, MaterialSlotTest,
    ::testing::Values(SlotCase{"BodyThenCapitalClothing", {"Vorn/HeroBody", "Vorn/Hero CLOTHING"}, 0, 1},
                      SlotCase{"ClothingFirst", {"Vorn/HeroClothing", "Vorn/HeroBody"}, 1, 0},
                      SlotCase{"TwoBodiesTheLastWins", {"Vorn/HeroBody", "Vorn/HeroEyes"}, 1, -1},
                      SlotCase{"AnEmptySlotIsSkipped", {"Vorn/HeroBody", "", "Vorn/HeroClothing"}, 0, 2}),
    [](const ::testing::TestParamInfo<SlotCase>& row) { return std::string(row.param.name); });

// The peak is the emission colour expected at the height of the flash, which depends on whether
// the hero is the local one.
struct FlashCase {
    const char* name;
    bool local;
    Color peak;
};

class DamageFlashTest : public PlayerMeshTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(DamageFlashTest, AHealthLossFlashesTheEmissionToItsPeakAndBackWithinAFifthOfASecond) {
    const FlashCase& c = GetParam();
    const Presented presented = HeroOn(1, 1, {});
    // Made local before the body is added, so the mesh starts out on the local hero.
    if (c.local) {
        MakeLocal(presented.record);
    }
    const Dressed dressed = Dress(presented);
    StepAt60(1);
    EXPECT_TRUE(Near(dressed.mesh->DamageEmissionColor(), c.peak));
    // The last argument is the signed change and the one before it the health after it: a gain of
    // 10 to 90 here, then a loss of 10 to 80 below.
    ModeEventsBase::RaiseOnHealthChange(presented.hero->Character(), 90, 10);
    StepAt60(1);
    EXPECT_TRUE(Near(dressed.mesh->GetEmissionColor(), {0, 0, 0, 1})) << "a gain does not flash";

    ModeEventsBase::RaiseOnHealthChange(presented.hero->Character(), 80, -10);
    // The peak is over long before the loop ends, so it is looked for after every frame and
    // remembered; the state after the loop can only show the return.
    bool peaked = false;
    bool silhouettePeaked = false;
    const float began = Engine::Time::time();
    // 0.21 s plus one frame is about 0.227 s, which takes 14 frames at 1/60 s. The extra frame
    // lets the flash write its last value.
    while (Engine::Time::time() - began < 0.21f + 1.0f / 60.0f) {
        StepAt60(1);
        // Near leaves hardly any slack, so some frame has to land on the peak itself; a flash that
        // turns back just short of it fails.
        peaked = peaked || Near(Emission(dressed.mesh), c.peak);
        silhouettePeaked = silhouettePeaked || Near(Silhouette(dressed.mesh), {1, 1, 1, 1});
    }
    EXPECT_TRUE(peaked);
    EXPECT_TRUE(Near(Emission(dressed.mesh), {0, 0, 0, 1}));
    EXPECT_EQ(silhouettePeaked, c.local) << "only the local hero's silhouette flashes";
    // Holds for both heroes: the remote silhouette never left this colour, the local one must be
    // back at it.
    EXPECT_TRUE(Near(Silhouette(dressed.mesh), PlayerSkinnedMesh::SilhouetteColor));
}

// The local peak goes far beyond 1 in all three colour channels, with red the strongest, while the
// remote one is plain white.
INSTANTIATE_TEST_SUITE_P(Heroes, DamageFlashTest,
                         ::testing::Values(FlashCase{"Remote", false, {1, 1, 1, 1}},
                                           FlashCase{"Local", true, {255, 40, 40, 1}}),
                         [](const ::testing::TestParamInfo<FlashCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(PlayerMeshTest, AWallBetweenTheLocalHeroAndTheCameraBringsTheSilhouetteAndPiecesFollow) {
    Engine::GameObject* camera = Engine::GameObject::Create("camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Engine::Camera>();
    // The hero stands at the origin, so the camera looks along z from 6 units away at a height of
    // 1.3, with nothing between them yet.
    camera->transform()->SetPosition({0.0f, 1.3f, -6.0f});
    const Presented presented = HeroOn(1, 1, {});
    MakeLocal(presented.record);
    const Dressed dressed = Dress(presented);
    // Hangs on the head bone with a renderer of its own, outside the body's materials, so it can
    // change shader only by following the mesh.
    Engine::GameObject* crown =
        Engine::GameObject::Create("crown", presented.Bone(Character::HeroRenderBones::Head));
    crown->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({MaterialOf("Vorn/Crown", {1, 1, 1, 1})});
    auto* piece = crown->AddComponent<LocalPlayerMeshProperties>();
    piece->defaultShader = "Vorn/Crown";
    piece->silhouetteShader = "Vorn/CrownSilhouette";
    // The shader names are set after AddComponent, so the check is called by hand once they are
    // there.
    piece->Check();
    std::vector<bool> told;
    dressed.mesh->OnUseSilhouetteShaderChanged.Add(
        Engine::Action<bool>([&](bool on) { told.push_back(on); }));
    // With a clear view the default shader must be on; without this check a mesh stuck on the
    // silhouette would pass the next part.
    Step();
    EXPECT_EQ(dressed.mesh->BodyMaterial()->shader()->name(), Body);

    Engine::GameObject* wall = Engine::GameObject::Create("wall");
    // The layer marks the wall as scenery. Its box reaches from -2 to 2 in x, -0.7 to 3.3 in y and
    // -3.1 to -2.9 in z, so it cuts the line from the camera to the hero.
    wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
    wall->transform()->SetPosition({0.0f, 1.3f, -3.0f});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.2f});
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    EXPECT_TRUE(dressed.mesh->UseSilhouetteShader());
    EXPECT_EQ(dressed.mesh->BodyMaterial()->shader()->name(), BodySilhouette);
    EXPECT_EQ(dressed.mesh->ClothingMaterial()->shader()->name(), ClothingSilhouette);
    // Five steps behind the wall give a single event: listeners are told of a change, not of the
    // state at every check.
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(crown->GetComponent<Engine::MeshRenderer>()->materials()[0]->shader()->name(),
              "Vorn/CrownSilhouette");

    // A Super's shader holds the body while the wall goes.
    dressed.mesh->OverrideBodyShader(Engine::Shader::Find("Vorn/Invisible"));
    // Destroyed at once, so the wall's collider is already gone when the next step checks the
    // view.
    Engine::Object::DestroyImmediate(wall);
    for (int i = 0; i < 5; ++i) {
        Step();
    }
    // The forced shader does not stop the tracking: the flag drops and listeners hear of it, and
    // the clothing and the crown go back to their defaults. Only the body's shader stays as
    // forced.
    EXPECT_FALSE(dressed.mesh->UseSilhouetteShader());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(dressed.mesh->BodyMaterial()->shader()->name(), "Vorn/Invisible");
    EXPECT_EQ(dressed.mesh->ClothingMaterial()->shader()->name(), Clothing);
    EXPECT_EQ(crown->GetComponent<Engine::MeshRenderer>()->materials()[0]->shader()->name(), "Vorn/Crown");
    // A null shader lifts the override, and the body returns to what the flag asks for at once,
    // without a step.
    dressed.mesh->OverrideBodyShader(nullptr);
    EXPECT_EQ(dressed.mesh->BodyMaterial()->shader()->name(), Body);
}

TEST_F(PlayerMeshTest, TheRimOutlineSurvivesAShaderChange) {
    const Presented presented = HeroOn(1, 1, {});
    const Dressed dressed = Dress(presented);
    Step();
    EXPECT_FALSE(dressed.mesh->UseRim());
    // The vertical range of the rim is on the material even while the rim is off.
    EXPECT_FLOAT_EQ(dressed.mesh->BodyMaterial()->GetFloat("_RimMinVert"), 0.4f);
    EXPECT_FLOAT_EQ(dressed.mesh->BodyMaterial()->GetFloat("_RimMaxVert"), 0.8f);
    dressed.mesh->SetUseRim(true);
    dressed.mesh->SetRimColor({0.0f, 1.0f, 0.0f, 1.0f});
    // Read from the clothing, which shows that the colour reaches both slots and not just the
    // body.
    EXPECT_TRUE(Near(dressed.mesh->ClothingMaterial()->GetColor("_RimColor"), {0, 1, 0, 1}));
    // Switched directly, with no camera or wall, and read back without a step, so no check of the
    // view can undo it in between.
    dressed.mesh->SetUseSilhouetteShader(true);
    EXPECT_EQ(dressed.mesh->BodyMaterial()->shader()->name(), BodySilhouette);
    // Rim values live on the material, so a change of shader that did not carry them over would
    // lose both the switch and the colour.
    EXPECT_TRUE(dressed.mesh->UseRim());
    EXPECT_TRUE(Near(dressed.mesh->RimColor(), {0, 1, 0, 1}));
}

TEST_F(PlayerMeshTest, TwoFireHitsASecondApartHoldTheBurnUntilItsSustainAfterTheSecond) {
    const Presented presented = HeroOn(1, 1, {});
    // The attacker in each hit; in the first one it is the victim as well.
    const Presented enemy = HeroOn(2, 2, {0.0f, 0.0f, 2.0f});
    const Dressed dressed = Dress(presented);
    const Color own = dressed.mesh->DefaultBodyColor();
    const Color burnt = dressed.burn->burnedColor;
    Step();
    const auto fire = static_cast<std::uint8_t>(Character::DamageType::Fire);
    // Asks for the material anew at each call, so every check sees the colour of that moment.
    const auto body = [&] { return dressed.mesh->BodyMaterial()->color(); };
    // The first record is the attacker and the second the victim. This hit is fire but on the
    // enemy, the next is on the hero but a punch, so each fails one of the two conditions for a
    // tint.
    ModeEventsBase::RaiseOnPlayerTookDamage(enemy.record, enemy.record, 5, fire, 0);
    ModeEventsBase::RaiseOnPlayerTookDamage(enemy.record, presented.record, 5,
                                            static_cast<std::uint8_t>(Character::DamageType::LeftPunch), 0);
    Step();
    EXPECT_TRUE(Near(body(), own)) << "neither another's burn nor a punch tints";

    const float first = Engine::Time::time();
    ModeEventsBase::RaiseOnPlayerTookDamage(enemy.record, presented.record, 5, fire, 0);
    StepFor(0.65f);
    EXPECT_TRUE(Near(body(), burnt)) << "risen after 0.6 s";
    // Steps just the time left to one second after the first hit, so an overshoot of the earlier
    // steps does not add up.
    StepFor(1.0f - (Engine::Time::time() - first));
    const float second = Engine::Time::time();
    ModeEventsBase::RaiseOnPlayerTookDamage(enemy.record, presented.record, 5, fire, 0);
    // Now 3 s after the first hit. Its own hold would have ended at 2.1 s, so a full tint here can
    // only come from the second hit.
    StepFor(2.0f);
    EXPECT_TRUE(Near(body(), burnt)) << "held until 2.1 s after the second hit";
    // Goes to 2.4 s after the second hit, 0.3 s into the fade, where the colour must lie between
    // the burnt one and the hero's own.
    StepFor(2.1f - (Engine::Time::time() - second) + 0.3f);
    EXPECT_FALSE(Near(body(), burnt)) << "fading back";
    EXPECT_FALSE(Near(body(), own));
    // At 2.8 s, 0.7 s after the hold ended, the fade must be complete and the animator at rest.
    StepFor(0.4f);
    EXPECT_TRUE(Near(body(), own));
    EXPECT_FALSE(dressed.burn->IsAnimating());
}

TEST_F(PlayerMeshTest, AHeadlessServerHasNoMeshEffectsAndSaysNothing) {
    // Set before the hero and the components are made, so they find it when they wake.
    Engine::Application::SetCommandLine({"-batchmode"});
    Engine::Testing::LogCapture log;
    const Presented presented = HeroOn(1, 1, {});
    // Built by hand and not with Dress, which writes to the components it adds and hands out
    // pointers to them; here they remove themselves.
    Engine::GameObject* object = Engine::GameObject::Create("body", presented.hero->transform());
    object->AddComponent<Engine::SkinnedMeshRenderer>();
    object->AddComponent<PlayerSkinnedMesh>();
    object->AddComponent<PlayerSkinnedMeshColorAnimator>();
    object->AddComponent<LocalPlayerMeshProperties>();
    Step();
    // Looked up again after the step and not through kept pointers, which would point at removed
    // components.
    EXPECT_EQ(object->GetComponent<PlayerSkinnedMesh>(), nullptr);
    EXPECT_EQ(object->GetComponent<PlayerSkinnedMeshColorAnimator>(), nullptr);
    EXPECT_EQ(object->GetComponent<LocalPlayerMeshProperties>(), nullptr);
    // The renderer stays: the effect components take away themselves, not the object they sit on.
    EXPECT_NE(object->GetComponent<Engine::SkinnedMeshRenderer>(), nullptr);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

} // namespace
} // namespace Vorn::Gameplay::Other
