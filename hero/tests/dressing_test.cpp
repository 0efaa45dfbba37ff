// Heroes dressed from their player records where a client renders: skins and their visibility, the
// default and the chosen costume, costume parts, ids that the catalog does not list, and a headless server
// that dresses nobody.

#include "HeroSandbox.h"
#include "engine/assets/ContentBundles.h"
#include "engine/core/Find.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/CosmeticIds.h"
#include "hero/Costume.h"
#include "hero/CostumeCreator.h"
#include "hero/CostumeParts.h"
#include "hero/CrownWearers.h"
#include "hero/HeroPresentation.h"
#include "hero/HeroSkinTarget.h"
#include "hero/Skin.h"
#include "hero/SkinElement.h"
#include "models/SharedCatalog.h"
#include "online/AddressablesManager.h"
#include "online/containers/Title.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Vorn::Character {
namespace {

using Lumio::Shared::Models::CatalogItem;
using Lumio::Shared::Models::SharedCatalog;
using Testing::HeroSandbox;
using Testing::SandboxRecord;

/// A Super that hides the skins on the back.
class BackHidingSuper : public Superpower {
    ENGINE_TYPE("Tests.BackHidingSuper")
public:
    std::uint32_t OverrideSkinVisibility(std::uint32_t visible) override {
        // Clears the Back bit and passes the others through, so areas already hidden for another
        // reason stay hidden.
        return visible & ~static_cast<std::uint32_t>(SkinArea::Back);
    }
};

/// Counts how often the costume asks it to re-read its material slots.
class CountingSkinnedMesh : public PlayerSkinnedMesh {
    ENGINE_TYPE("Tests.CountingSkinnedMesh")
public:
    // Replaces the base behaviour with a count, so a test can tell one notification from none or
    // several.
    void OnMaterialsChanged() override { ++materialChanges; }
    int materialChanges = 0;
};

// Builds a catalog entry in which only the id and the class vary; these two decide whether an id
// counts as a skin or a costume.
CatalogItem Item(std::string id, std::string itemClass) {
    CatalogItem item;
    item.id = std::move(id);
    item.itemClass = std::move(itemClass);
    item.customData = R"({"rarity": "Common"})";
    return item;
}

// Sets up the process-wide state that dressing reads (catalog, bundle roots, costume prefix) and
// takes the resettable parts down again, so each test starts from the same small catalog.
class DressingTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        // These five ids are the whole catalog. Tests rely on other ids being unlisted, so a new
        // entry here can change what they expect.
        ASSERT_TRUE(SharedCatalog::Update({Item("s_top_hat", "skin"), Item("s_sunglasses", "skin"),
                                           Item("s_cape", "skin"), Item("cs_alien_astronaut", "costume"),
                                           Item("cs_wolf_knight", "costume")}));
        // The process id in the name keeps test programs that run at the same time out of each
        // other's cache.
        cache = std::filesystem::temp_directory_path() / ("vorn-dressing-" + std::to_string(::getpid()));
        Engine::ContentBundles::SetContentRoot("assets/Content");
        Engine::ContentBundles::SetCacheRoot(cache.string());
        Engine::ContentBundles::SetRuntimeProperty("Platform", "Android");
        Lumio::Shared::Models::AddressablesSettings settings;
        settings.costumeAddressPrefix = "Costumes/";
        Networking::Title::Settings::Addressables().UpdateValue(settings);
    }
    void TearDown() override {
        // The heroes go first, while the settings and the catalog they were dressed from still
        // exist.
        HeroSandbox::TearDown();
        Networking::Title::Settings::Addressables().Destroy();
        SharedCatalog::Reset();
        CrownWearers::Reset();
        SuperCoolEffect::OnStop.Clear();
        // Undoes the headless command line of the last test, which would otherwise keep later
        // tests in this process from dressing anyone.
        Engine::Application::SetCommandLine({});
        std::filesystem::remove_all(cache);
    }

    // The record must be filled before the hero is spawned, since dressing reads it then. Each
    // call takes the next record number, so several heroes can live in one test. Without a costume
    // the key is left out altogether.
    Hero* DressedHero(const std::string& skins, const std::string& costume = "") {
        SandboxRecord* record = SpawnRecord(static_cast<std::uint8_t>(++next));
        record->data["skin"] = skins;
        if (!costume.empty()) {
            record->data["costume"] = costume;
        }
        return SpawnHero(record);
    }
    static std::vector<std::string> CostumesOn(const Hero* hero) {
        std::vector<std::string> names;
        // Passing true includes inactive objects, so a costume that is merely switched off still
        // counts as worn.
        for (const Costume* costume : hero->gameObject()->GetComponentsInChildren<Costume>(true)) {
            names.push_back(costume->gameObject()->name());
        }
        return names;
    }
    // Looks only at the renderer of the skin's first element, so it expects a skin to have at
    // least one.
    static bool Shown(const HeroSkinTarget& target, const std::string& id) {
        for (const auto& skin : target.Applied) {
            if (skin->id == id) {
                return skin->elements.front()->Renderer()->enabled();
            }
        }
        // Returning false alone could satisfy a test that expects a hidden skin; the added failure
        // makes a skin that was never applied show up.
        ADD_FAILURE() << id << " is not applied";
        return false;
    }

    std::filesystem::path cache;
    int next = 0;
};

