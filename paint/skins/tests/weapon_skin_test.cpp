// Weapon skins: which skin a weapon shows for its player's pick (none, a catalog skin of the weapon, a
// text that names anything else), while the downloadable content preloads or fails, how the parts follow
// the weapon's states, and what a dedicated server keeps of them.

#include "engine/assets/ContentBundles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "hero/HeroRenderBones.h"
#include "models/AddressablesSettings.h"
#include "online/AddressablesManager.h"
#include "online/containers/Title.h"
#include "paint/presentation/PaintWeaponSkinIds.h"
#include "paint/skins/PaintWeaponSkinSpawner.h"
#include "paint/skins/SkinsRegistration.h"
#include "paint/skins/WeaponSkin.h"
#include "paint/skins/WeaponSkinBodyOrganChild.h"
#include "paint/skins/WeaponSkinCreator.h"
#include "paint/skins/WeaponSkinTarget.h"
#include "paint/skins/WeaponSkinTransformChild.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {
namespace {

// A weapon state other than Active, so a part that keeps the default list {1} hides in it.
constexpr std::uint16_t Swim = 2;

// Gives each test a "pw_assault" weapon template with a single attachment point, "body", and a
// spawner that knows that point. Content comes from the project's own content folder. Unless a
// test calls PreloadFinished, no content manager is made here and the preload counts as still
// running.
class WeaponSkinTest : public WeaponWorld {
protected:
    void SetUp() override {
        WeaponWorld::SetUp();
        RegisterPaintSkinTypes();
        // The process id keeps test processes that run side by side out of each other's cache;
        // TearDown deletes the directory.
        cache = std::filesystem::temp_directory_path() / ("vorn-weapon-skins-" + std::to_string(::getpid()));
        Engine::ContentBundles::SetContentRoot("assets/Content");
        Engine::ContentBundles::SetCacheRoot(cache.string());
        Engine::ContentBundles::SetRuntimeProperty("Platform", "Android");
        // The trailing slash matters, as GetAddressableKey joins prefix and id without one.
        Prefix("PaintWeaponSkins/");

        // The tests expect the default skin to carry this same id as its object name.
        weaponTemplate->GetComponent<PaintWeapon>()->id = "pw_assault";
        // The point belongs to the template, so weapons made from it bring their own point, under
        // the name that PartsOnPoint looks for.
        Engine::GameObject* point =
            Engine::GameObject::CreateTemplate("body_point", weaponTemplate->transform());
        auto* target = point->AddComponent<WeaponSkinTarget>();
        target->id = "body";
        auto* spawner = weaponTemplate->AddComponent<PaintWeaponSkinSpawner>();
        spawner->targets = {target};
    }
    void TearDown() override {
        WeaponWorld::TearDown();
        // The settings are reached through a static call and would otherwise carry this test's
        // prefix into the next one.
        Networking::Title::Settings::Addressables().Destroy();
        // Undoes the dedicated server test, which turns the graphics device off for the whole
        // process.
        Engine::Application::SetGraphicsDeviceAvailable(true);
        std::filesystem::remove_all(cache);
    }

    static void Prefix(const std::string& prefix) {
        Lumio::Shared::Models::AddressablesSettings settings;
        settings.paintWeaponSkinAddressPrefix = prefix;
        Networking::Title::Settings::Addressables().UpdateValue(settings);
    }
    // IsDownloadFinished needs both a manager and its flag, so this makes the one and sets the
    // other. The manager stays for the rest of the test, hence tests that need both situations run
    // the preloading one first.
    static void PreloadFinished() {
        auto* manager =
            Engine::GameObject::Create("content")->AddComponent<Networking::AddressablesManager>();
        manager->IsPreloadFinished.UpdateValue(true);
    }

