// Afterimages: the pool built from the hero kind's snapshot template, posing and baking, the team tint,
// and when a moving hero leaves a trail. Heroes here are puppets (no authority runs), so only the test
// moves their render bones.

#include "HeroSandbox.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/Testing.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/CachedSnapshot.h"
#include "hero/HeroBonesSnapshot.h"
#include "hero/HeroSnapshotPlayer.h"
#include "hero/HeroVelocitySnapshotEffect.h"
#include "hero/TeamGraphics.h"
#include "netcode/NetworkIdentity.h"
#include "netplay/NetworkPlayer.h"
#include "ui/TweenSequences.h"
#include "ui/UITypes.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundSourcePool.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Character {
namespace {

using Testing::HeroSandbox;
using Testing::SandboxRecord;

// Differs from the red that the lookup in SetUp gives otherwise, so a wrong colour name or team
// shows up in the comparison.
const Engine::Color TeamBlue{0.1f, 0.3f, 0.9f, 1.0f};

// Takes the sandbox's templates but not its server. The pool of afterimages is not there when a
// hero is made: a test calls OnTeamChanged to build it, and may edit the snapshot template before
// that.
class AfterimageTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        UI::RegisterUITypes();
        // With no server running, the heroes made below stay puppets, and nothing competes with
        // the test for their bones.
        server.Shutdown();
        // The colour is picked by name and team: "Snapshot" for team 1 is blue, and anything else
        // is red.
        TeamGraphics::Inst().lookup = [](const TeamGraphics::ColorReference& reference, int team) {
            return reference.color == "Snapshot" && team == 1 ? TeamBlue : Engine::Color(1, 0, 0, 1);
        };
        Engine::GameObject* camera = Engine::GameObject::Create("camera");
        camera->AddComponent<Engine::Camera>();
        camera->transform()->SetPosition({0.0f, 5.0f, -10.0f});
        // Tests that change this template do so before they build a pool, because the pool is made
        // from it.
        snapshotTemplate =
            Engine::Resources::Load<Engine::GameObject>(HeroSnapshotPlayer::TemplatePath("h_alien"));
        ASSERT_NE(snapshotTemplate, nullptr);
    }

    void TearDown() override {
        // What follows is static state that would otherwise reach the next test; the base runs
        // last, as it takes down what this fixture stands on.
        Networking::NetworkPlayer::SetLocal(nullptr);
        TeamGraphics::Reset();
        // A handler added by a test may capture that test's local variables, which are gone by
        // now.
        HeroBonesSnapshot::OnSpawned.Clear();
        Engine::Application::SetCommandLine({});
        HeroSandbox::TearDown();
    }

    /// A puppet hero with its record; `local` makes it the local player's.
    Hero* MakeHero(std::uint8_t controller, bool local, std::uint8_t team = 1) {
        // Instantiated without a spawn, so the fields are written directly and not as sync vars.
        auto* record = Engine::Instantiate(recordTemplate)->GetComponent<SandboxRecord>();
        record->controllerId = controller;
        record->teamId = team;
        records.push_back(record);
        Hero* hero = Engine::Instantiate(heroTemplate)->GetComponent<Hero>();
        // The same id as the record's is what ties the hero to it.
        hero->Character()->SetControllerID(controller);
        if (local) {
            Engine::GameObject* object = Engine::GameObject::Create("local player");
            object->AddComponent<Netcode::NetworkIdentity>();
            auto* player = object->AddComponent<Networking::NetworkPlayer>();
            // The player becomes this hero's by sharing the record's id, "p1" for controller 1, so
            // the record's controller id has to be set before this.
            player->SetPlayerID(record->PlayerID());
            Networking::NetworkPlayer::SetLocal(player);
        }
        return hero;
    }

    static HeroSnapshotPlayer* PlayerOf(Hero* hero) { return hero->GetComponent<HeroSnapshotPlayer>(); }
    static HeroVelocitySnapshotEffect* EffectOf(Hero* hero) {
        return hero->GetComponent<HeroVelocitySnapshotEffect>();
    }
    static Engine::Transform* BonesOf(Hero* hero) { return hero->transform()->Find("bones"); }

    /// Runs frames moving the hero's skeleton along x; the most afterimages seen fading at once.
    std::size_t RunMoving(Hero* hero, float seconds, float speed) {
        // Copies left fading from an earlier run count as well, so a caller that expects 0 must
        // let them end first.
        std::size_t most = 0;
        const int frames = static_cast<int>(seconds / Step + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Engine::Transform* bones = BonesOf(hero);
            // The skeleton moves and the hero's root stays. At 15 units a second this is 0.3 units
            // a frame, or 9 units over the 30 frames of a 0.6 s run.
            bones->SetPosition(bones->position() + Engine::Vector3(speed * Step, 0.0f, 0.0f));
            Frame();
            // Sampled after each frame, since copies that fade out before the run ends would be
            // missed by one look at the end.
            most = std::max(most, PlayerOf(hero)->Playing.size());
        }
        return most;
    }

    CachedSnapshot PoseAt(const Engine::Vector3& pelvis) {
        CachedSnapshot pose;
        pose.pelvisPos = pelvis;
        // The pose carries the current time, as a pose recorded in this frame would; what is not
        // set here keeps its default.
        pose.timestamp = Engine::Time::time();
        return pose;
    }

    Engine::GameObject* snapshotTemplate = nullptr;
    // In the order of the MakeHero calls, so with a local hero made first, records[0] is its
    // record and records[1] the next hero's.
    std::vector<SandboxRecord*> records;
};

