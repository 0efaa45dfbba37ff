// The mirror and shadow clones: their records made at the Super's start (capped, topped up by the player's
// next hero, at the owner's level), uses refused when every clone is out, placement beside or on the owner,
// ageing and vanishing, the score hand-over and team changes, the shadow clone split off inside its owner, in
// each role of the authority.

#include "bots/AI_BackendData.h"
#include "bots/AI_Controller.h"
#include "bots/clones/AI_MirrorCloneBehaviour.h"
#include "bots/clones/AI_ShadowCloneBehaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "match/ModeEventsBase.h"
#include "supers/spawning/MirrorClone.h"
#include "supers/spawning/MirrorCloneController.h"
#include "supers/spawning/MirrorCloneProperties.h"
#include "supers/spawning/ShadowClone.h"
#include "supers/spawning/ShadowCloneController.h"
#include "supers/tests/SuperWorld.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

using Character::Hero;
using Engine::Vector3;

// The fixture's scenarios run twice, as a dedicated server and as a host, in a small simulated
// world. A hero's start makes the clone records, each held by a controller that the Super lists; a
// charged press then brings out a character for one of them. The tests follow that chain from
// Super to controller to record to character to hero. The catalogue and the list of spawned
// characters are static state, so tuning has to be changed before the hero that should use it
// starts, and frames have to be stepped before results are read.
class MirrorCloneTest : public Testing::SuperWorld, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SuperWorld::SetUp();
        // The base set-up runs first because the host role is added to a world that already
        // exists.
        if (GetParam()) {
            BecomeHost();
        }
    }

    /// Replaces the mirror clone's catalog tuning (as the designer would) before a hero starts.
    static void Tune(const std::string& properties) {
        // Works on a fresh copy of the stock items, so a second call in the same test still finds
        // the stock text to replace, whatever the first call put into the shared catalogue.
        auto items = Testing::GameCatalog();
        bool replaced = false;
        for (auto& item : items) {
            if (item.id == "h_chameleon") {
                // The tuning is JSON stored as a string inside other JSON, hence the backslash
                // before each quote. The match is exact text: a changed stock value, or the same
                // keys in another order, makes the search fail.
                const auto at = item.customData.find(R"({\"maxCloneCount\":3,\"maxLifetime\":30,)"
                                                     R"(\"relativeSpawnLvl\":true,\"spawnLvl\":0})");
                // A fatal assertion returns from this helper alone, which is why the helper
                // returns void. The calling test runs on, already marked as failed.
                ASSERT_NE(at, std::string::npos);
                std::string escaped;
                for (char c : properties) {
                    // Callers pass plain JSON and the quotes are escaped here to suit the outer
                    // string: {"spawnLvl":2} goes in as {\"spawnLvl\":2}.
                    if (c == '"') {
                        escaped += "\\\"";
                    } else {
                        escaped += c;
                    }
                }
                // The length removed comes from a second copy of the searched text. Both copies
                // must stay identical, or the replacement would cut too much or too little of the
                // surrounding data.
                item.customData.replace(at,
                                        std::string(R"({\"maxCloneCount\":3,\"maxLifetime\":30,)"
                                                    R"(\"relativeSpawnLvl\":true,\"spawnLvl\":0})")
                                            .size(),
                                        escaped);
                replaced = true;
            }
        }
        // Guards against a catalogue without the hero's item, where the loop would change nothing
        // and the test would run on stock tuning.
        ASSERT_TRUE(replaced);
        Lumio::Shared::Models::SharedCatalog::Reset();
        ASSERT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(items));
    }

    // Null when the hero's Super is of another type, so tests check the result before using it.
    static MirrorClone* CloneSuperOf(const Hero* hero) { return dynamic_cast<MirrorClone*>(SuperOf(hero)); }

    // The check for the Super is a non-fatal one because fatal assertions cannot be used in a
    // function that returns a value; tests that need the Super assert it again themselves.
    Hero* Chameleon(std::uint8_t controller, std::uint8_t team, const Vector3& feet, int level = 0) {
        Hero* hero = HeroAt(controller, team, "h_chameleon", feet, level);
        EXPECT_NE(CloneSuperOf(hero), nullptr);
        return hero;
    }

    /// Charges and presses; true when a clone came out (its character exists a frame later).
    bool Use(Hero* owner) {
        // The refill comes first so that energy is never the reason for a refusal, which lets a
        // test call this several times in a row.
        Charge(owner);
        // The comparison is on the count of all spawned characters, so a caller must not add or
        // remove another one during the two frames that follow.
        const std::size_t before = Characters();
        PressSuper(owner);
        Step();
        Step();
        return Characters() > before;
    }
    static std::size_t Characters() { return Networking::NetworkCharacter::Spawned.size(); }

    // Null when the controller has no record or the record has no character, which is the normal
    // state of a clone that is not out.
    static Hero* CloneHero(MirrorCloneController* controller) {
        Networking::NetworkCharacter* character =
            controller->Data() != nullptr ? controller->Data()->Character() : nullptr;
        return character != nullptr ? dynamic_cast<Hero*>(character->Hero()) : nullptr;
    }
    // A hero without a pelvis is reported a million units away on each axis, so its distance to a
    // real pelvis fails the nearness checks instead of passing by accident.
    static Vector3 Pelvis(const Hero* hero) {
        return hero->PelvisPosition().value_or(Vector3{1e6f, 1e6f, 1e6f});
    }
    // Height is left out, so a clone that crouches or falls still counts as near. From (0, 0, 0)
    // to (3, 9, 4) the result is 5.
    static float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