TEST_F(DressingTest, TheRecordsSkinsAreWornAndIdsTheCatalogDoesNotListAreRefused) {
    // Capturing starts before the hero exists, because the refusals are logged while it is being
    // dressed.
    Engine::Testing::LogCapture log;
    // Two of the five ids are good, and they keep their order. The others fail in different ways:
    // one is unknown, one is a path out of the folder, and one is listed but as a costume.
    Hero* hero = DressedHero(R"(["s_top_hat", "s_unknown", "s_../../Characters/h_alien", "cs_alien_astronaut",
                                 "s_sunglasses"])");
    auto* target = hero->GetComponent<HeroSkinTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->AppliedIds(), (std::vector<std::string>{"s_top_hat", "s_sunglasses"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "Refusing skin id that the catalog does not list: s_unknown",
                  "Refusing skin id that the catalog does not list: s_../../Characters/h_alien",
                  "Refusing skin id that the catalog does not list: cs_alien_astronaut"}));
    const SkinElement* hat = target->Applied.front()->elements.front().Get();
    // A worn skin hangs from the anchor for its place on the body, so the hat moves with the head
    // bone.
    EXPECT_EQ(hat->transform()->parent(), target->Get("head_bone"));
    EXPECT_EQ(target->anchors.size(), 8u);
}

// Each source of hiding is switched on, checked and, before the next, taken away or left without
// effect, so a wrong row points to a single source.
TEST_F(DressingTest, VisibilityFollowsHideReasonsTheCrownTheSuperAndTheBody) {
    Hero* hero = DressedHero(R"(["s_top_hat", "s_sunglasses", "s_cape"])");
    auto* target = hero->GetComponent<HeroSkinTarget>();
    const std::uint32_t wearer = hero->Character()->Data()->NetworkId();
    const auto shown = [&] {
        return std::vector<bool>{Shown(*target, "s_top_hat"), Shown(*target, "s_sunglasses"),
                                 Shown(*target, "s_cape")};
    };
    using Row = std::vector<bool>;

    // The number is only a key: the same one has to be given to remove the reason again.
    target->AddHideReason(7);
    EXPECT_EQ(shown(), (Row{false, false, false}));
    target->RemoveHideReason(7);
    EXPECT_EQ(shown(), (Row{true, true, true}));

    // The list of owners is swapped first and the event raised afterwards, because the skins look
    // the owners up when the event tells them to.
    CrownWearers::liveCrownOwners = [&] { return std::vector<std::uint32_t>{wearer}; };
    CrownWearers::OnCrownOwnerChanged.Invoke();
    EXPECT_EQ(shown(), (Row{false, true, true})) << "the crown takes the head";
    // The neighbouring id belongs to someone else, so a crown is still worn but no longer by this
    // hero.
    CrownWearers::liveCrownOwners = [&] { return std::vector<std::uint32_t>{wearer + 1}; };
    CrownWearers::OnCrownOwnerChanged.Invoke();
    EXPECT_EQ(shown(), (Row{true, true, true})) << "the crown moved on";

    hero->Status()->superpower = hero->gameObject()->AddComponent<BackHidingSuper>();
    // The event serves as the signal to work out visibility again; assigning the Super comes
    // first, so that its mask is already in place.
    SuperCoolEffect::OnStop.Invoke();
    EXPECT_EQ(shown(), (Row{true, true, false}));
    hero->Status()->superpower = nullptr;

    auto* body =
        Engine::GameObject::Create("body", hero->transform())->AddComponent<Engine::SkinnedMeshRenderer>();
    hero->Refs.skinnedMeshRenderer = body;
    body->SetEnabled(false);
    // Switching a renderer off raises none of the events used above, so the test asks for the
    // refresh itself.
    target->RefreshVisibility();
    EXPECT_EQ(shown(), (Row{false, false, false})) << "a hidden body hides every skin";
    hero->Refs.skinnedMeshRenderer = nullptr;
}

