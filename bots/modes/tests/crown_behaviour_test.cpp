// The crown bot's decisions: which free crown it walks to and where it stands to pick it up, what a
// crown changing hands does to it, keeping a worn crown at safe spots, and the hardest difficulty going
// after enemy wearers.

#include "match/modes/crown/tests/CrownWorld.h"

#include "bots/AI_Attack.h"
#include "bots/AI_Controller.h"
#include "bots/WalkPoint.h"
#include "bots/modes/AI_CrownBehaviour.h"
#include "bots/modes/BotBehaviourRegistration.h"
#include "engine/math/Random.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/chicken/ChickenModeManager.h"
#include "match/modes/crown/CrownBotFactory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Builds crown bots by hand and drives them step by step. BotAt creates a hero with a controller
// and a crown behaviour, CrownAt places a free crown, and Decide lets the idle state choose what
// comes next. Changes reach a bot in two ways: a crown changing owner is handled inside the call
// that changes it, while a moved crown is noticed in the state's next OnUpdate. Several rows share
// one world, so what a row creates must be cleared before it can affect the next.
class CrownBehaviourTest : public Testing::CrownWorld {
protected:
    void SetUp() override {
        CrownWorld::SetUp();
        // A fixed seed makes the random choice between crowns repeat from run to run.
        Engine::Random::InitState(37);
        WalkPoint::Reset();
        InstallBotBehaviours();
        // The ground the bots' downward ray looks for: the floor's top at y 0, on the environment layer.
        Engine::GameObject* ground = Engine::GameObject::Create("environment");
        ground->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        // One metre thick and centred at y -0.5, so its top is at y 0. It covers x from -10 to 10
        // and z from -11 to 11; a position outside that has no ground from this box.
        ground->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 1.0f, 22.0f});
        Frames(1);
    }
    // The factories and walk points are static and would carry over into later tests, so they are
    // cleared here, and the random state is set back as well.
    void TearDown() override {
        BrawlModeManager::BotBehaviourFactory = {};
        ChickenModeManager::BotBehaviourFactory = {};
        CrownBotFactory::Reset();
        WalkPoint::Reset();
        CrownWorld::TearDown();
        Engine::Random::InitState(0);
    }

    // Handles to one bot. The brain is a plain pointer into the behaviour the controller holds, so
    // it is valid only until that behaviour is replaced.
    struct Bot {
        Body body;
        AI_Controller* bot;
        AI_CrownBehaviour* brain;
        AI_State<AI_CrownBehaviour>* State() const { return brain->State(); }
    };
    // Assembles a bot without the mode's own spawning. The hero reference and the breast bone are
    // filled in by hand, and the behaviour comes from the crown mode's factory, so a missing
    // installation in SetUp shows up here.
    Bot BotAt(std::uint8_t controller, float x, float z = 0.0f) {
        Body body = Hero(controller, x, z, true);
        body.hero->Body.Breast.trans = body.hero->transform()->Find("bones/breast_bone");
        EXPECT_NE(body.hero->Body.Breast.trans, nullptr);
        auto* bot = body.record->gameObject()->AddComponent<AI_Controller>();
        bot->hero = body.hero;
        bot->hasHero = true;
        // Holds the controller back for the whole test, so that running frames does not make the
        // bot decide by itself.
        bot->disableUntil = std::numeric_limits<float>::max();
        // This shared pointer keeps the behaviour alive until the controller has taken it over;
        // the raw brain pointer returned below depends on that.
        std::shared_ptr<AI_BehaviourBase> made = CrownBotFactory::createBehaviour();
        auto* brain = dynamic_cast<AI_CrownBehaviour*>(made.get());
        EXPECT_NE(brain, nullptr) << "the crown mode's factory makes the crown behaviour";
        bot->ReplaceBehaviour(made);
        bot->settings->randomActionChance = 0;
        return {body, bot, brain};
    }
    /// A free crown, placed at `at` once it has settled.
    CrownObject* CrownAt(const Vector3& at) {
        CrownObject* crown = Crown({at.x, 2.0f, at.z});
        Frames(2);
        // The crown has to have registered itself by now, which is why two frames run first.
        EXPECT_NE(std::find(CrownObject::Spawned.begin(), CrownObject::Spawned.end(), crown), CrownObject::Spawned.end());
        crown->transform()->SetPosition(at);
        return crown;
    }
    // Adds the point to the full list and to the list of its type, since the two are separate and
    // filling one does not fill the other.
    static void SafeSpot(const Vector3& at) {
        auto point = std::make_shared<WalkPoint>();
        point->type = WalkTargetType::SafeSpot;
        point->position = at;
        WalkPoint::All.push_back(point);
        WalkPoint::Filtered[WalkTargetType::SafeSpot].push_back(point);
    }
    // Clearing the state first ends whatever the bot was doing. The idle state's update is then
    // called directly, although idle is not the current state, and it picks the next one.
    static void Decide(const Bot& bot) {
        bot.brain->SetState(nullptr);
        bot.brain->idle->OnUpdate();
    }
};

