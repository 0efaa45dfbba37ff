/*
 * Checks the template pool, its variant that raises events, and the component that returns its own
 * object. A pool hands out a parked item when it has a live one and otherwise copies the template.
 * Returning an item deactivates it, puts it back under the template's parent at the template's
 * pose and parks it, last in, first out. The extended pool keeps to this path while also listing
 * what is handed out and announcing spawns, pops and returns.
 */
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "foundation/gameplay/PooledGameObject.h"
#include "foundation/gameplay/TemplatePoolExtended.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;
using ::testing::ElementsAre;

class Splat : public Engine::Behaviour {
    ENGINE_TYPE("Tests.Splat")
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        parent = GameObject::Create("Effects")->transform();
        auto* object = GameObject::Create("Splat", parent);
        object->transform()->SetLocalPosition({1, 2, 3});
        object->transform()->SetLocalScale({2, 2, 2});
        // Copies take over the inactive state, so an item from the pool stays inactive until its
        // user activates it.
        object->SetActive(false);
        templateItem = object->AddComponent<Splat>();
    }

    Engine::Testing::EngineScope engine;
    Engine::Transform* parent = nullptr;
    Splat* templateItem = nullptr;
};

TEST_F(PoolTest, AnEmptyPoolMakesANamedCopyUnderTheTemplatesParentEachTime) {
    TemplatePool<Splat> pool(templateItem);
    Splat* first = pool.Get();
    // Nothing has been returned yet, so the second call has to make another copy.
    Splat* second = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, templateItem);
    for (Splat* item : {first, second}) {
        // The copy carries the template's plain name, with nothing added to mark it as a copy.
        EXPECT_EQ(item->name(), "Splat");
        EXPECT_EQ(item->transform()->parent(), parent);
        EXPECT_EQ(item->transform()->localPosition(), Vector3(1, 2, 3));
        EXPECT_FALSE(item->gameObject()->activeSelf()); // the template's state: the caller activates
    }
}