TEST_F(DressingTest, WithoutACostumeIdTheHeroWearsItsDefaultOnly) {
    Hero* hero = DressedHero("[]");
    EXPECT_EQ(CostumesOn(hero), std::vector<std::string>{"h_alien_costume"});
    // With no id there is nothing to load, and callers get an invalid handle instead of one that
    // fails later.
    EXPECT_FALSE(CostumeCreator::InstantiateAsync(hero->transform(), "").IsValid());
}

TEST_F(DressingTest, AChosenCostumeArrivingAfterTheDefaultReplacesIt) {
    // One file a frame: the costume's bundle takes longer than the hero's start-up.
    Engine::ContentBundles::SetBytesPerFrame(1);
    // The first hero gets its costume through its record. It wears the default while the bundle
    // loads, and the default must be gone once the chosen costume is there.
    Hero* early = DressedHero("[]", "cs_alien_astronaut");
    EXPECT_EQ(CostumesOn(early), std::vector<std::string>{"h_alien_costume"})
        << "the download is still pending";
    Run(0.2f);
    EXPECT_EQ(CostumesOn(early), std::vector<std::string>{"cs_alien_astronaut"});

    Hero* hero = DressedHero("[]");
    // The second hero has no costume in its record. The costume is requested directly, which shows
    // that its arrival under the hero is enough to push the default out.
    auto made = CostumeCreator::InstantiateAsync(hero->transform(), "cs_alien_astronaut");
    ASSERT_TRUE(made.IsValid());
    EXPECT_EQ(CostumesOn(hero), std::vector<std::string>{"h_alien_costume"});
    Run(0.2f);
    ASSERT_EQ(made.Status(), Engine::AsyncOperationStatus::Succeeded) << made.Error();
    EXPECT_EQ(made.Result()->transform()->parent(), hero->transform());
    EXPECT_EQ(CostumesOn(hero), std::vector<std::string>{"cs_alien_astronaut"});
}

TEST_F(DressingTest, OnceThePreloadIsOverOnlyTheChosenCostumeIsMade) {
    auto* manager = Engine::GameObject::Create("content")->AddComponent<Networking::AddressablesManager>();
    manager->IsPreloadFinished.UpdateValue(true);
    ASSERT_TRUE(CostumeCreator::IsDownloadFinished());
    // Loading is kept slow on purpose: the empty list checked right after the spawn needs a load
    // that is still running.
    Engine::ContentBundles::SetBytesPerFrame(1);
    Hero* hero = DressedHero("[]", "cs_wolf_knight");
    EXPECT_TRUE(CostumesOn(hero).empty());
    Run(0.2f);
    EXPECT_EQ(CostumesOn(hero), std::vector<std::string>{"cs_wolf_knight"});
}

TEST_F(DressingTest, CostumeIdsTheCatalogDoesNotListGiveTheDefaultAndTheirLogLine) {
    // An id must match a costume entry exactly. A listed skin is no costume, and a listed costume
    // with a path in front or a slash behind it is a different id.
    for (const char* id : {"cs_unknown", "cs_../../Resources/Prefabs/Characters/h_alien", "s_top_hat",
                           "../cs_alien_astronaut", "cs_alien_astronaut/"}) {
        SCOPED_TRACE(id);
        // A new capture for each id means exactly one line is expected per hero, with nothing
        // carried over from the round before.
        Engine::Testing::LogCapture log;
        Hero* hero = DressedHero("[]", id);
        // Gives a load that should not have started the time to arrive and be noticed.
        Run(0.1f);
        EXPECT_EQ(CostumesOn(hero), std::vector<std::string>{"h_alien_costume"});
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  std::vector<std::string>{
                      std::string("Refusing costume id that the catalog does not list: ") + id});
    }
}