TEST_P(MirrorCloneTest, ThreeRecordsAtStartAndAUseWithEveryCloneOutIsRefusedAtNoCost) {
    Hero* owner = Chameleon(1, 2, {0.0f, 0.0f, 0.0f});
    MirrorClone* super = CloneSuperOf(owner);
    ASSERT_NE(super, nullptr);
    // The order of this list matters below: the first use is expected to bring out the clone of
    // the first record, the second use that of the second, and so on.
    const auto controllers = super->SpawnedControllers();
    ASSERT_EQ(controllers.size(), 3u);
    for (MirrorCloneController* controller : controllers) {
        PlayerData* record = controller->Data();
        EXPECT_TRUE(record->IsIgnored());
        // The record is a real PlayerData, yet it must stay out of the static list of created
        // players, so code that walks that list does not meet it.
        EXPECT_EQ(std::count(PlayerData::Created.begin(), PlayerData::Created.end(), record), 0);
        EXPECT_EQ(record->TeamID(), 2);
        EXPECT_EQ(record->HeroId(), "h_chameleon");
        // The owner holds controller 1. The clones need ids of their own, also different from one
        // another, because a character is matched to its record by controller id.
        EXPECT_NE(record->ControllerID(), 1);
        auto* bot = controller->GetComponent<AI_Controller>();
        ASSERT_NE(bot, nullptr);
        EXPECT_NE(dynamic_cast<AI_MirrorCloneBehaviour*>(bot->Behaviour.get()), nullptr);
        EXPECT_EQ(controller->OriginalData(), owner->Character()->Data());
    }
    EXPECT_NE(controllers[0]->Data()->ControllerID(), controllers[1]->Data()->ControllerID());
    EXPECT_NE(controllers[1]->Data()->ControllerID(), controllers[2]->Data()->ControllerID());
    // The id is the owner's id, an underscore and the record's index from zero, so the third
    // record ends in 2.
    EXPECT_EQ(controllers[0]->Data()->PlayerID(), "p1_0");
    EXPECT_EQ(controllers[2]->Data()->PlayerID(), "p1_2");

    for (int i = 0; i < 3; ++i) {
        // The bar is filled before readiness is asked, so the answer depends on whether a clone is
        // free and not on energy.
        Charge(owner);
        EXPECT_TRUE(super->UIReadyToUse()) << i;
        ASSERT_TRUE(Use(owner)) << i;
        Hero* clone = CloneHero(controllers[static_cast<std::size_t>(i)]);
        ASSERT_NE(clone, nullptr) << i;
        EXPECT_EQ(clone->Character()->ControllerID(),
                  controllers[static_cast<std::size_t>(i)]->Data()->ControllerID());
        EXPECT_EQ(SuperObjectOf(clone), nullptr) << "a clone has no Super";
    }
    // The bar is full and all three clones are out, so the lack of a free clone is what makes the
    // Super unready. The energy still reads 100 after the press, which shows that the refusal
    // charged nothing.
    Charge(owner);
    EXPECT_FALSE(super->UIReadyToUse());
    const std::size_t before = Characters();
    PressSuper(owner);
    Step();
    EXPECT_EQ(Characters(), before);
    EXPECT_FLOAT_EQ(owner->Status()->Energy(), 100.0f);
}

