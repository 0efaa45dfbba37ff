// Power-ups: how many a group keeps, when and where a claimed one comes back, who is rewarded by one
// poll, the animations and their absence on a headless server, the synchronised bytes, and a client's
// copy following them.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/NullAudioLog.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/ModeManagerBase.h"
#include "match/arena/Hero_VolumeTrigger.h"
#include "match/arena/PowerUpGroup.h"
#include "match/arena/PowerUpObject.h"
#include "match/tests/MatchWorld.h"
#include "models/utility/RandomGenerator.h"
#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkCharacter.h"
#include "ui/TweenPlayer.h"
#include "ui/UITypes.h"
#include "ui/sound/SoundTypesRegistration.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Engine::Vector3;

/// Counts what the power-up asks of its animations.
class RecordingTween : public UI::TweenPlayer {
    ENGINE_TYPE("Tests.RecordingTween")
public:
    bool IsPlaying() const override { return playing; }
    // Play is not counted. A power-up that merely resumed an animation instead of restarting it
    // would show no restart.
    void Play() override { playing = true; }
    void Restart() override {
        ++restarts;
        playing = true;
    }
    void Pause() override {
        ++pauses;
        playing = false;
    }
    void Kill() override { playing = false; }
    int restarts = 0;
    int pauses = 0;
    bool playing = false;
};

// SetUp builds a new template for every test and the groups spawn copies of it. A test that wants
// different power-ups changes the template before it calls Group.
class PowerUpTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        // Both random sources start from a fixed seed, so counts and positions are drawn in the
        // same way on every run.
        Lumio::Utility::RandomGenerator::Reset(7);
        Engine::Random::InitState(7);
        powerUpTemplate = Engine::GameObject::CreateTemplate("Energy");
        powerUpTemplate->AddComponent<Netcode::NetworkIdentity>();
        auto* volume = powerUpTemplate->AddComponent<Hero_VolumeTrigger>();
        // The rate is set high so that a poll falls within a single frame. The reward test relies
        // on that when it moves heroes and looks at the result after one Step.
        volume->updateFrequency = 1000;
        volume->volume.SetVolumeType(VolumeType::Sphere);
        volume->volume.localSpace = true;
        volume->volume.sphere.radius = 1.0f;
        auto* powerUp = powerUpTemplate->AddComponent<PowerUpObject>();
        // Both ends of the range are 7, so the drawn reward is exactly 7.
        powerUp->energyReward = {7.0f, 7.0f};
        // The two animations sit on separate children, so the visual object of the first can be
        // removed on a headless server while the second stays.
        Engine::GameObject* appear =
            Engine::GameObject::CreateTemplate("appear", powerUpTemplate->transform());
        Engine::GameObject* disappear =
            Engine::GameObject::CreateTemplate("disappear", powerUpTemplate->transform());
        powerUp->startTween = appear->AddComponent<RecordingTween>();
        powerUp->endTween = disappear->AddComponent<RecordingTween>();
    }
    void TearDown() override {
        // The headless case leaves -batchmode set, and without this it would carry over into the
        // next test.
        Engine::Application::SetCommandLine({});
        MatchWorld::TearDown();
        Lumio::Utility::RandomGenerator::Reset();
    }

    static void RunningMode() { Engine::GameObject::Create("mode")->AddComponent<ModeManagerBase>(); }

    /// A group at `at` with the given positions (local), count range and respawn interval.
    PowerUpGroup* Group(std::vector<Vector3> positions, Lumio::Shared::Models::MinMaxInt count,
                        float interval = 3.0f, const Vector3& at = Vector3::zero) {
        Engine::GameObject* object = Engine::GameObject::Create("group");
        object->SetActive(false);
        object->transform()->SetPosition(at);
        auto* group = object->AddComponent<PowerUpGroup>();
        group->positions = std::move(positions);
        group->targetMaxCount = count;
        // Equal ends make the drawn interval exact, so tests can calculate when a power-up may
        // return.
        group->targetRespawnInterval = {interval, interval};
        group->powerUpPrefabs.Add(powerUpTemplate->GetComponent<PowerUpObject>(), 1.0f);
        // Activation does the first spawn. With the server listening and a mode running, the
        // power-ups exist when Group returns and no Step is needed.
        object->SetActive(true);
        return group;
    }
    static std::vector<Vector3> Row(int count) {
        std::vector<Vector3> row;
        for (int i = 0; i < count; ++i) {
            // The spacing of 10 m keeps the volumes of radius 1 apart, and x alone tells the
            // positions from one another.
            row.emplace_back(static_cast<float>(i) * 10.0f, 0.0f, 0.0f);
        }
        return row;
    }
    static PowerUpObject* Only(const PowerUpGroup& group) {
        // Anything but exactly one power-up gives null, which the callers assert against before
        // they use it.
        return group.spawned.size() == 1 ? group.spawned.front().Get() : nullptr;
    }
    static RecordingTween* Tween(const Engine::Ref<UI::TweenPlayer>& tween) {
        // The result is null for an empty reference as well as for a tween of another type.
        return dynamic_cast<RecordingTween*>(tween.Get());
    }

    /// A live hero with a render pelvis at `at` and a networked half that holds its energy.
    static Character::Hero* HeroAt(const std::string& name, const Vector3& at) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        Engine::GameObject* bones = Engine::GameObject::Create("bones", object->transform());
        Engine::GameObject* pelvis = Engine::GameObject::Create("pelvis_bone", bones->transform());
        // Only the pelvis is moved and the hero's root stays at the origin. A hero created 20 m
        // away must therefore be judged by its pelvis, because its root lies inside a volume
        // placed at the origin.
        pelvis->transform()->SetPosition(at);
        object->AddComponent<Networking::NetworkCharacter>();
        auto* hero = object->AddComponent<Character::Hero>();
        hero->Initialize();
        return hero;
    }
    static void MovePelvis(Character::Hero* hero, const Vector3& at) {
        // This relies on the order in HeroAt: bones is the first child of the hero and the pelvis
        // is the first child of bones.
        hero->transform()->GetChild(0)->GetChild(0)->SetPosition(at);
    }

    Engine::GameObject* powerUpTemplate = nullptr;
};