TEST_F(DressingTest, TheCatalogDecidesWhichIdsAreLoadable) {
    struct Case {
        const char* id;
        bool skin;
        bool costume;
    };
    // The two flags are the expected answers for skin and costume. No id is both, the comparison
    // respects upper and lower case, and a prefix alone is not enough.
    const Case cases[] = {
        {"s_top_hat", true, false},    {"cs_wolf_knight", false, true}, {"s_", false, false},
        {"s_not_sold", false, false},  {"S_TOP_HAT", false, false},     {"s_top_hat\\..", false, false},
        {"s_top_hat/x", false, false}, {"cs_..", false, false},         {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CosmeticIds::IsCatalogSkin(c.id), c.skin);
        EXPECT_EQ(CosmeticIds::IsCatalogCostume(c.id), c.costume);
    }
    // Even a catalog entry cannot make a path that leaves the skins' or the costumes' folder.
    ASSERT_TRUE(SharedCatalog::Update({Item("s_..", "skin"), Item("s_a\\b", "skin"), Item("cs_a/b", "costume"),
                                       Item("cs_x..y", "costume")}));
    // Being listed is not sufficient: slashes, backslashes and double dots are refused as well. In
    // cs_x..y the dots sit inside a name and are not a path step of their own, yet they are still
    // refused.
    for (const char* id : {"s_..", "s_a\\b", "cs_a/b", "cs_x..y"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(CosmeticIds::IsCatalogSkin(id));
        EXPECT_FALSE(CosmeticIds::IsCatalogCostume(id));
    }
    SharedCatalog::Reset();
    EXPECT_FALSE(CosmeticIds::IsCatalogSkin("s_top_hat")) << "nothing is listed before the catalog arrives";
}

/// Templates of a costume part (a mesh renderer named "visor") and of a modifier that hides it.
class CostumePartsTest : public DressingTest {
protected:
    void SetUp() override {
        DressingTest::SetUp();
        hero = DressedHero("[]");
        part = Engine::GameObject::CreateTemplate("visor");
        auto* renderer = part->AddComponent<Engine::MeshRenderer>();
        auto* target = part->AddComponent<CostumeMeshRenderer>();
        // This id is the only link between part and modifier; it must equal an entry in the
        // modifier's targetIDs.
        target->targetID = "visor";
        target->target = renderer;
        hider = Engine::GameObject::CreateTemplate("hider");
        auto* modifier = hider->AddComponent<CostumeMeshRendererModifier>();
        modifier->targetIDs = {"visor"};
        // setEnabled says that the modifier touches the enabled state at all, and enabledValue
        // says what it becomes. Together they mean: switch the renderer off.
        modifier->setEnabled = true;
        modifier->enabledValue = false;
    }

    Hero* hero = nullptr;
    Engine::GameObject* part = nullptr;
    Engine::GameObject* hider = nullptr;
};

// A costume's pieces can be created in either order, so each side has to look for the other when
// it appears. No frame runs before the check: the match must be made during Instantiate.
TEST_F(CostumePartsTest, TargetAndModifierMeetWhicheverComesLater) {
    for (const bool partFirst : {true, false}) {
        SCOPED_TRACE(partFirst ? "part first" : "modifier first");
        Engine::GameObject* madePart = nullptr;
        Engine::GameObject* madeModifier = nullptr;
        if (partFirst) {
            madePart = Engine::Instantiate(part, hero->transform());
            madeModifier = Engine::Instantiate(hider, hero->transform());
        } else {
            madeModifier = Engine::Instantiate(hider, hero->transform());
            madePart = Engine::Instantiate(part, hero->transform());
        }
        EXPECT_FALSE(madePart->GetComponent<Engine::MeshRenderer>()->enabled());
        // Both go at once, so that the first round's modifier cannot hide the second round's part
        // and make a broken order pass.
        Engine::Object::DestroyImmediate(madePart);
        Engine::Object::DestroyImmediate(madeModifier);
    }
}

TEST_F(CostumePartsTest, APartOutsideTheHeroTakesTheLookWhenChecked) {
    Engine::Instantiate(hider, hero->transform());
    // Created without a parent, the part has no hero to search for modifiers and keeps its own
    // look.
    Engine::GameObject* spawned = Engine::Instantiate(part);
    auto* renderer = spawned->GetComponent<Engine::MeshRenderer>();
    EXPECT_TRUE(renderer->enabled()) << "no hero above it";
    // Check is told which hero to use, so the part takes on that hero's modifiers without being
    // moved under it.
    spawned->GetComponent<CostumeMeshRenderer>()->Check(hero);
    EXPECT_FALSE(renderer->enabled());
}

TEST_F(CostumePartsTest, AMeshForARendererWithoutAMeshFilterIsLoggedAndSkipped) {
    auto* modifier = hider->GetComponent<CostumeMeshRendererModifier>();
    // The change is made to the template before it is copied, so the modifier created below
    // carries it. The part has a mesh renderer but no mesh filter to receive a mesh.
    modifier->setMesh = true;
    Engine::Instantiate(hider, hero->transform());
    Engine::Testing::LogCapture log;
    Engine::GameObject* made = Engine::Instantiate(part, hero->transform());
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"No mesh filter on the costume target visor"});
    EXPECT_FALSE(made->GetComponent<Engine::MeshRenderer>()->enabled()) << "the other changes still apply";
}

