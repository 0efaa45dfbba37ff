// Moving-platform links: the link is usable only while its end is within the height bounds (and close
// enough), the bots on the start platform wait at the wait spot while it is not or while the next
// platform is full, and go on once it is usable again.

#include "bots/AI_VolumeTrigger.h"
#include "bots/BotPelvis.h"
#include "bots/markup/PlatformOffMeshLink.h"
#include "bots/tests/BotWorld.h"
#include "engine/core/Transform.h"
#include "engine/navigation/OffMeshLink.h"

#include <gtest/gtest.h>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

class PlatformLinkTest : public Testing::BotWorld {
protected:
    /// A start platform at `at`: its bot volume (a 6 m box around `at`), a link from `at` + (2, 0, 0) to an
    /// end on `endParent` (the moving platform), a wait spot and the platform link; `setup` runs before it
    /// wakes.
    template <class F>
    PlatformOffMeshLink* Platform(const Vector3& at, F&& setup) {
        Engine::GameObject* object = Engine::GameObject::Create("platform");
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* volume = object->AddComponent<AI_VolumeTrigger>();
        volume->useSegments = false;
        volume->volume.box.min = at - Vector3(3.0f, 1.0f, 3.0f);
        volume->volume.box.max = at + Vector3(3.0f, 3.0f, 3.0f);
        auto* link = object->AddComponent<Engine::OffMeshLink>();
        link->startTransform = Point("start", at + Vector3(2.0f, 0.0f, 0.0f));
        link->endTransform = Point("end", at + Vector3(6.0f, 0.5f, 0.0f));
        auto* platform = object->AddComponent<PlatformOffMeshLink>();
        platform->waitSpot = Point("wait", at + Vector3(-2.0f, 0.0f, 1.0f));
        setup(*platform);
        object->SetActive(true);
        return platform;
    }
    static Engine::Transform* Point(const char* name, const Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        return object->transform();
    }
    static bool Waiting(const AI_Controller& bot, const Vector3& spot) {
        return bot.Actions.State == AI_ActionState::GoToDestinationAndWait && bot.Movement.HasDestination &&
               Vector3::Distance(bot.Movement.Destination, spot) < 0.6f;
    }
    static bool Released(const AI_Controller& bot) {
        return bot.Actions.State == AI_ActionState::None && !bot.Movement.HasDestination;
    }
};