TEST_F(PowerUpTest, AGroupKeepsTheDrawnCountCappedByItsPositionsAndThirty) {
    Listen();
    RunningMode();
    struct Case {
        const char* name;
        int positions;
        Lumio::Shared::Models::MinMaxInt range;
        std::set<std::size_t> allowed;
    };
    // A draw of 5 is cut to the 3 positions available, and a draw of 35 to 30 although 40
    // positions exist. The upper end of a range is left out, so 1 to 3 gives 1 or 2, but a range
    // with equal ends gives that number.
    const std::vector<Case> cases{
        {"3 positions, 5 to 5", 3, {5, 5}, {3}},
        {"1 to 3 excludes 3", 6, {1, 3}, {1, 2}},
        {"never above 30", 40, {35, 35}, {30}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::set<std::size_t> seen;
        // One draw cannot show a range. The set has to match exactly, so over 24 draws both 1 and
        // 2 must turn up and 3 must not.
        for (int draw = 0; draw < 24; ++draw) {
            PowerUpGroup* group = Group(Row(row.positions), row.range);
            EXPECT_EQ(group->spawned.size(), static_cast<std::size_t>(group->maxCount));
            seen.insert(group->spawned.size());
            Engine::Object::DestroyImmediate(group->gameObject());
        }
        EXPECT_EQ(seen, row.allowed);
    }
}

TEST_F(PowerUpTest, NothingIsMadeWithoutARunningModeOrOnAClient) {
    {
        SCOPED_TRACE("client");
        RunningMode();
        PowerUpGroup* group = Group(Row(2), {2, 2});
        Step();
        Step();
        EXPECT_TRUE(group->spawned.empty());
    }
    Listen();
    // The mode left from the client part is removed, so now the server is listening but no mode is
    // running.
    Engine::Object::DestroyImmediate(ModeManagerBase::Inst()->gameObject());
    PowerUpGroup* group = Group(Row(2), {2, 2});
    // These are more frames than the 21 that are enough further down, so the periodic check has
    // come round at least once and found no mode.
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    EXPECT_TRUE(group->spawned.empty());
    // The once-a-second check picks the mode up when it starts.
    RunningMode();
    for (int i = 0; i < 21; ++i) {
        Step();
    }
    EXPECT_EQ(group->spawned.size(), 2u);
}

TEST_F(PowerUpTest, AClaimedPowerUpReturnsAtTheFirstCheckAfterTheInterval) {
    Listen();
    RunningMode();
    // The position is local to the group, so (1, 0, 2) under a group at (10, 0, 0) becomes (11, 0,
    // 2) in the world.
    PowerUpGroup* group = Group({{1.0f, 0.0f, 2.0f}}, {1, 1}, 3.0f, {10.0f, 0.0f, 0.0f});
    PowerUpObject* powerUp = Only(*group);
    ASSERT_NE(powerUp, nullptr);
    EXPECT_TRUE(powerUp->IsActive());
    EXPECT_EQ(powerUp->Position(), Vector3(11.0f, 0.0f, 2.0f));
    EXPECT_EQ(powerUp->transform()->position(), Vector3(11.0f, 0.0f, 2.0f));
    // Some frames pass first, so the claim does not coincide with the spawn.
    for (int i = 0; i < 7; ++i) {
        Step();
    }
    powerUp->SetIsActive(false);
    const float claimedAt = powerUp->LastActiveChangeTimestamp;
    // The claim frees the slot at once, before any further frame, so the place can be given out
    // again.
    EXPECT_EQ(group->positionSlots.front().Get(), nullptr);
    float back = -1.0f;
    // The limit of 200 frames ends the loop if the power-up stays away. The time then remains -1
    // and the lower bound below fails.
    for (int i = 0; i < 200 && back < 0.0f; ++i) {
        Step();
        if (powerUp->IsActive()) {
            back = Engine::Time::time();
        }
    }
    EXPECT_GT(back, claimedAt + 3.0f);
    // The interval must be over first, and then up to one more check interval may pass. The
    // additional frame is there because time moves in whole frames.
    EXPECT_LE(back, claimedAt + 3.0f + PowerUpGroup::CheckInterval + Frame);
    // Its old position was the only free one.
    EXPECT_EQ(powerUp->Position(), Vector3(11.0f, 0.0f, 2.0f));
    EXPECT_EQ(group->positionSlots.front().Get(), powerUp);
}

TEST_F(PowerUpTest, ActivePowerUpsNeverShareAPosition) {
    Listen();
    RunningMode();
    // Two power-ups on three positions leave one place free while both are active, so a returning
    // one can choose between that place and its old one.
    PowerUpGroup* group = Group(Row(3), {2, 2}, 0.5f);
    ASSERT_EQ(group->maxCount, 2);
    std::set<float> used;
    for (int cycle = 0; cycle < 40; ++cycle) {
        SCOPED_TRACE(cycle);
        group->spawned[static_cast<std::size_t>(cycle % 2)]->SetIsActive(false);
        // The wait covers the interval of 0.5 s and the time until the next check, so both
        // power-ups have to be active again afterwards.
        for (int i = 0; i < 30; ++i) {
            Step();
        }
        std::vector<Vector3> active;
        for (const auto& powerUp : group->spawned) {
            ASSERT_TRUE(powerUp->IsActive());
            active.push_back(powerUp->Position());
            used.insert(powerUp->Position().x);
        }
        EXPECT_NE(active[0], active[1]);
    }
    // Claimed ones move: every position gets used.
    EXPECT_EQ(used.size(), 3u);
}

TEST_F(PowerUpTest, EveryHeroTheSamePollFindsInsideIsRewarded) {
    Listen();
    RunningMode();
    // The interval of 100 s keeps the power-up away for the rest of the test. If it came back, the
    // late hero would be rewarded properly and the last check would fail.
    PowerUpGroup* group = Group({{0.0f, 0.0f, 0.0f}}, {1, 1}, 100.0f);
    PowerUpObject* powerUp = Only(*group);
    ASSERT_NE(powerUp, nullptr);
    Character::Hero* first = HeroAt("first", {20.0f, 0.0f, 0.0f});
    Character::Hero* second = HeroAt("second", {-20.0f, 0.0f, 0.0f});
    Character::Hero* late = HeroAt("late", {0.0f, 20.0f, 0.0f});
    Step();
    Step();
    ASSERT_TRUE(powerUp->volumeTrigger->enabled());

    // Both pelvises enter the sphere of radius 1 between two frames, so the same poll finds them.
    // The claim made for one hero must not stop the reward for the other.
    MovePelvis(first, {0.3f, 0.0f, 0.0f});
    MovePelvis(second, {-0.3f, 0.0f, 0.0f});
    Step();
    EXPECT_FALSE(powerUp->IsActive());
    EXPECT_FALSE(powerUp->volumeTrigger->enabled());
    // Each hero gets the full 7; the reward is not shared out.
    EXPECT_FLOAT_EQ(first->Status()->Energy(), 7.0f);
    EXPECT_FLOAT_EQ(second->Status()->Energy(), 7.0f);

    MovePelvis(late, {0.0f, 0.3f, 0.0f});
    Step();
    Step();
    EXPECT_FLOAT_EQ(late->Status()->Energy(), 0.0f);
}

TEST_F(PowerUpTest, AppearingAndClaimingPlayTheAnimationsAndTheSoundExceptHeadless) {
    struct Case {
        const char* name;
        bool headless;
    };
    Listen();
    RunningMode();
    // The authored sound manager, whose interface sounds include the reward played at a claim.
    Engine::RegisterEngineTypes();
    UI::RegisterUITypes();
    UI::RegisterSoundTypes();
    const auto* sounds = Engine::Resources::Load<Engine::GameObject>("Prefabs/Sounds/SoundManager");
    ASSERT_NE(sounds, nullptr);
    Engine::Instantiate(sounds);
    // The sound is set on the template before a group copies it, so the power-ups of both cases
    // carry it.
    powerUpTemplate->GetComponent<PowerUpObject>()->onClaimedSfx.identityId = 103;
    const auto claimSounds = [] {
        int count = 0;
        for (const auto& line : Engine::NullAudioLog::Events()) {
            // rfind with position 0 tests whether the line begins with the text. The log keeps
            // growing through the test, so the caller compares the counts before and after the
            // claim.
            count += line.rfind("play Reward", 0) == 0 ? 1 : 0;
        }
        return count;
    };
    for (const Case row : {Case{"with visuals", false}, Case{"headless", true}}) {
        SCOPED_TRACE(row.name);
        // The command line is in place before the group spawns, so the power-up is headless from
        // the start.
        Engine::Application::SetCommandLine(row.headless ? std::vector<std::string>{"-batchmode"}
                                                         : std::vector<std::string>{});
        PowerUpGroup* group = Group({{0.0f, 0.0f, 0.0f}}, {1, 1});
        PowerUpObject* powerUp = Only(*group);
        ASSERT_NE(powerUp, nullptr);
        RecordingTween* start = Tween(powerUp->startTween);
        RecordingTween* end = Tween(powerUp->endTween);
        // Only the end animation is asserted here, because the start animation is expected to be
        // missing in the headless case.
        ASSERT_NE(end, nullptr);
        std::vector<bool> changes;
        // The handler is added after the spawn has already switched the power-up on, so the list
        // records the claim alone.
        powerUp->OnActiveStateChanged.Add([&](PowerUpObject* p) { changes.push_back(p->IsActive()); });
        Step();
        const int soundsBefore = claimSounds();
        powerUp->SetIsActive(false);
        EXPECT_EQ(claimSounds() - soundsBefore, row.headless ? 0 : 1);
        if (row.headless) {
            // The visual object went with the start animation.
            EXPECT_EQ(powerUp->startTween.Get(), nullptr);
            EXPECT_EQ(end->restarts + end->pauses, 0);
        } else {
            ASSERT_NE(start, nullptr);
            // Appearing restarts the start animation and pauses the end one, and claiming does the
            // reverse. One appearance and one claim therefore leave every counter at 1.
            EXPECT_EQ(start->restarts, 1);
            EXPECT_EQ(start->pauses, 1);
            EXPECT_EQ(end->pauses, 1);
            EXPECT_EQ(end->restarts, 1);
        }
        EXPECT_EQ(changes, std::vector<bool>{false});
        Engine::Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(PowerUpTest, FullStateIsTheFlagThenThePositionAndADeltaOnlyWhatChanged) {
    Listen();
    RunningMode();
    PowerUpGroup* group = Group({{1.0f, 2.0f, -3.0f}}, {1, 1});
    PowerUpObject* powerUp = Only(*group);
    ASSERT_NE(powerUp, nullptr);

    Netcode::NetworkWriter full;
    // The full state has 13 bytes: one for the flag and three floats of four bytes for the
    // position.
    powerUp->OnSerialize(full, true);
    EXPECT_EQ(full.ToArray(),
              (Bytes{0x01, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0xC0}));

    // Spawning has already set the flag and the position. Without clearing those marks they would
    // turn up in the delta of the claim.
    powerUp->ClearAllDirtyBits();
    powerUp->SetIsActive(false);
    Netcode::NetworkWriter claimed;
    EXPECT_TRUE(powerUp->OnSerialize(claimed, false));
    EXPECT_EQ(claimed.ToArray(), (Bytes{0x00, 0x01, 0x00}));

    powerUp->ClearAllDirtyBits();
    // Closer than 0.00001 counts as the same place.
    powerUp->SetPosition({1.0f, 2.0f, -3.000001f});
    Netcode::NetworkWriter unmoved;
    EXPECT_FALSE(powerUp->OnSerialize(unmoved, false));
    // The power-up is still claimed here. The delta must carry the position without repeating the
    // flag.
    powerUp->SetPosition({0.0f, 0.0f, 1.0f});
    Netcode::NetworkWriter moved;
    EXPECT_TRUE(powerUp->OnSerialize(moved, false));
    EXPECT_EQ(moved.ToArray(),
              (Bytes{0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F}));
}

TEST_F(PowerUpTest, AClientCopyFollowsTheStateAndDropsItsVolume) {
    // Listen is not called, so this copy lives on a client, and no group is involved.
    Engine::GameObject* object = Engine::Instantiate(powerUpTemplate);
    auto* powerUp = object->GetComponent<PowerUpObject>();
    std::vector<bool> changes;
    powerUp->OnActiveStateChanged.Add([&](PowerUpObject* p) { changes.push_back(p->IsActive()); });
    // The copy needs a frame to start and discard its volume, since claims are decided on the
    // server.
    Step();
    EXPECT_EQ(powerUp->volumeTrigger.Get(), nullptr);

    // These are the same bytes the full state test expects from the writer, so the two tests
    // together tie writing and reading to one format.
    const Bytes state{0x01, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x40, 0xC0};
    Netcode::NetworkReader reader(state);
    powerUp->OnDeserialize(reader, true);
    EXPECT_TRUE(powerUp->IsActive());
    EXPECT_EQ(powerUp->transform()->position(), Vector3(1.0f, 2.0f, -3.0f));
    // A single change to true shows that the copy was inactive until the state arrived and that
    // its listeners are told once.
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(Tween(powerUp->startTween)->restarts, 1);
    EXPECT_EQ(Tween(powerUp->endTween)->pauses, 1);
}

} // namespace
} // namespace Vorn::Gameplay