TEST_F(CostumePartsTest, ACostumeDressesTheBodyAndOneWithoutAParentRemovesItself) {
    // Created before the real body, so a costume that simply took the first skinned renderer it
    // found under the hero would dress this one.
    auto* decoy =
        Engine::GameObject::Create("shadow", hero->transform())->AddComponent<Engine::SkinnedMeshRenderer>();
    Engine::GameObject* rendering = Engine::GameObject::Create("rendering", hero->transform());
    // The player mesh marks which object holds the body; the renderer beside it is the one that
    // must be dressed.
    auto* playerMesh = rendering->AddComponent<CountingSkinnedMesh>();
    auto* body = rendering->AddComponent<Engine::SkinnedMeshRenderer>();
    Engine::GameObject* look = Engine::GameObject::CreateTemplate("look");
    auto* costume = look->AddComponent<Costume>();
    costume->setSkinnedMesh = true;
    costume->skinnedMesh = Engine::Mesh::Create("astronaut");
    costume->setMaterials = true;
    costume->materials = {Engine::Material::Create("suit", nullptr)};
    Engine::Instantiate(look, hero->transform());
    EXPECT_EQ(body->sharedMesh(), costume->skinnedMesh) << "the player mesh's renderer is the body";
    EXPECT_EQ(decoy->sharedMesh(), nullptr);
    EXPECT_EQ(body->sharedMaterials(), costume->materials);
    // Mesh and materials are both replaced, yet the player mesh must be told exactly once.
    EXPECT_EQ(playerMesh->materialChanges, 1);
    // The default costume is expected to be gone only after a frame has passed, not directly after
    // the new one was made.
    Frame();
    EXPECT_EQ(CostumesOn(hero), std::vector<std::string>{"look"}) << "the default costume gave way";

    Engine::Testing::LogCapture log;
    // The reference turns false once its object is destroyed, so the check after the frame does
    // not touch a dead object.
    Engine::Ref<Engine::GameObject> loose(Engine::Instantiate(look));
    EXPECT_EQ(log.Messages(Engine::LogType::Log),
              std::vector<std::string>{
                  "Costume should be instantiated as a child of a heroRoot transform, destroying the GO"});
    Frame();
    EXPECT_FALSE(loose);
}

TEST_F(DressingTest, AHeadlessServerDressesNobodyAndKeepsNoCostumeParts) {
    // Set before the hero is spawned, because dressing happens during the spawn and has to find
    // the server already headless.
    Engine::Application::SetCommandLine({"vorn-server", "-batchmode"});
    Hero* hero = DressedHero(R"(["s_top_hat"])", "cs_alien_astronaut");
    Run(0.2f);
    EXPECT_EQ(hero->GetComponent<HeroSkinTarget>(), nullptr);
    EXPECT_TRUE(CostumesOn(hero).empty());
    // Searches the whole scene, inactive objects included, so a skin that was made but hidden or
    // attached elsewhere would be found too.
    EXPECT_EQ(Engine::FindObjectOfType<Skin>(true), nullptr);

    Engine::GameObject* part = Engine::GameObject::CreateTemplate("visor");
    part->AddComponent<CostumeMeshRenderer>();
    part->AddComponent<CostumeParticleSystemModifier>();
    // The template keeps its costume components; it is the copy that drops them. The object itself
    // stays, and only the two components must be gone after a frame.
    Engine::GameObject* made = Engine::Instantiate(part, hero->transform());
    Frame();
    EXPECT_EQ(made->GetComponent<CostumeMeshRenderer>(), nullptr);
    EXPECT_EQ(made->GetComponent<CostumeParticleSystemModifier>(), nullptr);
}

} // namespace
} // namespace Vorn::Character