TEST_F(AfterimageTest, ThePoolIsBuiltAtTheFirstTeamNotification) {
    Hero* hero = MakeHero(1, true);
    std::vector<HeroBonesSnapshot*> spawned;
    // Added before the pool is built, so that it counts each snapshot as it appears.
    HeroBonesSnapshot::OnSpawned.Add([&](HeroBonesSnapshot* s) { spawned.push_back(s); });
    HeroSnapshotPlayer* player = PlayerOf(hero);
    ASSERT_NE(player, nullptr) << "every hero template carries the afterimages";
    EXPECT_FALSE(player->Inited());

    player->OnTeamChanged(1);
    ASSERT_TRUE(player->Inited());
    // Six objects with two roles: number 0 is the source that gets posed, and numbers 1 to 5 are
    // the copies that are shown. That is why Idle holds five.
    ASSERT_EQ(player->snapshots.size(), 6u);
    EXPECT_EQ(spawned.size(), 6u);
    EXPECT_EQ(player->Idle.size(), 5u);
    EXPECT_TRUE(player->Playing.empty());
    for (std::size_t i = 0; i < player->snapshots.size(); ++i) {
        HeroBonesSnapshot* snapshot = player->snapshots[i].Get();
        SCOPED_TRACE(i);
        EXPECT_EQ(snapshot->gameObject()->name(), "snapshot_" + std::to_string(i));
        EXPECT_EQ(snapshot->transform()->parent(), hero->transform());
        // A new pool is hidden until something is played.
        EXPECT_FALSE(snapshot->gameObject()->activeSelf());
        EXPECT_EQ(snapshot->tweenPlayers.size(), 1u) << "the template's fade";
    }
    HeroBonesSnapshot* source = player->snapshots[0].Get();
    EXPECT_NE(source->skinnedMesh.Get(), nullptr);
    EXPECT_NE(source->rightHand.Get(), nullptr);
    EXPECT_EQ(source->pelvis->gameObject()->name(), "p") << "bones are renamed to their first letter";
    // The hero looks its bones up by name, and the source skeleton hangs under the same hero. With
    // the source's bones renamed, a search for pelvis_bone still ends at the hero's own.
    EXPECT_EQ(hero->PelvisPosition(), BonesOf(hero)->Find("pelvis_bone")->position())
        << "the hero's own bones are still the ones found by name";

    HeroBonesSnapshot* baked = player->snapshots[1].Get();
    // A copy keeps neither the skinned renderer nor the bones; it shows a baked mesh through a
    // plain renderer.
    EXPECT_EQ(baked->GetComponent<Engine::SkinnedMeshRenderer>(), nullptr);
    EXPECT_EQ(baked->transform()->childCount(), 0);
    ASSERT_NE(baked->meshRenderer.Get(), nullptr);
    ASSERT_NE(baked->meshRenderer->sharedMaterial(), nullptr);
    EXPECT_EQ(baked->meshRenderer->sharedMaterial()->shader()->name(), "Unlit/Transparent");
    EXPECT_NE(baked->meshRenderer->sharedMaterial(), player->snapshots[2]->meshRenderer->sharedMaterial())
        << "each copy fades its own material";

    // The second notification brings another team, so the pool is kept even when the colour would
    // differ.
    player->OnTeamChanged(2);
    EXPECT_EQ(player->snapshots.size(), 6u) << "a later team change keeps the pool";
}