// One row: where the crown is, and the exact place the bot should walk to.
struct GroundCase {
    const char* name;
    Vector3 crown;
    Vector3 destination;
};

// With floor in reach, the destination is the spot under the crown shifted by 0.5 on each axis: a
// crown at (2, 3, 1) has floor at (2, 0, 1), giving (2.5, 0.5, 1.5). Without it, the crown's own
// position is used, one metre lower: (2, 4.2, 1) gives (2, 3.2, 1). The reach downward ends
// somewhere between 3.9 and 4.2 m.
TEST_F(CrownBehaviourTest, TheBotWalksBesideTheFloorUnderACrownOrAMetreBelowOneWithoutFloorNear) {
    const GroundCase cases[] = {
        {"floor 3 m below", {2.0f, 3.0f, 1.0f}, {2.5f, 0.5f, 1.5f}},
        {"floor 3.9 m below", {2.0f, 3.9f, 1.0f}, {2.5f, 0.5f, 1.5f}},
        {"floor 4.2 m below", {2.0f, 4.2f, 1.0f}, {2.0f, 3.2f, 1.0f}},
        {"over the pit", {PitX, 2.0f, 1.0f}, {PitX, 1.0f, 1.0f}},
    };
    Bot bot = BotAt(1, -5.0f);
    CrownObject* crown = CrownAt({0.0f, 1.2f, 0.0f});
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        crown->transform()->SetPosition(c.crown);
        ASSERT_TRUE(bot.brain->moveTowards->TryStart());
        EXPECT_EQ(bot.State(), bot.brain->moveTowards.get());
        ASSERT_TRUE(bot.bot->Movement.HasDestination);
        const Vector3 to = bot.bot->Movement.Destination;
        EXPECT_NEAR(to.x, c.destination.x, 1e-4f);
        EXPECT_NEAR(to.y, c.destination.y, 1e-4f);
        EXPECT_NEAR(to.z, c.destination.z, 1e-4f);
        // Ends the walk so that the next TryStart works out a destination from the crown's new
        // place.
        bot.brain->SetState(nullptr);
    }
}

// The bot is 1 m from one crown and 11 m from the other. Choosing by distance would give 40 to 0;
// an even draw gives about 20 each, and the bound of 8 leaves room for chance.
TEST_F(CrownBehaviourTest, OfTwoFreeCrownsEitherIsChosenNotTheNearer) {
    Bot bot = BotAt(1, -6.0f);
    CrownAt({-5.0f, 1.2f, 0.0f});
    CrownAt({5.0f, 1.2f, 0.0f});
    CrownObject* worn = CrownAt({0.0f, 1.2f, 5.0f});
    worn->SetOwnerId(Hero(2, 8.0f, 8.0f).record->netId());
    int nearer = 0;
    int farther = 0;
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(bot.brain->moveTowards->TryStart());
        (bot.bot->Movement.Destination.x < 0.0f ? nearer : farther)++;
        // Free crowns lie at z 0 and give a destination at z 0.5, whereas the worn one at z 5
        // would give 5.5.
        EXPECT_LT(bot.bot->Movement.Destination.z, 2.0f) << "never the worn crown";
        bot.brain->SetState(nullptr);
    }
    EXPECT_GE(nearer, 8);
    EXPECT_GE(farther, 8);
}