    /// A ready weapon of a hero whose player picked `skin` (no key at all when none).
    PaintWeapon* WeaponOf(const std::optional<std::string>& skin) {
        // A fresh number for each call lets one test hold several players. It also spaces the
        // heroes: the first stands at x = 2, the second at x = 4.
        PlayerData* record = Player(++controller, 1, "h_dragon");
        if (skin) {
            record->Data.Set(PaintWeaponSkinSpawner::SkinKey, *skin);
        }
        return ReadyWeapon(HeroAt(record, {2.0f * controller, 0.0f, 0.0f}));
    }
    /// The names of the skins on the weapon, destroyed ones left out.
    static std::vector<std::string> SkinsOn(const PaintWeapon* weapon) {
        std::vector<std::string> names;
        for (const WeaponSkin* skin : weapon->gameObject()->GetComponentsInChildren<WeaponSkin>(true)) {
            // A destroyed object can still be found until the frame is over, so a skin that was
            // just replaced has to be filtered out by its destroy request.
            if (!skin->gameObject()->IsDestroyRequested()) {
                names.push_back(skin->gameObject()->name());
            }
        }
        return names;
    }
    /// The placed parts hanging on the weapon's attachment point.
    static std::vector<WeaponSkinTransformChild*> PartsOnPoint(const PaintWeapon* weapon) {
        std::vector<WeaponSkinTransformChild*> parts;
        for (auto* part : weapon->gameObject()->GetComponentsInChildren<WeaponSkinTransformChild>(true)) {
            // Only a part that was really placed counts: before Check succeeds its parent is the
            // skin's object, not the point.
            if (!part->gameObject()->IsDestroyRequested() && part->transform()->parent() != nullptr &&
                part->transform()->parent()->name() == "body_point") {
                parts.push_back(part);
            }
        }
        return parts;
    }
    void Run(float seconds) {
        // Steps whole frames, so the last one may end a little past `seconds`.
        for (float t = 0.0f; t < seconds; t += Frame) {
            Step();
        }
    }