TEST_F(PlatformLinkTest, UsableOnlyWhileTheEndIsWithinBounds) {
    struct Case {
        const char* what;
        bool relative;
        bool byDistance;
        Vector3 end; // relative to the start point, which is 2 m up
        bool usable;
    };
    const Case cases[] = {
        {"level", true, false, {4.0f, 0.0f, 0.0f}, true},
        {"at the upper bound", true, false, {4.0f, 1.0f, 0.0f}, true},
        {"risen 1.2 m", true, false, {4.0f, 1.2f, 0.0f}, false},
        {"below the start", true, false, {4.0f, -0.1f, 0.0f}, false},
        // Absolute bounds: 0 to 1 m above the world's zero, whatever the start's height.
        {"absolute, 2.5 m up", false, false, {4.0f, 0.5f, 0.0f}, false},
        {"absolute, at 0.5 m", false, false, {4.0f, -1.5f, 0.0f}, true},
        {"ends too far apart", true, true, {4.0f, 0.5f, 0.0f}, false},
        {"ends close", true, true, {1.5f, 0.5f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlatformOffMeshLink* platform = Platform({20.0f, 0.0f, 20.0f}, [&c](PlatformOffMeshLink& p) {
            p.limitYRelative = c.relative;
            p.limitLinkByDistance = c.byDistance;
        });
        Engine::OffMeshLink* link = platform->Link.Get();
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->autoUpdatePositions, c.relative || c.byDistance);
        link->startTransform->SetPosition({22.0f, 2.0f, 20.0f});
        link->endTransform->SetPosition(link->startTransform->position() + c.end);
        platform->OnUpdate();
        EXPECT_EQ(link->activated(), c.usable);
        platform->activated = false;
        platform->OnUpdate();
        EXPECT_FALSE(link->activated());
        Engine::Object::DestroyImmediate(platform->gameObject());
    }
}

TEST_F(PlatformLinkTest, BotsWaitWhileTheEndIsOutOfReachAndGoOnWhenItIsBack) {
    Character::Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    Run(0.3f);
    AI_Controller* bot = Bot(hero, false);
    Engine::GameObject* moving = Engine::GameObject::Create("moving platform");
    moving->transform()->SetPosition({6.0f, 0.0f, 0.0f});
    Engine::GameObject* jumpObject = Engine::GameObject::Create("jump");
    auto* jump = jumpObject->AddComponent<AI_VolumeTrigger>();
    jump->useSegments = false;
    PlatformOffMeshLink* platform = Platform({0.0f, 0.0f, 0.0f}, [&](PlatformOffMeshLink& p) {
        p.setEndLinkParent = moving->transform();
        p.jumpVolume = jump;
    });
    Engine::OffMeshLink* link = platform->Link.Get();
    EXPECT_EQ(link->endTransform->parent(), moving->transform());
    const Vector3 spot = platform->waitSpot->position();

    // On entering while the link is usable, a walk the bot had is dropped so that it picks its route again.
    bot->Movement.SetDestination({-10.0f, 0.0f, 0.0f});
    Run(0.2f);
    ASSERT_TRUE(platform->Volume->Contains(bot));
    EXPECT_TRUE(link->activated());
    EXPECT_TRUE(Released(*bot));

    // The platform rises 1.2 m above the start point, carrying the link's end.
    moving->transform()->SetPosition({6.0f, 0.7f, 0.0f});
    Run(0.1f);
    EXPECT_FALSE(link->activated());
    EXPECT_FALSE(jump->enabled());
    EXPECT_TRUE(Waiting(*bot, spot));
    Run(1.0f);
    EXPECT_EQ(bot->Actions.State, AI_ActionState::GoToDestinationAndWait);

    moving->transform()->SetPosition({6.0f, -0.3f, 0.0f});
    Run(0.1f);
    EXPECT_TRUE(link->activated());
    EXPECT_TRUE(jump->enabled());
    EXPECT_TRUE(Released(*bot));

    // Only a change instructs the bots: the route the bot picks next is left alone.
    bot->Movement.SetDestination({-10.0f, 0.0f, 0.0f});
    Run(0.3f);
    EXPECT_TRUE(bot->Movement.HasDestination);
}

TEST_F(PlatformLinkTest, ABotWaitsWhileTheNextPlatformIsFull) {
    Character::Hero* ahead = HeroAt(1, 1, {20.0f, 0.0f, 0.0f});
    Character::Hero* behind = HeroAt(2, 1, {0.0f, 0.0f, 0.0f});
    Run(0.3f);
    AI_Controller* first = Bot(ahead, false);
    AI_Controller* second = Bot(behind, false);
    PlatformOffMeshLink* next = Platform({40.0f, 0.0f, 0.0f}, [](PlatformOffMeshLink&) {});
    PlatformOffMeshLink* start =
        Platform({0.0f, 0.0f, 0.0f}, [next](PlatformOffMeshLink& p) { p.nextPlatform = next; });
    Run(0.2f);
    ASSERT_TRUE(start->Volume->Contains(second));
    EXPECT_TRUE(Released(*second));

    // One bot on the next platform fills it.
    next->Volume->volume.box.min = Vector3(17.0f, -1.0f, -3.0f);
    next->Volume->volume.box.max = Vector3(23.0f, 3.0f, 3.0f);
    Run(0.2f);
    ASSERT_TRUE(next->Volume->Contains(first));
    EXPECT_TRUE(Waiting(*second, start->waitSpot->position()));

    next->Volume->volume.box.min = Vector3(37.0f, -1.0f, -3.0f);
    next->Volume->volume.box.max = Vector3(43.0f, 3.0f, 3.0f);
    Run(0.2f);
    EXPECT_FALSE(next->Volume->Contains(first));
    EXPECT_TRUE(Released(*second));
}

} // namespace
} // namespace Vorn::Gameplay