// Distance is measured on the ground plane from the destination, not from the bot. The crown at x
// 0 gives a destination at (0.5, 0.5), which is 0.71 m away; once moved to x 1.5 it is 1 m off in
// x and 0.5 m in z, about 1.12 m, and the walk ends.
TEST_F(CrownBehaviourTest, TheWalkLastsWhileAFreeCrownLiesWithinAMetreOfTheDestination) {
    Bot bot = BotAt(1, -6.0f);
    CrownObject* crown = CrownAt({0.0f, 1.2f, 0.0f});
    ASSERT_TRUE(bot.brain->moveTowards->TryStart());
    bot.brain->moveTowards->OnUpdate();
    EXPECT_EQ(bot.State(), bot.brain->moveTowards.get()) << "the destination is 0.7 m off on the ground plane";
    crown->transform()->SetPosition({1.5f, 1.2f, 0.0f});
    bot.brain->moveTowards->OnUpdate();
    EXPECT_EQ(bot.State(), bot.brain->idle.get()) << "the crown moved 1.1 m from the destination";

    crown->transform()->SetPosition({0.0f, 1.2f, 0.0f});
    ASSERT_TRUE(bot.brain->moveTowards->TryStart());
    // No OnUpdate follows: the change of owner itself has to end the walk.
    crown->SetOwnerId(Hero(2, 8.0f, 8.0f).record->netId());
    EXPECT_EQ(bot.State(), bot.brain->idle.get()) << "someone else took it";
}

// One row: the bot's own pick-up or a drop by someone else, the distance of the drop along x, and
// whether the bot becomes idle.
struct ChangeCase {
    const char* name;
    bool ownPickUp;   // else the crown is dropped
    float dropDistance;
    bool idle;
};

// A drop counts up to a limit between 2.2 and 2.3 m; farther away, the bot carries on with its
// flight. Its own pick-up always interrupts it.
TEST_F(CrownBehaviourTest, PickingUpACrownOrOneDroppingCloseByMakesTheBotDecideAnewWhateverItDoes) {
    const ChangeCase cases[] = {
        {"the bot picks it up", true, 0.0f, true},
        {"dropped 2.2 m away", false, 2.2f, true},
        {"dropped 2.3 m away", false, 2.3f, false},
    };
    std::uint8_t controller = 1;
    float z = -8.0f;
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bot bot = BotAt(controller++, -8.0f, z);
        Body holder = Hero(controller++, 8.0f, z);
        CrownObject* crown = CrownAt({-6.0f, 1.2f, z});
        // Gives the flight a destination on the far side of the arena.
        SafeSpot({8.0f, 0.0f, z + 2.0f});
        bot.brain->SetState(bot.brain->runToSafeSpot.get());
        ASSERT_EQ(bot.State(), bot.brain->runToSafeSpot.get());
        if (c.ownPickUp) {
            crown->SetOwnerId(bot.body.record->netId());
        } else {
            crown->SetOwnerId(holder.record->netId());
            // Set again because the holder's pick-up in the line before may already have changed
            // the state, and the row is about the drop.
            bot.brain->SetState(bot.brain->runToSafeSpot.get());
            crown->transform()->SetPosition({-8.0f + c.dropDistance, 0.0f, z});
            // The drop is announced by raising the event directly, with null as the first player
            // and the holder as the second. The crown's owner id is left as it was, so the bot
            // must react to the event and the crown's position.
            CrownModeEvents::OnCrownOwnerChanged.Invoke(nullptr, holder.record, crown);
        }
        EXPECT_EQ(bot.State() == bot.brain->idle.get(), c.idle);
        bot.brain->SetState(nullptr);
        // The crown and the safe spot are removed so that the next row's bot meets only its own.
        Engine::Object::Destroy(crown->gameObject());
        Frames(1);
        WalkPoint::Reset();
        z += 8.0f;
    }
}