TEST_P(MirrorCloneTest, AStartMakesAtMostTenRecordsAndThePlayersNextHeroTopsUp) {
    Tune(R"({"maxCloneCount":12,"maxLifetime":30,"relativeSpawnLvl":true,"spawnLvl":0})");
    // The player's record is made apart from the hero, so that two heroes in turn can belong to
    // the same player and the second can find what the first left.
    PlayerData* record = Player(1, 0, "h_chameleon");
    Hero* first = HeroAt(record, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(CloneSuperOf(first), nullptr);
    // Twelve are wanted and one start makes ten. The second hero adds the missing two, 10 + 2 =
    // 12, and does not make a new set.
    EXPECT_EQ(CloneSuperOf(first)->SpawnedControllers().size(), 10u);
    server.Destroy(first->gameObject());
    Step();
    Step();
    Hero* second = HeroAt(record, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(CloneSuperOf(second), nullptr);
    EXPECT_EQ(CloneSuperOf(second)->SpawnedControllers().size(), 12u);
}

// One row of the level rule. A relative level is the owner's level plus spawnLvl, held within the
// allowed range; otherwise spawnLvl is taken and the owner's level plays no part.
struct LevelCase {
    const char* name;
    int ownerLevel;
    bool relative;
    int spawnLvl;
    int expected;
};

TEST(MirrorCloneProperties, TheCloneLevelIsClampedAndUnusableTuningFallsBack) {
    // Traced through: 9 + 2 = 11 is held at 9, 9 - 12 = -3 is raised to 0, 3 + 2 = 5 passes
    // unchanged, and the absolute 7 ignores the owner's 3.
    const std::vector<LevelCase> cases = {{"above", 9, true, 2, 9},
                                          {"below", 9, true, -12, 0},
                                          {"offset", 3, true, 2, 5},
                                          {"absolute", 3, false, 7, 7}};
    for (const LevelCase& row : cases) {
        MirrorCloneProperties props;
        props.relativeSpawnLvl = row.relative;
        props.spawnLvl = row.spawnLvl;
        EXPECT_EQ(props.CloneLevel(row.ownerLevel), row.expected) << row.name;
    }
    // The two fields are repaired differently. A lifetime of zero goes back to 30 seconds, while a
    // negative count becomes 0, meaning no clones, and not the stock three.
    MirrorCloneProperties bad;
    bad.maxLifetime = 0.0f;
    bad.maxCloneCount = -4;
    bad.Sanitise();
    EXPECT_EQ(bad.maxLifetime, 30.0f);
    EXPECT_EQ(bad.maxCloneCount, 0);
}

TEST_P(MirrorCloneTest, TheClonesLevelFollowsTheOwners) {
    // The same limits as in the plain properties test, this time carried from the catalogue
    // through the hero's start to the clone's bot: 9 + 2 gives 9 and 9 - 12 gives 0.
    for (const auto& [spawnLvl, expected] : std::vector<std::pair<int, int>>{{2, 9}, {-12, 0}}) {
        Tune(R"({"maxCloneCount":1,"maxLifetime":30,"relativeSpawnLvl":true,"spawnLvl":)" +
             std::to_string(spawnLvl) + "}");
        // Each round takes its own player and place, because records belong to the player: reusing
        // controller 1 would find the record made under the first tuning.
        const auto controller = static_cast<std::uint8_t>(spawnLvl > 0 ? 1 : 2);
        Hero* owner = Chameleon(controller, 0, {spawnLvl > 0 ? 0.0f : 10.0f, 0.0f, 0.0f}, 9);
        ASSERT_NE(CloneSuperOf(owner), nullptr);
        const auto controllers = CloneSuperOf(owner)->SpawnedControllers();
        ASSERT_EQ(controllers.size(), 1u);
        // The level is handed to the bot through a component on the controller's own object, not
        // through the clone's character, so it can be read before any use.
        auto* backend = controllers[0]->GetComponent<AI_BackendData>();
        ASSERT_NE(backend, nullptr);
        EXPECT_EQ(backend->FakeHeroLvl, expected) << spawnLvl;
    }
}

TEST_P(MirrorCloneTest, AnUnhitCloneAgesOutAndVanishesFiveSecondsLater) {
    Hero* owner = Chameleon(1, 0, {0.0f, 0.0f, 0.0f});
    MirrorClone* super = CloneSuperOf(owner);
    ASSERT_NE(super, nullptr);
    ASSERT_TRUE(Use(owner));
    MirrorCloneController* controller = super->SpawnedControllers()[0];
    Hero* clone = CloneHero(controller);
    ASSERT_NE(clone, nullptr);
    // The clock is read after the two frames that Use steps, so the measured life runs slightly
    // short; the tolerance of two seconds covers this.
    const float start = clock;
    ASSERT_TRUE(
        StepUntil([&] { return clone->Status()->GetHealthState() != Character::HealthState::Healthy; }, 900));
    const float fell = clock;
    EXPECT_NEAR(fell - start, 30.0f, 2.0f);
    // Nothing hits the clone, so leaving the healthy state is its age running out. It then lies
    // for about five seconds before its character goes, after which the clone pointer must not be
    // used.
    ASSERT_TRUE(StepUntil([&] { return controller->Data()->Character() == nullptr; }, 200));
    EXPECT_NEAR(clock - fell, 5.0f, 0.3f);
    EXPECT_TRUE(super->UIReadyToUse());
}

TEST_P(MirrorCloneTest, TheClonesScoreMovesToItsOwnerAndIsDroppedWhenTheOwnerIsGone) {
    Hero* owner = Chameleon(1, 0, {0.0f, 0.0f, 0.0f});
    MirrorClone* super = CloneSuperOf(owner);
    ASSERT_NE(super, nullptr);
    PlayerData* ownerRecord = dynamic_cast<PlayerData*>(owner->Character()->Data());
    ASSERT_NE(ownerRecord, nullptr);
    // The owner starts from 4 so that the sum can be told apart from a plain overwrite: 4 + 7 =
    // 11.
    ownerRecord->SetScore(4.0f);
    ASSERT_TRUE(Use(owner));
    ASSERT_TRUE(Use(owner));
    const auto controllers = super->SpawnedControllers();
    PlayerData* first = controllers[0]->Data();
    PlayerData* second = controllers[1]->Data();
    first->SetScore(7.0f);
    // The hand-over happens when the clone's character is destroyed. The clone's own score must
    // drop to zero, or the same points could be handed over again when the record is next used.
    first->Character()->NetworkDestroy();
    Step();
    EXPECT_FLOAT_EQ(ownerRecord->Score(), 11.0f);
    EXPECT_FLOAT_EQ(first->Score(), 0.0f);

    second->SetScore(5.0f);
    // With the owner's record destroyed, the controller's link to it reads null. The clone's 5
    // points have nowhere to go and are cleared, not kept for later.
    server.Destroy(ownerRecord->gameObject());
    Step();
    ASSERT_EQ(controllers[1]->OriginalData(), nullptr);
    second->Character()->NetworkDestroy();
    Step();
    EXPECT_FLOAT_EQ(second->Score(), 0.0f);
}

TEST_P(MirrorCloneTest, AtMatchEndTheClonesGoWithTheirScoreAndTheRecordsWithThem) {
    Hero* owner = Chameleon(1, 0, {0.0f, 0.0f, 0.0f});
    MirrorClone* super = CloneSuperOf(owner);
    ASSERT_NE(super, nullptr);
    ASSERT_TRUE(Use(owner));
    super->SpawnedControllers()[0]->Data()->SetScore(6.0f);
    // The event is raised by hand, with no mode running. The clone is still out at this point, so
    // its 6 points must reach the owner before its record is removed.
    ModeEventsBase::RaiseOnMatchStatusChange(MatchStatus::Active, MatchStatus::Finished);
    Step();
    Step();
    EXPECT_FLOAT_EQ(dynamic_cast<PlayerData*>(owner->Character()->Data())->Score(), 6.0f);
    EXPECT_TRUE(super->SpawnedControllers().empty());
}

TEST_P(MirrorCloneTest, AnOwnersTeamChangeMovesItsRecords) {
    Hero* owner = Chameleon(1, 0, {0.0f, 0.0f, 0.0f});
    MirrorClone* super = CloneSuperOf(owner);
    ASSERT_NE(super, nullptr);
    // The team is changed on the owner's record while no clone is out, so the idle records have to
    // follow as well.
    dynamic_cast<PlayerData*>(owner->Character()->Data())->SetTeamID(3);
    Step();
    for (MirrorCloneController* controller : super->SpawnedControllers()) {
        EXPECT_EQ(controller->Data()->TeamID(), 3);
    }
}

TEST_P(MirrorCloneTest, TheCloneStandsBesideTheOwnerOrOnItWhenWalledInOnAllSides) {
    for (const float x : {0.0f, 12.0f, -12.0f}) {
        for (const bool walled : {false, true}) {
            // Gives the six rounds separate ids from 1 to 6, used as teams too: x of 0 gives 1 and
            // 2, x of 12 gives 3 and 4, x of -12 gives 5 and 6, the walled round taking the higher
            // one.
            const auto controllerId = static_cast<std::uint8_t>(1 +
                                                                (x > 0   ? 2
                                                                 : x < 0 ? 4
                                                                         : 0) +
                                                                (walled ? 1 : 0));
            // Walled rounds stand 20 metres away along z, so their walls cannot block the
            // candidates of the open rounds.
            Hero* owner = Chameleon(controllerId, controllerId, {x, 0.0f, walled ? 20.0f : 0.0f});
            ASSERT_NE(owner, nullptr);
            if (walled) {
                // The candidate points are offsets in the pelvis's own space, so they are turned
                // into world positions before a wall is set on each. A wall is 3 metres high and
                // centred at 1.5, so it stands on the ground.
                for (const Vector3& offset : MirrorClone::TrySpawnPoints) {
                    const Vector3 at = owner->Body.Pelvis.trans->TransformPoint(offset);
                    Engine::GameObject* wall = Engine::GameObject::Create("wall");
                    wall->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
                    wall->transform()->SetPosition({at.x, 1.5f, at.z});
                    wall->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 3.0f, 0.6f});
                }
                Step();
            }
            // Measured before the use, because the owner may move during the frames that Use
            // steps.
            const Vector3 pelvis = Pelvis(owner);
            ASSERT_TRUE(Use(owner)) << x << walled;
            Hero* clone = CloneHero(CloneSuperOf(owner)->SpawnedControllers()[0]);
            ASSERT_NE(clone, nullptr);
            const float apart = Flat(Pelvis(clone), pelvis);
            // With all candidates blocked the clone appears on the owner, within half a metre; in
            // the open it stands about 1.5 metres to the side.
            if (walled) {
                EXPECT_LT(apart, 0.5f) << x;
            } else {
                EXPECT_NEAR(apart, 1.5f, 0.5f) << x;
            }
        }
    }
}