TEST_F(AfterimageTest, PlayingNeedsThePoolAndRespectsDisabled) {
    Hero* hero = MakeHero(1, true);
    HeroSnapshotPlayer* player = PlayerOf(hero);
    {
        Engine::Testing::LogCapture log;
        // Force does not help here: without a pool even a forced play gives null, and each of the
        // two overloads logs its own error.
        EXPECT_EQ(player->Play(true), nullptr);
        EXPECT_EQ(player->Play(PoseAt({}), false), nullptr);
        EXPECT_EQ(log.Messages(Engine::LogType::Error),
                  (std::vector<std::string>{"Snapshot player is not inited yet",
                                            "Snapshot player is not inited yet"}));
    }
    player->OnTeamChanged(1);
    // Set after the pool exists, so the null results below come from this flag and not from the
    // missing pool.
    player->disabled = true;
    EXPECT_EQ(player->Play(false), nullptr);
    EXPECT_EQ(player->Play(PoseAt({}), false), nullptr);
    EXPECT_TRUE(player->Playing.empty());
    EXPECT_NE(player->Play(true), nullptr) << "a forced play ignores disabled";
}

TEST_F(AfterimageTest, ASixthAfterimageTakesTheOldestFadingCopy) {
    Hero* hero = MakeHero(1, true);
    HeroSnapshotPlayer* player = PlayerOf(hero);
    player->OnTeamChanged(1);
    std::vector<HeroBonesSnapshot*> used;
    // Plays 0 to 4 use up the five idle copies; play 5 finds none and takes back the copy of play
    // 0. Each pose has its own x, so the position tells which play a copy shows.
    for (int i = 0; i < 6; ++i) {
        used.push_back(player->Play(PoseAt({static_cast<float>(i), 1.0f, 0.0f}), false));
        ASSERT_NE(used.back(), nullptr);
    }
    EXPECT_EQ(used[5], used[0]);
    EXPECT_TRUE(player->Idle.empty());
    ASSERT_EQ(player->Playing.size(), 5u);
    // Playing runs from oldest to newest: the reused copy has left the front and stands at the
    // back, which puts the copy of play 1 first.
    EXPECT_EQ(player->Playing.front().Get(), used[1]);
    EXPECT_EQ(player->Playing.back().Get(), used[0]);
    EXPECT_EQ(used[0]->transform()->position(), Engine::Vector3(5.0f, 1.0f, 0.0f)) << "shows the newest pose";

    // Fifty frames without another play, so the copies return to Idle as their fades end.
    Run(1.0f);
    EXPECT_TRUE(player->Playing.empty()) << "every fade has ended";
    EXPECT_EQ(player->Idle.size(), 5u);
    // Starts at 1 because number 0 is the source, not one of the shown copies.
    for (std::size_t i = 1; i < player->snapshots.size(); ++i) {
        EXPECT_FALSE(player->snapshots[i]->gameObject()->activeSelf());
    }
}