TEST_F(PoolTest, TheLastReturnedIsHandedOutFirstAtTheTemplatesCurrentPose) {
    TemplatePool<Splat> pool(templateItem);
    Splat* a = pool.Get();
    Splat* b = pool.Get();
    pool.Return(a);
    pool.Return(b);
    // The template moves after both items are parked. Finding them at the new pose shows that the
    // pose is applied on Get and not just on Return.
    templateItem->transform()->SetPositionAndRotation({5, 0, 0}, Quaternion::Euler(0, 90, 0));

    // b was parked last, so it comes out first.
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(b->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(b->transform()->rotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(pool.Get(), a);
    EXPECT_TRUE(pool.Pool.empty());
}

TEST_F(PoolTest, ReturnParksOncePutsTheItemBackAndDeactivatesIt) {
    TemplatePool<Splat> pool(templateItem);
    Splat* item = pool.Get();
    item->gameObject()->SetActive(true);
    // Parent, position and scale are all changed here, so that the checks below can tell that
    // Return restores each of them.
    item->transform()->SetParent(GameObject::Create("Elsewhere")->transform());
    item->transform()->SetPosition({9, 9, 9});
    item->transform()->SetLocalScale({5, 5, 5});

    pool.Return(item);
    // A second Return of a parked item must not park it again, or two later calls to Get would
    // hand the same object to two users.
    pool.Return(item);
    EXPECT_EQ(pool.Pool.size(), 1u);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(item->transform()->parent(), parent);
    EXPECT_EQ(item->transform()->position(), templateItem->transform()->position());
    EXPECT_EQ(item->transform()->localScale(), Vector3(2, 2, 2));

    // The template is deactivated but never parked; nothing and the dead are ignored.
    templateItem->gameObject()->SetActive(true);
    pool.Return(templateItem);
    pool.Return(nullptr);
    EXPECT_FALSE(templateItem->gameObject()->activeSelf());
    EXPECT_EQ(pool.Pool.size(), 1u);
}

TEST_F(PoolTest, AParkedItemDestroyedElsewhereIsNeverHandedOut) {
    TemplatePool<Splat> pool(templateItem);
    Splat* a = pool.Get();
    Splat* b = pool.Get();
    pool.Return(a);
    pool.Return(b);
    // b is on top of the stack when it is destroyed, so Get has to pass over the dead entry to
    // reach a.
    Engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(pool.Get(), a);
    // With a handed out and b dead nothing usable is parked, so the pool falls back to copying the
    // template.
    Splat* fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_NE(fresh, a);
}

// Turns the pool's three events into strings in one list, so that a test can compare both which
// events were raised and their order.
class ExtendedPoolTest : public PoolTest {
protected:
    ExtendedPoolTest() {
        pool.OnSpawn += [this](Splat* s) { events.push_back("spawn " + Label(s)); };
        pool.OnPop += [this](Splat* s) { events.push_back("pop " + Label(s)); };
        pool.OnReturn += [this](Splat* s) { events.push_back("return " + Label(s)); };
    }

    // Numbers an item by when it was first seen, so one object keeps its label across events. Null
    // gets "none" and uses up no number. The lookup has a side effect: an unknown item is added to
    // the known list.
    std::string Label(Splat* s) {
        if (s == nullptr) {
            return "none";
        }
        for (std::size_t i = 0; i < known.size(); ++i) {
            if (known[i] == s) {
                return std::to_string(i);
            }
        }
        known.push_back(s);
        return std::to_string(known.size() - 1);
    }

    // The base fixture's constructor has already run at this point, so the template item it
    // created can be passed in.
    TemplatePoolExtended<Splat> pool{templateItem};
    std::vector<Splat*> known;
    std::vector<std::string> events;
};

TEST_F(ExtendedPoolTest, AFreshCopyIsAnnouncedAsSpawnedThenPoppedAndAReusedOneOnlyPopped) {
    Splat* item = pool.Get();
    pool.Return(item);
    EXPECT_EQ(pool.Get(), item);
    // The first Get makes a copy and raises spawn before pop. The second finds the parked item and
    // raises pop alone.
    EXPECT_THAT(events, ElementsAre("spawn 0", "pop 0", "return 0", "pop 0"));
    // Return took the item off the handed-out list and the second Get put it back, so it is listed
    // once.
    ASSERT_EQ(pool.Spawned.size(), 1u);
    EXPECT_EQ(pool.Spawned[0], item);
}

TEST_F(ExtendedPoolTest, ReturnIsAnnouncedEvenForItemsThatWereNeverHandedOut) {
    pool.Return(nullptr);
    pool.Return(templateItem);
    // Both calls are announced although neither parks something. The template gets label 0 because
    // null took no number.
    EXPECT_THAT(events, ElementsAre("return none", "return 0"));
    EXPECT_TRUE(pool.Pool.empty());
}

TEST_F(ExtendedPoolTest, ReturnAllParksEveryHandedOutItemInHandOutOrder) {
    // With nothing handed out, this raises no event.
    pool.ReturnAll();
    EXPECT_TRUE(events.empty());

    Splat* a = pool.Get();
    Splat* b = pool.Get();
    Splat* c = pool.Get();
    // Drops the spawn and pop entries but keeps the known list, so a, b and c stay 0, 1 and 2.
    events.clear();
    pool.ReturnAll();
    EXPECT_THAT(events, ElementsAre("return 0", "return 1", "return 2"));
    EXPECT_TRUE(pool.Spawned.empty());
    // Items are parked in the order a, b, c, so they come back out in reverse.
    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(ExtendedPoolTest, ReturningASequenceDoesTheBookkeepingForEachItem) {
    Splat* a = pool.Get();
    Splat* b = pool.Get();
    events.clear();
    // The sequence is deliberately not in hand-out order: the events follow the sequence, b before
    // a.
    pool.Return(std::vector<Splat*>{b, a});
    EXPECT_THAT(events, ElementsAre("return 1", "return 0"));
    EXPECT_TRUE(pool.Spawned.empty());
    // a was returned last and is therefore on top.
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(ExtendedPoolTest, AHandlersExceptionReachesTheCaller) {
    // This handler is added beside the recording one from the fixture. What it throws must pass
    // through both the event and Get.
    pool.OnPop += [](Splat*) { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(pool.Get(), std::runtime_error);
}

class Marker : public Engine::Behaviour {
    ENGINE_TYPE("Tests.Marker")
};

class PooledObjectTest : public ::testing::Test {
protected:
    Engine::Testing::EngineScope engine;
};

TEST_F(PooledObjectTest, ReturnWithoutAPoolDestroysTheObject) {
    auto* pooled = GameObject::Create("Visual")->AddComponent<PooledGameObject>();
    // Taken before the return so that the test can watch the object's life: the reference turns
    // false once the object is gone.
    Engine::Ref<GameObject> object(pooled->gameObject());
    pooled->Return();
    // Without a pool, Return only requests the destruction. The object can still be reached until
    // the next step carries it out.
    EXPECT_TRUE(object->IsDestroyRequested());
    Engine::Application::Step(0.02f);
    EXPECT_FALSE(object);
}

TEST_F(PooledObjectTest, ReturnWithAPoolParksTheObjectInactive) {
    auto* templateObject = GameObject::Create("Visual");
    templateObject->SetActive(false);
    TemplatePool<PooledGameObject> pool(templateObject->AddComponent<PooledGameObject>());
    PooledGameObject* item = pool.Get();
    // Once a pool is set, Return parks the object there and does not ask for its destruction.
    item->SetPool(&pool);
    item->gameObject()->SetActive(true);
    item->Return();
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(pool.Pool.size(), 1u);
    EXPECT_EQ(pool.Get(), item);
}

TEST_F(PooledObjectTest, TheCacheHoldsTheLastTypeAskedFor) {
    auto* object = GameObject::Create("Visual");
    auto* pooled = object->AddComponent<PooledGameObject>();
    auto* marker = object->AddComponent<Marker>();
    EXPECT_EQ(pooled->GetCachedComponent<Marker>(), marker);
    // There is a single slot, so asking for another type replaces what was cached for the previous
    // one.
    EXPECT_EQ(pooled->cachedComponent.Get(), marker);
    EXPECT_EQ(pooled->GetCachedComponent<Engine::Transform>(), object->transform());
    EXPECT_EQ(pooled->cachedComponent.Get(), object->transform());
    EXPECT_EQ(pooled->GetCachedComponent<Splat>(), nullptr);
    // A failed lookup also overwrites the slot, so the Transform from the previous request is not
    // left behind.
    EXPECT_EQ(pooled->cachedComponent.Get(), nullptr);
}

} // namespace
} // namespace Vorn
