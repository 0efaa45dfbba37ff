// The 3D wheel's slots showing prizes: hero models standing on the spawn point and kept for the same hero,
// pictures for other prizes, chests found by their id in any case, and the highlight by class or id.
#include "WheelspinFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "hero/HeroTypes.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/NetplayTypes.h"
#include "progression/wheelspin/Wheelspin3DScene.h"

#include <gtest/gtest.h>

namespace Vorn::Game::Menu::Testing {
namespace {

// The fixture deals a wheel, opens the 3D scene on it and keeps a pointer to that scene for the
// tests. Each test then gives a slot prizes through SetTarget and checks what the slot holds: its
// spawned objects, its picture canvas or its highlight.
class WheelSlotTest : public WheelspinFixture {
protected:
    WheelSlotTest() {
        Netcode::RegisterNetcodeTypes();
        Networking::RegisterNetplayTypes();
        Character::RegisterHeroTypes();
        // Slot 0 holds a hero before the scene opens, so the first test finds a model without
        // calling SetTarget. The other two tests use slot 1.
        Drop drop = MakeDrop({{0, 0, 0}, {1, 0, 0}});
        drop.slots[0] = {"h_shark", "hero", 1};
        Deal(drop);
        Wheelspin3DScene::Open();
        scene = Wheelspin3DScene::Inst();
        Frame(0.02f);
    }
    ~WheelSlotTest() override { Engine::PlayerPrefs::DeleteAll(); }

    // Dereferences the scene, so each test asserts that it is not null before calling this.
    Wheelspin3DSlot& Slot(int i) const { return *scene->Slots[static_cast<std::size_t>(i)]; }

    Wheelspin3DScene* scene = nullptr;
};

TEST_F(WheelSlotTest, AHeroStandsOnTheSpawnPointAndKeepsItsModelUntilAnotherPrize) {
    ASSERT_NE(scene, nullptr);
    Wheelspin3DSlot& slot = Slot(0);
    ASSERT_EQ(slot.spawnedObjects.size(), 1u);
    Engine::GameObject* model = slot.spawnedObjects[0].Get();
    ASSERT_NE(model, nullptr);
    // The engine reference reads null once the object is destroyed, while the raw pointer would
    // dangle. It is taken now because the slot's own list is empty by the later check.
    const Engine::Ref<Engine::GameObject> held = model;
    EXPECT_EQ(model->name(), "h_shark");
    EXPECT_EQ(model->transform()->parent(), slot.transform());
    EXPECT_FALSE(slot.canvas->gameObject()->activeSelf()) << "a model prize shows no picture";
    auto* renderer = model->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    const auto& local = renderer->localBounds();
    // Height of the model's lowest point: with a bounds centre of 1.0, an extent of 0.8 and a
    // scale of 2, the bottom lies 0.4 above the pivot, so the pivot must sit 0.4 below the spawn
    // point.
    const float feet =
        model->transform()->localPosition().y + (local.center.y - local.extents.y) * slot.spawnHeroScale;
    EXPECT_NEAR(feet, slot.spawnPoint.y, 1e-4f);
    EXPECT_NEAR(model->transform()->localScale().x, slot.spawnHeroScale, 1e-6f);
    EXPECT_TRUE(model->GetComponentsInChildren<Engine::Collider>(true).empty());
    EXPECT_TRUE(model->GetComponentsInChildren<Engine::Rigidbody>(true).empty());
    EXPECT_TRUE(slot.Highlight() && slot.Highlight()->gameObject()->activeSelf()) << "heroes are highlighted";

    // Only the amount differs, so a changed count alone must not rebuild the model.
    slot.SetTarget(Item{"h_shark", "hero", 2});
    Frame(0.02f);
    ASSERT_EQ(slot.spawnedObjects.size(), 1u);
    EXPECT_EQ(slot.spawnedObjects[0].Get(), model) << "the same hero keeps its model";

    slot.SetTarget(Item{"card_h_shark", "card", 5});
    Frame(0.02f);
    EXPECT_TRUE(slot.spawnedObjects.empty());
    EXPECT_EQ(held.Get(), nullptr) << "the model is gone";
    EXPECT_TRUE(slot.canvas->gameObject()->activeSelf()) << "a card shows its picture";
}

TEST_F(WheelSlotTest, ChestsAreFoundByIdInAnyCaseAndAMissingOneIsLogged) {
    ASSERT_NE(scene, nullptr);
    Wheelspin3DSlot& slot = Slot(1);
    struct Case {
        const char* id;
        bool found;
    };
    // The unknown id comes last, so its count of zero also shows that the previous chest was
    // removed.
    for (const Case& c : {Case{"c_wooden", true}, Case{"C_Golden", true}, Case{"c_unknown", false}}) {
        slot.SetTarget(Item{c.id, "chest", 1});
        Frame(0.02f);
        EXPECT_EQ(slot.spawnedObjects.size(), c.found ? 1u : 0u) << c.id;
        if (c.found && !slot.spawnedObjects.empty()) {
            // The object carries the id as requested, capitals included.
            EXPECT_EQ(slot.spawnedObjects[0]->name(), c.id);
        }
    }
    EXPECT_TRUE(Logged("Chest prefab is not found c_unknown"));
}

TEST_F(WheelSlotTest, TheHighlightFollowsTheListedClassesAndIds) {
    ASSERT_NE(scene, nullptr);
    Wheelspin3DSlot& slot = Slot(1);
    slot.highlightItemClasses = {"hero"};
    slot.highlightItemIds = {"GE"};
    struct Case {
        Item item;
        bool lit;
    };
    // GE matches by id and h_shark by class. Lit and unlit prizes alternate, so the highlight must
    // switch off as well as on.
    for (const Case& c : {Case{{"GE", "currency", 5}, true}, Case{{"CO", "currency", 5}, false},
                          Case{{"h_shark", "hero", 1}, true}, Case{{"", "currency", 1}, false}}) {
        slot.SetTarget(c.item);
        // Read without stepping a frame, so SetTarget itself must update the highlight; a slot
        // with no highlight counts as unlit.
        const bool lit = slot.Highlight() != nullptr && slot.Highlight()->gameObject()->activeSelf();
        EXPECT_EQ(lit, c.lit) << c.item.id;
    }
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