    std::filesystem::path cache;
    // Incremented before use, so the first player gets 1.
    std::uint8_t controller = 0;
};

TEST_F(WeaponSkinTest, WithoutAPickedSkinTheWeaponShowsItsDefaultOnly) {
    // A record without the key and one holding an empty text are different inputs that must end
    // alike. Neither may log in or load anything to reach the default.
    for (const std::optional<std::string>& pick :
         {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        SCOPED_TRACE(pick ? "empty" : "absent");
        PaintWeapon* weapon = WeaponOf(pick);
        Run(0.2f);
        EXPECT_EQ(SkinsOn(weapon), std::vector<std::string>{"pw_assault"});
        // Exactly one part on the point shows that the default skin was laid over the weapon, and
        // only once.
        ASSERT_EQ(PartsOnPoint(weapon).size(), 1u);
        EXPECT_TRUE(PartsOnPoint(weapon).front()->gameObject()->activeSelf()) << "the weapon is Active";
    }
}

TEST_F(WeaponSkinTest, WhileThePreloadRunsTheDefaultStandsInUntilThePickedSkinArrives) {
    Engine::ContentBundles::SetBytesPerFrame(1); // one file a frame: the download outlasts the start-up
    PaintWeapon* weapon = WeaponOf("spw_assault_camo");
    // Checked before Run, so the default must already be there when the weapon is ready.
    EXPECT_EQ(SkinsOn(weapon), std::vector<std::string>{"pw_assault"});
    Run(0.3f);
    EXPECT_EQ(SkinsOn(weapon), std::vector<std::string>{"spw_assault_camo"});
    // A placed part has left its skin's object, so destroying that object alone would leave the
    // default's part behind and make this count two.
    ASSERT_EQ(PartsOnPoint(weapon).size(), 1u) << "the default's part went with it";
    EXPECT_EQ(PartsOnPoint(weapon).front()->targetId, "body");
}

TEST_F(WeaponSkinTest, OnceThePreloadIsOverOnlyThePickedSkinIsMade) {
    PreloadFinished();
    ASSERT_TRUE(WeaponSkinCreator::IsDownloadFinished());
    Engine::ContentBundles::SetBytesPerFrame(1);
    PaintWeapon* weapon = WeaponOf("spw_assault_camo");
    // With the preload over no default stands in, so the weapon stays bare until the picked skin
    // arrives.
    EXPECT_TRUE(SkinsOn(weapon).empty());
    Run(0.3f);
    EXPECT_EQ(SkinsOn(weapon), std::vector<std::string>{"spw_assault_camo"});
}

TEST_F(WeaponSkinTest, AFailedDownloadLogsTheIdAndShowsTheDefaultAgain) {
    // The order of the two rounds matters, because the manager made in the second cannot be taken
    // back for the first.
    for (const bool preloaded : {false, true}) {
        SCOPED_TRACE(preloaded ? "preloaded" : "preloading");
        if (preloaded) {
            PreloadFinished();
        }
        // The id still passes the catalog check; it is the key "Nowhere/spw_assault_camo.prefab"
        // that finds nothing. The failure therefore comes from the content request and not from a
        // refused id.
        Prefix("Nowhere/"); // no content under that key
        Engine::Testing::LogCapture log;
        PaintWeapon* weapon = WeaponOf("spw_assault_camo");
        Run(0.2f);
        EXPECT_EQ(SkinsOn(weapon), std::vector<std::string>{"pw_assault"});
        EXPECT_EQ(PartsOnPoint(weapon).size(), 1u);
        const auto errors = log.Messages(Engine::LogType::Error);
        // Counts this one message instead of all errors, since the failed request may log lines of
        // its own.
        EXPECT_EQ(std::count(errors.begin(), errors.end(),
                             "Unable to spawn the Paint Weapon Skin: spw_assault_camo"),
                  1);
    }
}

TEST_F(WeaponSkinTest, APickThatIsNotACatalogSkinOfThisWeaponGivesTheDefaultAndALogLine) {
    PreloadFinished();
    // "spw_sniper_neon" is a catalog skin, but of pw_sniper; the rest are not catalog skins at
    // all. Two hold a slash: put into a key unchecked, "../spw_assault_camo" would give
    // "PaintWeaponSkins/../spw_assault_camo.prefab".
    for (const char* pick : {"spw_sniper_neon", "spw_unknown", "pw_assault", "s_top_hat",
                             "../spw_assault_camo", "spw_assault_camo/", "spw_"}) {
        SCOPED_TRACE(pick);
        Engine::Testing::LogCapture log;
        PaintWeapon* weapon = WeaponOf(pick);
        Run(0.2f);
        EXPECT_EQ(SkinsOn(weapon), std::vector<std::string>{"pw_assault"});
        // Exactly one line: a refused pick must neither pass in silence nor be reported twice.
        EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
        EXPECT_EQ(Engine::ContentBundles::loadedAssetCount(), 0) << "nothing was looked up";
    }
}

TEST_F(WeaponSkinTest, APartListingOnlyActiveHidesWhileTheHeroSwimsAndShowsAgainWhenActive) {
    PaintWeapon* weapon = WeaponOf(std::nullopt);
    ASSERT_EQ(PartsOnPoint(weapon).size(), 1u);
    // The pointer stays good for the whole test, because without a pick nothing replaces the
    // default skin.
    Engine::GameObject* part = PartsOnPoint(weapon).front()->gameObject();
    // The table below holds only for a part that lists Active and nothing else, so this is checked
    // first.
    ASSERT_EQ(PartsOnPoint(weapon).front()->targetStates, std::vector<std::uint16_t>{Weapon::Active});
    struct Change {
        std::uint16_t state;
        bool shown;
    };
    // Returning to Active twice, from two different states, shows that hiding can be undone each
    // time.
    for (const Change change : {Change{Swim, false}, Change{Weapon::Active, true},
                                Change{Weapon::Idle, false}, Change{Weapon::Active, true}}) {
        SCOPED_TRACE(change.state);
        weapon->SetState(change.state);
        // Read without a Step in between: the part has to follow within the SetState call itself.
        EXPECT_EQ(part->activeSelf(), change.shown);
    }
}

TEST_F(WeaponSkinTest, ADedicatedServerDropsTheAttachmentPointsAndShowsNoSkin) {
    // Must precede WeaponOf, as the weapon drops its points while it is being made.
    Engine::Application::SetGraphicsDeviceAvailable(false);
    ASSERT_TRUE(Engine::Application::isBatchMode());
    PaintWeapon* weapon = WeaponOf("spw_assault_camo");
    Run(0.2f);
    EXPECT_TRUE(SkinsOn(weapon).empty());
    // The spawner leaves the weapon's controllers altogether, instead of staying there idle.
    EXPECT_EQ(weapon->GetController<PaintWeaponSkinSpawner>(), nullptr);
    EXPECT_TRUE(weapon->gameObject()->GetComponentsInChildren<WeaponSkinTarget>(true).empty());
}

TEST_F(WeaponSkinTest, APartWhosePointTheWeaponLacksStaysHiddenWithItsLogLine) {
    // Builds the skin, its part and the point by hand, without a weapon or spawner, so Check can
    // be called directly with chosen points.
    auto* skin = Engine::GameObject::Create("skin")->AddComponent<WeaponSkin>();
    Engine::GameObject* object = Engine::GameObject::Create("scope", skin->transform());
    // Hidden from the start, so the first Check is what would have to show it, and a part that
    // finds no point must not be shown.
    object->SetActive(false);
    auto* part = object->AddComponent<WeaponSkinTransformChild>();
    part->targetId = "scope_point";
    skin->elements = {part};
    auto* target = Engine::GameObject::Create("body_point")->AddComponent<WeaponSkinTarget>();
    target->id = "body";
    Engine::Testing::LogCapture log;
    skin->Check({target});
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(part->isAssigned);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{
                  "Unable to find the WeaponSkinTransformChild target for with targetId:scope_point"});

    // The same point now carries the id the part wants, and since the failed Check left
    // `isAssigned` false, the next one may place it.
    target->id = "scope_point";
    part->localPos = {0.0f, 0.1f, 0.2f};
    skin->Check({target});
    // The second call must return early and change nothing: parent and position are compared only
    // after both.
    skin->Check({target});
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform()->parent(), target->transform());
    EXPECT_EQ(object->transform()->localPosition(), (Engine::Vector3{0.0f, 0.1f, 0.2f}));