TEST_F(AfterimageTest, ACopyIsAPictureOfThePosedSource) {
    // One vertex one unit along the pelvis's x axis.
    auto mesh = std::make_shared<Engine::Mesh>();
    // Bound with full weight to bone 0 and an identity bind pose, so the vertex simply follows the
    // pelvis and the baked result can be worked out by hand.
    mesh->SetVertices({{1.0f, 0.0f, 0.0f}});
    Engine::BoneWeight weight;
    weight.boneIndex0 = 0;
    weight.weight0 = 1.0f;
    mesh->SetBoneWeights({weight});
    mesh->SetBindposes({Engine::Matrix4x4::identity});
    auto* renderer = snapshotTemplate->GetComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    // The pelvis is the sole bone in the list, which makes it the bone 0 that the weight refers
    // to.
    renderer->SetBones({snapshotTemplate->transform()->Find("pelvis_bone")});
    // Shadow settings are put on the template to see below that the copy takes them over.
    renderer->SetShadowCastingMode(Engine::ShadowCastingMode::Off);
    renderer->SetReceiveShadows(false);

    Hero* hero = MakeHero(1, true);
    HeroSnapshotPlayer* player = PlayerOf(hero);
    player->OnTeamChanged(1);
    // The pelvis position is in world space, while the head, arm and hand values are local to
    // their parent bones, as the checks on the source show.
    CachedSnapshot pose = PoseAt({3.0f, 1.0f, 2.0f});
    pose.pelvisRot = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    pose.headRot = Engine::Quaternion::Euler(10.0f, 0.0f, 0.0f);
    pose.leftArmPos = {-0.3f, 0.0f, 0.0f};
    pose.rightHandScale = {2.5f, 2.5f, 2.5f};
    HeroBonesSnapshot* copy = player->Play(pose, false);
    ASSERT_NE(copy, nullptr);

    HeroBonesSnapshot* source = player->snapshots[0].Get();
    // The source's root is placed on the pelvis as well, so baked vertices are relative to the
    // pelvis position.
    EXPECT_EQ(source->transform()->position(), pose.pelvisPos);
    EXPECT_EQ(source->pelvis->position(), pose.pelvisPos);
    EXPECT_EQ(source->head->localRotation(), pose.headRot);
    EXPECT_EQ(source->leftArm->localPosition(), pose.leftArmPos);
    EXPECT_EQ(source->rightHand->localScale(), pose.rightHandScale);

    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(copy->transform()->position(), pose.pelvisPos);
    const auto& baked = copy->meshFilter->sharedMesh()->vertices();
    ASSERT_EQ(baked.size(), 1u);
    // The vertex (1, 0, 0) turned by 90 degrees about y becomes (0, 0, -1). The pelvis position
    // (3, 1, 2) is not part of it, as the copy's own transform carries that.
    EXPECT_NEAR(baked[0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(baked[0].z, -1.0f, 1e-5f) << "x turned 90 degrees about y";
    EXPECT_EQ(copy->meshRenderer->shadowCastingMode(), Engine::ShadowCastingMode::Off);
    EXPECT_FALSE(copy->meshRenderer->receiveShadows());

    // The next picture goes into another copy's own mesh; the first keeps its own.
    HeroBonesSnapshot* next = player->Play(PoseAt({0.0f, 1.0f, 0.0f}), false);
    ASSERT_NE(next, nullptr);
    // Sharing one mesh would make a fading picture jump to the newer pose; the first vertex is
    // read again to show that it kept its place.
    EXPECT_NE(next->meshFilter->sharedMesh(), copy->meshFilter->sharedMesh());
    EXPECT_NEAR(copy->meshFilter->sharedMesh()->vertices()[0].z, -1.0f, 1e-5f);
}

TEST_F(AfterimageTest, OnlyTheLocalPlayersAfterimagesSoundAtItsBreast) {
    UI::RegisterSoundTypes();
    auto* sounds =
        Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/Sounds/SoundManager"))
            ->GetComponent<UI::SoundManager>();
    ASSERT_NE(sounds, nullptr);
    constexpr std::int32_t Click = 101; // an interface sound of the authored preset
    auto plays = [] {
        int n = 0;
        for (const auto& line : Engine::NullAudioLog::Events()) {
            // Searching backwards from position 0 can match at the start of the line alone, so
            // this counts lines that begin with the text.
            n += line.rfind("play Click", 0) == 0 ? 1 : 0;
        }
        return n;
    };
    struct Case {
        const char* name;
        bool local;
        int plays;
    };
    // Raised for each row, so the two heroes have records and player ids of their own.
    std::uint8_t controller = 1;
    for (const Case row : {Case{"local", true, 1}, Case{"remote", false, 0}}) {
        SCOPED_TRACE(row.name);
        Hero* hero = MakeHero(controller++, row.local);
        HeroSnapshotPlayer* player = PlayerOf(hero);
        UI::SoundIdentityReference sound;
        sound.identityId = Click;
        // Set before OnTeamChanged builds the pool, and replaces the sounds the template came
        // with.
        player->snapshotSfx.sounds = {sound};
        player->OnTeamChanged(1);
        // Moves the hero's breast away from the origin, where the played pose lies, so a sound
        // placed at the pose would not pass.
        BonesOf(hero)->SetPosition({4.0f, 0.0f, 1.0f});
        // The log keeps growing over both rows, so each row compares the count before and after
        // its own play.
        const int before = plays();
        ASSERT_NE(player->Play(PoseAt({}), false), nullptr);
        EXPECT_EQ(plays() - before, row.plays);
        if (row.plays > 0) {
            const auto& sources = sounds->PoolOf(1)->Sources;
            // Any source of the pool will do, as the test does not depend on which one took the
            // sound.
            EXPECT_TRUE(std::any_of(sources.begin(), sources.end(), [&](const auto& source) {
                return source->transform()->position() == *hero->BreastPosition();
            }));
        }
        // The local player of the first row must not still be set when the remote hero plays.
        Networking::NetworkPlayer::SetLocal(nullptr);
    }
}

// A step keeps its colour if at least one channel is bright: green at 0.95 is enough, though red
// and blue are 0.2. With all three at 0.89 the team colour replaces them, so the limit lies
// between these two values. Alpha stays as it was in each row, which leaves the fade itself
// unchanged.
TEST_F(AfterimageTest, DarkStepColoursTakeTheTeamColour) {
    struct Case {
        Engine::Color step;
        Engine::Color expected;
    };
    const std::vector<Case> cases{
        {{1.0f, 1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 0.5f}},
        {{0.2f, 0.95f, 0.2f, 0.5f}, {0.2f, 0.95f, 0.2f, 0.5f}},
        {{0.2f, 0.2f, 0.2f, 0.5f}, {TeamBlue.r, TeamBlue.g, TeamBlue.b, 0.5f}},
        {{0.89f, 0.89f, 0.89f, 0.0f}, {TeamBlue.r, TeamBlue.g, TeamBlue.b, 0.0f}},
    };
    auto* fade = snapshotTemplate->GetComponent<UI::ColorTweenSequence>();
    // The template's own steps are dropped so that step i of the fade is row i of the table.
    fade->parameters.clear();
    for (const Case& row : cases) {
        UI::TweenColor step;
        // Both ends of a step get the same colour, so the test sees that from and to are tinted
        // alike.
        step.from = row.step;
        step.to = row.step;
        fade->parameters.push_back(step);
    }
    // A second fade on another colour property keeps its colours.
    auto* rim = snapshotTemplate->AddComponent<UI::ColorTweenSequence>();
    rim->materialProperty = "_RimColor";
    // The same steps on both fades, so a difference in the result can come from the material
    // property alone.
    rim->parameters = fade->parameters;

    Hero* hero = MakeHero(1, true);
    HeroSnapshotPlayer* player = PlayerOf(hero);
    player->OnTeamChanged(1);
    EXPECT_EQ(player->GetSnapshotColor(), TeamBlue);
    // The source is checked along with the copies.
    for (const auto& snapshot : player->snapshots) {
        const auto fades = snapshot->gameObject()->GetComponents<UI::ColorTweenSequence>();
        ASSERT_EQ(fades.size(), 2u);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(fades[0]->parameters[i].from, cases[i].expected);
            EXPECT_EQ(fades[0]->parameters[i].to, cases[i].expected);
            // The second fade still holds the untinted step, even where the first was tinted.
            EXPECT_EQ(fades[1]->parameters[i].from, cases[i].step);
        }
    }
}

TEST_F(AfterimageTest, TheRingHoldsTheRecordingWindow) {
    struct Case {
        float updateInterval;
        int capacity;
    };
    // Halving the interval from 0.1 to 0.05 doubles the capacity from 4 to 8. An interval of 0.01
    // is shorter than the 0.02 s frame and gives 19, not the 40 that the same proportion would
    // lead to.
    for (const Case row : {Case{0.05f, 8}, Case{0.01f, 19}, Case{0.1f, 4}}) {
        SCOPED_TRACE(row.updateInterval);
        Engine::GameObject* object = Engine::Instantiate(heroTemplate);
        auto* effect = object->GetComponent<HeroVelocitySnapshotEffect>();
        // Must be set before the first frame, after which the ring already has its size.
        effect->updateInterval = row.updateInterval;
        Frame();
        ASSERT_TRUE(effect->cachedSnapshots.has_value());
        EXPECT_EQ(effect->cachedSnapshots->Capacity(), row.capacity);
        // The ring is full after a single frame, so code that reads it does not have to deal with
        // a half-filled one.
        EXPECT_EQ(effect->cachedSnapshots->Size(), row.capacity);
        EXPECT_GT(effect->cachedSnapshots->Back().timestamp, 0.0f) << "the newest entry is the current pose";
        Engine::Object::DestroyImmediate(object);
    }
}

TEST_F(AfterimageTest, OnlyAFastHeroLeavesATrail) {
    struct Case {
        const char* name;
        float speed;
        bool disabled;
        bool expected;
    };
    // Per frame of 0.02 s, walking moves the bones by 0.02 units and dashing by 0.3. The last row
    // dashes just as fast, so its missing trail is due to the disabled flag.
    for (const Case row :
         {Case{"still", 0.0f, false, false}, Case{"walking", 1.0f, false, false},
          Case{"dashing", 15.0f, false, true}, Case{"dashing, disabled", 15.0f, true, false}}) {
        SCOPED_TRACE(row.name);
        Hero* hero = MakeHero(1, true);
        PlayerOf(hero)->OnTeamChanged(1);
        PlayerOf(hero)->disabled = row.disabled;
        // The bones rest for 25 frames, so the movement that follows is the test's own.
        Run(0.5f);
        EXPECT_EQ(RunMoving(hero, 0.6f, row.speed) > 0, row.expected);
        // Each row makes its hero for controller 1 again, so the old one has to go at once.
        Engine::Object::DestroyImmediate(hero->gameObject());
    }
}

TEST_F(AfterimageTest, AfterimagesKeepTheirDistanceFromEachOther) {
    Hero* hero = MakeHero(1, true);
    HeroSnapshotPlayer* player = PlayerOf(hero);
    player->OnTeamChanged(1);
    std::vector<Engine::Vector3> shown;
    Run(0.2f);
    // Forty frames at 0.3 units cover 12 units, enough room for several copies at least 1.8 apart,
    // which is 6 frames of movement.
    for (int i = 0; i < 40; ++i) {
        Engine::Transform* bones = BonesOf(hero);
        bones->SetPosition(bones->position() + Engine::Vector3(15.0f * Step, 0.0f, 0.0f));
        const std::size_t before = player->Playing.size();
        Frame();
        if (!player->Playing.empty() && player->Playing.size() != before) {
            // The newest copy stands at the back, and its position is the pelvis position of the
            // pose it shows.
            shown.push_back(player->Playing.back()->transform()->position());
        }
    }
    // With fewer than two copies the loop below would compare nothing and pass without testing the
    // distance.
    ASSERT_GE(shown.size(), 2u);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // The small allowance covers rounding in the summed float positions.
        EXPECT_GE((shown[i] - shown[i - 1]).Magnitude(), 1.8f - 1e-4f) << i;
    }
}