// One bot is taken through four situations in turn: wearing a crown with no safe spot and another
// crown free, then with no crown free, then with a safe spot, and at last without its crown. Each
// step builds on what the previous one left behind.
TEST_F(CrownBehaviourTest, AWearerKeepsItsCrownAtSafeSpotsAndWithoutOneDecidesAsIfItWoreNone) {
    Bot bot = BotAt(1, -6.0f);
    CrownObject* worn = CrownAt({-6.0f, 1.2f, 4.0f});
    CrownObject* other = CrownAt({6.0f, 1.2f, 4.0f});
    worn->SetOwnerId(bot.body.record->netId());
    ASSERT_TRUE(bot.brain->HoldsCrown());

    Decide(bot);
    EXPECT_EQ(bot.State(), bot.brain->moveTowards.get()) << "no safe spot: the other free crown";
    // With both crowns worn and still no safe spot there is nothing to walk to, and the bot must
    // not enter the keeping state without a destination.
    other->SetOwnerId(Hero(2, 8.0f, -8.0f).record->netId());
    Decide(bot);
    EXPECT_NE(bot.State(), bot.brain->keep.get());

    SafeSpot({-6.0f, 0.0f, -6.0f});
    Decide(bot);
    ASSERT_EQ(bot.State(), bot.brain->keep.get());
    EXPECT_EQ(bot.bot->Movement.Destination, Vector3(-6.0f, 0.0f, -6.0f));
    bot.brain->keep->OnUpdate();
    EXPECT_EQ(bot.State(), bot.brain->keep.get()) << "walking to the spot";

    // Owner 0 means nobody wears it. Here the state is checked after an update, not straight after
    // the change.
    worn->SetOwnerId(0);
    bot.brain->keep->OnUpdate();
    EXPECT_EQ(bot.State(), bot.brain->idle.get()) << "the crown is gone";
}

// One row: whether the wearer is on the bot's team, and whether it is attacked.
struct HolderCase {
    const char* name;
    bool sameTeam;
    bool attacked;
};

// The wearer stands 16 m from the bot, so the rule is not limited to enemies close by. Only the
// team differs between the rows.
TEST_F(CrownBehaviourTest, OnHardTheBotGoesAfterAnEnemyWearingACrown) {
    const HolderCase cases[] = {
        {"an enemy wears it", false, true},
        {"a teammate wears it", true, false},
    };
    std::uint8_t controller = 1;
    float z = -8.0f;
    for (const HolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bot bot = BotAt(controller++, -8.0f, z);
        bot.bot->m_Difficulty = Difficulty::Hard;
        Body holder = Hero(controller++, 8.0f, z);
        if (c.sameTeam) {
            // Done before the crown gets its owner, so that the wearer is already a teammate when
            // the bot hears of it.
            holder.record->SetTeamID(bot.body.record->TeamID());
        }
        CrownObject* crown = CrownAt({8.0f, 1.2f, z});
        crown->SetOwnerId(holder.record->netId());
        Decide(bot);
        // State and target are joined into one condition, so attacking somebody else does not
        // count as going after the wearer.
        EXPECT_EQ(bot.State() == bot.brain->attacking.get() && bot.bot->Attack.Target() == holder.hero, c.attacked);
        bot.brain->SetState(nullptr);
        Engine::Object::Destroy(crown->gameObject());
        // A wearer left standing could draw the next row's bot, so both the hero and its crown go,
        // and a frame runs to complete the removal.
        Engine::Object::Destroy(holder.hero->gameObject());
        Frames(1);
        z += 8.0f;
    }
}

} // namespace
} // namespace Vorn::Gameplay
