// The practice room's punching bag: a hero's own blows flash it, sound a punch and spark at the striking
// limb (no farther than 0.2 m from it); thrown objects and Supers leave it alone, and batch mode shows
// nothing.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "hero/BodyPart.h"
#include "hero/DamageInfo.h"
#include "hero/tests/HeroSandbox.h"
#include "match/IMatchPresentation.h"
#include "match/arena/PracticeRoomPunchingBag.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Character::DamageInfo;
using Character::DamageType;
using Engine::Vector3;

// Strikes the bag with hand-made DamageInfo values and checks what it shows, through a recording
// presentation and through the emission colour of its material. SetUp installs the recorder before
// the bag exists, and TearDown resets it before the sandbox goes down, so that no global pointer
// to this fixture outlives it. Sounds and particles are recorded during ReceiveDamage itself, so
// they are checked at once; the flash develops over time and needs Run first.
class PunchingBagTest : public Character::Testing::HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        IMatchPresentation::Install(&presentation);
        Engine::GameObject* object = Engine::GameObject::Create("bag");
        object->transform()->SetPosition({0.0f, 1.0f, 1.0f});
        // Emission() reads the colour back from this same renderer, so the bag and its renderer
        // must share one object.
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            Engine::Material::Create("Bag", Engine::Shader::Find("Vorn/Hero")));
        bag = object->AddComponent<PracticeRoomPunchingBag>();
        Frame();
    }
    void TearDown() override {
        IMatchPresentation::Reset();
        HeroSandbox::TearDown();
    }
    Engine::Color Emission() const {
        return bag->GetComponent<Engine::MeshRenderer>()->material()->GetColor(PracticeRoomPunchingBag::EMISSION_ID());
    }

    /// Notes what the bag shows.
    struct Presentation : NoMatchPresentation {
        // Runs while the fixture is still being built: the vectors declared further down do not
        // exist yet, so only the reference may be kept here.
        explicit Presentation(PunchingBagTest& owner) : test(owner) {}
        void PlaySound(const std::string& set, const Vector3& at) override {
            test.sounds.push_back(set);
            test.soundAt = at;
        }
        void PlayParticle(const std::string& pool, const Vector3& at) override {
            test.particles.push_back(pool);
            test.sparkAt = at;
        }
        PunchingBagTest& test;
    } presentation{*this};
    PracticeRoomPunchingBag* bag = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> particles;
    Vector3 soundAt;
    Vector3 sparkAt;
};

TEST_F(PunchingBagTest, APunchFlashesSoundsAndSparksAtTheFist) {
    Character::Hero* hero = SpawnHero(1);
    bag->ReceiveDamage(DamageInfo(hero, DamageType::LeftPunch, Character::DamageFlags::None, 10.0f));
    EXPECT_EQ(sounds, std::vector<std::string>{"punch"});
    EXPECT_EQ(soundAt, bag->transform()->position());
    ASSERT_EQ(particles, std::vector<std::string>{"blueHit"});
    const Vector3 fist = hero->Body.LeftHand.trans->position();
    // The reach is an upper limit, not an exact distance; the 1e-4 only absorbs float rounding.
    EXPECT_LE(Vector3::Distance(sparkAt, fist), PracticeRoomPunchingBag::SparkReach + 1e-4f);
    // Towards the bag's axis at the fist's height.
    EXPECT_NEAR(sparkAt.y, fist.y, 1e-4f);

    Run(0.06f);
    EXPECT_EQ(Emission(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // Now 0.26 s after the blow: the flash, full white at 0.06 s, has gone back to black with its
    // alpha still 1.
    Run(0.2f);
    EXPECT_EQ(Emission(), Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(PunchingBagTest, OnlyAHerosOwnBlowsCountAndBatchModeShowsNothing) {
    Character::Hero* hero = SpawnHero(1);
    for (const DamageType type : {DamageType::ThrownObject, DamageType::Magic, DamageType::DeadlyCollider}) {
        bag->ReceiveDamage(DamageInfo(hero, type, Character::DamageFlags::None, 10.0f));
    }
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(particles.empty());
    // The same wait after which a punch shows full white, so a zero here means that no flash
    // began.
    Run(0.06f);
    EXPECT_EQ(Emission().r, 0.0f);

    Engine::Application::SetGraphicsDeviceAvailable(false);
    bag->ReceiveDamage(DamageInfo(hero, DamageType::Headbutt, Character::DamageFlags::None, 10.0f));
    // The switch is global, so it is turned back on before the checks and later tests find a
    // graphics device again.
    Engine::Application::SetGraphicsDeviceAvailable(true);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(particles.empty());
}

} // namespace
} // namespace Vorn::Gameplay