TEST_F(AfterimageTest, ARemoteHeroTrailsOnlyAfterTheLocalPlayersHitOrAKnockOut) {
    // This hero does not move; it is here so that there is a local player whose hits can be told
    // from those of others.
    Hero* local = MakeHero(1, true);
    Hero* remote = MakeHero(2, false, 2);
    PlayerOf(remote)->OnTeamChanged(2);
    Run(0.5f);
    EXPECT_EQ(RunMoving(remote, 0.6f, 15.0f), 0u) << "healthy and never hit by the local player";

    // The first argument is the one who hit. Here it is the remote hero's own record, so the hit
    // is not the local player's and must not start a trail.
    SandboxMatch::OnPlayerTookDamage.Invoke(records[1], records[1], 10, 0, 0);
    EXPECT_EQ(RunMoving(remote, 0.6f, 15.0f), 0u) << "hit by someone else";

    // The same event with the local player's record as the one who hit; the test raises it itself,
    // and no real blow is struck.
    SandboxMatch::OnPlayerTookDamage.Invoke(records[0], records[1], 10, 0, 0);
    EXPECT_GT(RunMoving(remote, 0.6f, 15.0f), 0u) << "just hit by the local player";
    // The run before took 0.6 s, so 5.2 s have passed since the hit when the next run starts, just
    // beyond the 5 s limit. The earlier copies have faded by then too.
    Run(4.6f);
    EXPECT_EQ(RunMoving(remote, 0.6f, 15.0f), 0u) << "more than 5 s after the hit";

    remote->Character()->SetHealthState(HealthState::Unconscious);
    EXPECT_GT(RunMoving(remote, 0.6f, 15.0f), 0u) << "just knocked out";
    // Together with the 0.6 s run this makes 7.6 s since the knock-out, although the hero is still
    // unconscious: the time counts, not the state.
    Run(7.0f);
    EXPECT_EQ(RunMoving(remote, 0.6f, 15.0f), 0u) << "knocked out for more than 7 s";
    (void)local;
}