    // A Ref reads as null once its object is destroyed, where a raw pointer would dangle. The
    // object now hangs under the point, so destroying the skin's object alone would not reach it.
    const Engine::Ref<Engine::GameObject> placed = object;
    skin->Destroy();
    // The destruction is complete only after a frame.
    Step();
    EXPECT_FALSE(placed) << "a placed part goes with its skin";
}

TEST_F(WeaponSkinTest, ABodyPartHangsOnTheReadyHerosRenderedOrganWithItsHerosPresetElseTheGenericOne) {
    using Character::AnchoringPreset;
    using Character::HeroRenderBones;
    // WeaponOf gives its players the hero h_dragon, so the first preset is the hero's own, the one
    // with the empty id is generic and the third belongs to another hero. Their positions all
    // differ, which tells them apart.
    const AnchoringPreset dragon{"h_dragon", {0.0f, 0.1f, 0.0f}, {0.0f, 90.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
    const AnchoringPreset generic{"", {0.0f, 0.0f, 0.3f}, {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}};
    const AnchoringPreset alien{"h_alien", {0.2f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}};
    struct Case {
        const char* name;
        PhysicsUtility::SingleBodyOrgan organ;
        HeroRenderBones::Bone bone;
        std::vector<AnchoringPreset> presets;
        AnchoringPreset expected;
        std::vector<std::string> errors;
    };
    for (const Case& c : {
             // In the first case the generic preset leads the list, so it passes only if the
             // hero's own id is sought through the whole list first.
             Case{"own before generic",
                  PhysicsUtility::SingleBodyOrgan::RightArm,
                  HeroRenderBones::RightArm,
                  {generic, alien, dragon},
                  dragon,
                  {}},
             Case{"generic",
                  PhysicsUtility::SingleBodyOrgan::LeftHand,
                  HeroRenderBones::LeftHand,
                  {alien, generic},
                  generic,
                  {}},
             Case{"neither: the first, logged",
                  PhysicsUtility::SingleBodyOrgan::Head,
                  HeroRenderBones::Head,
                  {alien},
                  alien,
                  {"The Weapon Anchoring Preset is not found for h_dragon"}},
         }) {
        SCOPED_TRACE(c.name);
        PaintWeapon* weapon = WeaponOf(std::nullopt);
        ASSERT_NE(weapon, nullptr);
        // Parented to the weapon, so the part's search upwards can find the hero.
        auto* skin = Engine::GameObject::Create("skin", weapon->transform())->AddComponent<WeaponSkin>();
        Engine::GameObject* object = Engine::GameObject::Create("strap", skin->transform());
        auto* part = object->AddComponent<WeaponSkinBodyOrganChild>();
        part->bodyOrgan = c.organ;
        part->presets = c.presets;
        skin->elements = {part};
        Engine::Testing::LogCapture log;
        // An empty list of points is enough here: a body part ignores them and must not log an
        // error about them.
        skin->Check({});
        // The placement starts in Start and runs as a routine, so it needs frames to happen.
        Run(0.1f);
        const std::optional<HeroRenderBones> bones = HeroRenderBones::Of(*weapon->Hero());
        ASSERT_TRUE(bones.has_value());
        EXPECT_EQ(object->transform()->parent(), (*bones)[c.bone]);
        EXPECT_EQ(object->transform()->localPosition(), c.expected.localPosition);
        EXPECT_EQ(object->transform()->localScale(), c.expected.localScale);
        // Compares the whole list, so the first two cases also prove that nothing was logged,
        // about the bone included.
        EXPECT_EQ(log.Messages(Engine::LogType::Error), c.errors);
    }
}

TEST_F(WeaponSkinTest, TheKeyIsThePrefixTheIdAndPrefab) {
    EXPECT_EQ(WeaponSkinCreator::GetAddressableKey("spw_roller_gold"),
              "PaintWeaponSkins/spw_roller_gold.prefab");
    // Without settings the prefix reads as empty, and the key is just the id and the suffix.
    Networking::Title::Settings::Addressables().Destroy();
    EXPECT_EQ(WeaponSkinCreator::GetAddressableKey("spw_roller_gold"), "spw_roller_gold.prefab");
    // The null parent does not matter, as an empty id returns before the parent is used.
    EXPECT_FALSE(WeaponSkinCreator::InstantiateAsync(nullptr, "").IsValid());
}

TEST_F(WeaponSkinTest, OnlyCatalogSkinsBelongToTheirOwnWeapon) {
    struct Case {
        const char* skin;
        const char* weapon;
        bool belongs;
    };
    // Covers right pairs, a catalog skin with the wrong weapon or with none, and an unlisted or
    // empty skin id. "spw_sniper_neon" appears with both pw_sniper and pw_assault, so being in the
    // catalog is not enough to belong.
    for (const Case c :
         {Case{"spw_roller_candy", "pw_roller", true}, Case{"spw_roller_gold", "pw_roller", true},
          Case{"spw_assault_camo", "pw_assault", true}, Case{"spw_sniper_neon", "pw_sniper", true},
          Case{"spw_sniper_neon", "pw_assault", false}, Case{"spw_roller_candy", "", false},
          Case{"spw_nothing", "pw_roller", false}, Case{"", "pw_roller", false}}) {
        SCOPED_TRACE(std::string(c.skin) + " " + c.weapon);
        EXPECT_EQ(PaintWeaponSkinIds::IsSkinOf(c.skin, c.weapon), c.belongs);
    }
    // IsCatalogSkin does not ask about a weapon, so an id can pass here and still fail IsSkinOf
    // for the weapon in hand.
    EXPECT_TRUE(PaintWeaponSkinIds::IsCatalogSkin("spw_sniper_neon"));
    EXPECT_FALSE(PaintWeaponSkinIds::IsCatalogSkin("cs_alien_astronaut"));
}

} // namespace
} // namespace Vorn::Gameplay::Weapons::Testing