TEST_P(MirrorCloneTest, AShadowCloneStartsInItsOwnerAndTouchesItOnlyAtTheFeet) {
    for (const float x : {0.0f, 6.0f, -6.0f}) {
        const auto controllerId = static_cast<std::uint8_t>(x > 0 ? 2 : x < 0 ? 3 : 1);
        Hero* owner = HeroAt(controllerId, controllerId, "h_jaguar", {x, 0.0f, 0.0f});
        auto* super = dynamic_cast<ShadowClone*>(SuperOf(owner));
        ASSERT_NE(super, nullptr);
        const auto controllers = super->SpawnedControllers();
        ASSERT_EQ(controllers.size(), 3u);
        ASSERT_NE(dynamic_cast<ShadowCloneController*>(controllers[0]), nullptr);
        auto* bot = controllers[0]->GetComponent<AI_Controller>();
        ASSERT_NE(bot, nullptr);
        EXPECT_NE(dynamic_cast<AI_ShadowCloneBehaviour*>(bot->Behaviour.get()), nullptr);

        // No frame is stepped between the press and the lookup, so the shadow clone has to exist
        // as soon as the press returns, while its pose still matches the owner's.
        Charge(owner);
        PressSuper(owner);
        Hero* clone = CloneHero(controllers[0]);
        ASSERT_NE(clone, nullptr) << x;
        EXPECT_LT(Vector3::Distance(Pelvis(clone), Pelvis(owner)), 0.3f) << x;
        const auto ignored = ShadowClone::IgnoredOwnerParts(owner->Body);
        // Every collider of the clone is checked against every ignored part of the owner, since a
        // single pair left colliding would push the overlapping bodies apart. Parts without a
        // collider are skipped.
        for (Character::BodyPart* part : clone->Body.All) {
            Engine::Collider* own = part->coll.Get();
            if (own == nullptr) {
                continue;
            }
            for (Character::BodyPart* ownerPart : ignored) {
                if (ownerPart->coll.Get() != nullptr) {
                    EXPECT_TRUE(Engine::Physics::GetIgnoreCollision(own, ownerPart->coll.Get()));
                }
            }
            // The feet are the exception: their collisions with the clone stay on.
            for (Character::BodyPart* foot : {&owner->Body.LeftFoot, &owner->Body.RightFoot}) {
                if (foot->coll.Get() != nullptr) {
                    EXPECT_FALSE(Engine::Physics::GetIgnoreCollision(own, foot->coll.Get()));
                }
            }
        }
        // Sharing the owner's body but its feet, the clone is not thrown clear of it.
        for (int i = 0; i < 4; ++i) {
            Step();
        }
        // Looked up again after the frames, so a clone that vanished meanwhile shows up as null
        // and not as a stale pointer.
        clone = CloneHero(controllers[0]);
        ASSERT_NE(clone, nullptr) << x;
        EXPECT_LT(Flat(Pelvis(clone), Pelvis(owner)), 1.0f) << x;
    }
}

TEST_P(MirrorCloneTest, ABotOwnerMakesAndUsesItsClones) {
    PlayerData* record = Player(1, 0, "h_chameleon");
    // The flag is set before the hero is made, so the Super already starts with a bot as its
    // owner.
    record->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
    Hero* owner = HeroAt(record, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(CloneSuperOf(owner), nullptr);
    EXPECT_EQ(CloneSuperOf(owner)->SpawnedControllers().size(), 3u);
    EXPECT_TRUE(Use(owner));
    PlayerData* shadowRecord = Player(2, 1, "h_jaguar");
    shadowRecord->GetComponent<Gameplay::Testing::FixedBackend>()->bot = true;
    Hero* shadowOwner = HeroAt(shadowRecord, {8.0f, 0.0f, 0.0f});
    ASSERT_NE(dynamic_cast<ShadowClone*>(SuperOf(shadowOwner)), nullptr);
    EXPECT_TRUE(Use(shadowOwner));
}

// False is the dedicated server and true the host. The names end up in the test names, so they may
// hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(Roles, MirrorCloneTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& row) {
                             return row.param ? std::string("Host") : std::string("DedicatedServer");
                         });

} // namespace
} // namespace Vorn::Gameplay::Super