TEST_F(AfterimageTest, RememberedBonesAreLookedUpAgainOnceGone) {
    Hero* hero = MakeHero(1, true);
    HeroRenderBonesCache cache;
    const auto first = cache.Get(*hero);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ((*first)[HeroRenderBones::Breast]->position(), *hero->BreastPosition());

    // A new skeleton in place of the old one.
    Engine::Transform* old = BonesOf(hero);
    // Copied while the old skeleton still exists, as it is the source. The copy gets the name
    // "bones" after the old one is gone, so a search by that name has one match.
    Engine::GameObject* replacement = Engine::Instantiate(old->gameObject(), hero->transform());
    Engine::Object::DestroyImmediate(old->gameObject());
    replacement->SetName("bones");
    // Three units along z tell the new bones from the old ones by position.
    replacement->transform()->SetPosition({0.0f, 0.0f, 3.0f});
    const auto second = cache.Get(*hero);
    ASSERT_TRUE(second.has_value());
    // The cache must notice that the bones it remembered were destroyed, and not hand out pointers
    // to them.
    EXPECT_EQ(second->bonesRoot, replacement->transform());
    EXPECT_EQ((*second)[HeroRenderBones::Breast]->position(), *hero->BreastPosition());

    Engine::Object::DestroyImmediate(replacement);
    // With no skeleton left the result is empty, so callers have to test it before they use a
    // bone.
    EXPECT_FALSE(cache.Get(*hero).has_value());
}

TEST_F(AfterimageTest, AHeadlessServerHasNoAfterimages) {
    // Set before the hero is made, so its components start up with the headless flag in place;
    // TearDown clears it again.
    Engine::Application::SetCommandLine({"-batchmode"});
    Engine::GameObject* object = Engine::Instantiate(heroTemplate);
    // The hero template carries both components, as the tests above rely on; after one headless
    // frame neither is left on the object.
    Frame();
    EXPECT_EQ(object->GetComponent<HeroSnapshotPlayer>(), nullptr);
    EXPECT_EQ(object->GetComponent<HeroVelocitySnapshotEffect>(), nullptr);
}

} // namespace
} // namespace Vorn::Character
