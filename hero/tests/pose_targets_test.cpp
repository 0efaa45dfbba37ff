// The hero's pose targets and the authority's work on its render bones: the fourteen targets the
// replicator gets, the size of a full pose, the scale pops of punches, kicks and headbutts, the freeze of
// the bones, and the render scale.

#include "HeroSandbox.h"
#include "engine/core/Time.h"
#include "hero/HeadbuttAction.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/JumpKickAction.h"
#include "hero/PunchAction.h"
#include "hero/YoyoScaleTween.h"
#include "netcode/NetworkWriter.h"
#include "netplay/NetworkTransform.h"

#include <gtest/gtest.h>
#include <limits>

namespace Vorn::Character {
namespace {

using Networking::CompressionMethod;
using Networking::PositionSyncMode;
using Networking::RotationSyncMode;
using Networking::ScaleSyncMode;
using Networking::TransformSpace;
using Testing::HeroSandbox;

TEST(YoyoScaleTweenTest, GrowsHoldsAndShrinksOnTheGameClock) {
    // 0.1 s of waiting, growth over 0.2 s, a hold of 0.3 s and a shrink over 0.4 s.
    const YoyoScaleTweenPreset preset{{3.0f, 3.0f, 3.0f}, 0.2f, 0.3f, 0.4f, 0.1f};
    struct Case {
        float at;
        float scale;
        bool playing;
    };
    // At 0.2 s the growth has run 0.1 of its 0.2 s, so the scale is 1 + 2 * 0.5 = 2. At 0.7 s the
    // shrink has run 0.1 of its 0.4 s, giving 3 - 2 * 0.25 = 2.5. The expected values follow
    // straight lines in both phases.
    const Case cases[] = {
        {0.05f, 1.0f, true}, // still waiting
        {0.2f, 2.0f, true},  // half grown
        {0.3f, 3.0f, true},  // holding
        {0.55f, 3.0f, true}, // still holding
        {0.7f, 2.5f, true},  // a quarter shrunk
        {0.8f, 2.0f, true},  // half shrunk
        {1.0f, 1.0f, false}, // over: back at rest
        {1.2f, 1.0f, false},
    };
    Engine::Testing::EngineScope engine;
    Engine::Transform* bone = Engine::GameObject::Create("bone")->transform();
    YoyoScaleTween tween(Engine::Vector3::one);
    tween.Play(preset);
    float now = 0.0f;
    for (const Case& c : cases) {
        // Each step covers the time since the previous case, so the cases have to stay in
        // ascending order.
        Engine::Application::Step(c.at - now);
        now = c.at;
        tween.Update(*bone);
        EXPECT_NEAR(bone->localScale().x, c.scale, 1e-3f) << "at " << c.at;
        EXPECT_NEAR(bone->localScale().z, c.scale, 1e-3f) << "at " << c.at;
        EXPECT_EQ(tween.isPlaying, c.playing) << "at " << c.at;
    }
    bone->SetLocalScale({4.0f, 4.0f, 4.0f});
    tween.Update(*bone);
    EXPECT_EQ(bone->localScale().x, 4.0f) << "a finished tween leaves the bone alone";
}

class PoseTargetsTest : public HeroSandbox {
protected:
    void SetUp() override {
        HeroSandbox::SetUp();
        Testing::SandboxRecord* record = SpawnRecord(1);
        // The jump kick is an optional action that the record has to name before the hero is
        // spawned; the kick test relies on GetAction finding it.
        record->data["ragdoll_actions"] = "[\"jump_kick\"]";
        hero = SpawnHero(record);
        syncher = hero->Syncher();
        ASSERT_NE(syncher, nullptr);
    }

    /// Steps frames of 0.01 s until `seconds` after `start` and returns the bone's scale.
    float ScaleAt(Engine::Transform* bone, float start, float seconds) {
        // Summed float frames may stop just short of the asked time; the small margin keeps that
        // from adding one more frame. Time only moves forward here, so calls that share a start
        // have to ask for rising times, and a time already past just returns the current scale.
        while (Engine::Time::time() < start + seconds - 1e-4f) {
            Frame(0.01f);
        }
        return bone->localScale().x;
    }

    Hero* hero = nullptr;
    HeroTransformSyncher* syncher = nullptr;
};

TEST_F(PoseTargetsTest, TheReplicatorCarriesTheFourteenBonesAsTheTableSays) {
    struct Row {
        const char* bone;
        TransformSpace space;
        PositionSyncMode position;
        RotationSyncMode rotation;
        ScaleSyncMode scale;
    };
    constexpr auto L = TransformSpace::Local;
    constexpr auto P = PositionSyncMode::NONE;
    constexpr auto R = RotationSyncMode::XYZ;
    // Only the pelvis sends a position, in world space; the bones below it are given by local
    // rotations, so the hero's location costs one position. The hands send no rotation but a
    // uniform scale, which carries the punch pop.
    const Row rows[] = {
        {"pelvis_bone", TransformSpace::Global, PositionSyncMode::XYZ, R, ScaleSyncMode::NONE},
        {"left_femur_bone", L, P, R, ScaleSyncMode::NONE},
        {"left_knee_bone", L, P, R, ScaleSyncMode::UNIFORM},
        {"right_femur_bone", L, P, R, ScaleSyncMode::NONE},
        {"right_knee_bone", L, P, R, ScaleSyncMode::UNIFORM},
        {"middle_bone", L, P, R, ScaleSyncMode::NONE},
        {"breast_bone", L, P, R, ScaleSyncMode::NONE},
        {"head_bone", L, P, R, ScaleSyncMode::UNIFORM},
        {"left_shoulder_bone", L, P, R, ScaleSyncMode::NONE},
        {"left_arm_bone", L, P, R, ScaleSyncMode::NONE},
        {"left_hand_bone", L, P, RotationSyncMode::NONE, ScaleSyncMode::UNIFORM},
        {"right_shoulder_bone", L, P, R, ScaleSyncMode::NONE},
        {"right_arm_bone", L, P, R, ScaleSyncMode::NONE},
        {"right_hand_bone", L, P, RotationSyncMode::NONE, ScaleSyncMode::UNIFORM},
    };
    const auto& targets = hero->GetComponent<Networking::NetworkTransform>()->targets;
    ASSERT_EQ(targets.size(), std::size(rows));
    const auto expectCompression = [](const std::optional<Networking::CompressionSettings>& axis,
                                      CompressionMethod method, float min, float max, const char* what) {
        ASSERT_TRUE(axis.has_value()) << what;
        EXPECT_EQ(axis->method(), method) << what;
        EXPECT_EQ(axis->minRange(), min) << what;
        EXPECT_EQ(axis->maxRange(), max) << what;
    };
    constexpr float Full = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        const Networking::TransformSyncSettings& target = targets[i];
        SCOPED_TRACE(row.bone);
        ASSERT_NE(target.target.Get(), nullptr);
        EXPECT_EQ(target.target->gameObject()->name(), row.bone);
        EXPECT_EQ(target.positionSpace, row.space);
        EXPECT_EQ(target.rotationSpace, row.space);
        EXPECT_EQ(target.positionSynchMode, row.position);
        EXPECT_EQ(target.rotationSynchMode, row.rotation);
        EXPECT_EQ(target.scaleSynchMode, row.scale);
        EXPECT_EQ(target.lerpSpeed, 0.85f);
        EXPECT_EQ(target.interpolationBackTime, 0.02f);
        EXPECT_EQ(target.extrapolateLimitTime, 0.05f);
        EXPECT_EQ(target.positionThreshold, i == 0 ? 0.01f : 0.02f);
        EXPECT_EQ(target.rotationThreshold, i == 0 ? 0.3f : 0.5f);
        EXPECT_EQ(target.scaleThreshold, 0.02f);
        // The pelvis position goes uncompressed over the full float range, so the hero can be
        // anywhere. The other bones carry settings for a byte between -0.7 and 0.7 although their
        // position mode is NONE, so with this table they add nothing to the pose's size.
        for (const auto* axis : {&target.posXCompress, &target.posYCompress, &target.posZCompress}) {
            if (i == 0) {
                expectCompression(*axis, CompressionMethod::None, -Full, Full, "pelvis position");
            } else {
                expectCompression(*axis, CompressionMethod::ToByte, -0.7f, 0.7f, "bone position");
            }
        }
        for (const auto* axis : {&target.rotXCompress, &target.rotYCompress, &target.rotZCompress}) {
            expectCompression(*axis, CompressionMethod::ToShort, 0.0f, 360.0f, "rotation");
        }
        for (const auto* axis : {&target.scaleXCompress, &target.scaleYCompress, &target.scaleZCompress}) {
            expectCompression(*axis, CompressionMethod::ToByte, 0.5f, 5.0f, "scale");
        }
    }
    EXPECT_EQ(syncher->RenderRig->All(), syncher->All()) << "the render rig holds the same bones";
}

// Twelve bones send a rotation, as the two hands send none, and each takes three axes of two
// bytes: 12 * 3 * 2 = 72. The pelvis position takes three floats and each uniform scale one byte,
// so 28 + 12 + 72 + 5 = 117. A change to the table's modes or compression changes this sum.
TEST_F(PoseTargetsTest, AFullPoseIsAHundredAndSeventeenBytes) {
    // 28 flag bytes, 12 for the pelvis position, 72 for twelve rotations and 5 uniform scales.
    Netcode::NetworkWriter writer;
    ASSERT_TRUE(hero->GetComponent<Networking::NetworkTransform>()->Serialize(writer, true));
    EXPECT_EQ(writer.Position(), 117u);
}

// The ragdoll moves and the render bones are written from it, so after half a second of walking
// the pelvis and middle must match the body's parts within rounding. A copy that missed the last
// frame would trail behind the walking body.
TEST_F(PoseTargetsTest, TheAuthorityBuildsTheRagdollAndCopiesItsPoseOntoTheBones) {
    EXPECT_TRUE(hero->Body.IsBuilt());
    EXPECT_NE(hero->transform()->Find("physics"), nullptr);
    ASSERT_TRUE(syncher->leftPunchTween.has_value());
    hero->Input().move = {0.0f, 1.0f};
    Run(0.5f);
    EXPECT_LT((syncher->pelvis->position() - hero->Body.Pelvis.trans->position()).Magnitude(), 1e-4f);
    EXPECT_LT(Engine::Quaternion::Angle(syncher->middle->rotation(), hero->Body.Middle.trans->rotation()),
              0.01f);
}

TEST_F(PoseTargetsTest, ALeftPunchPopsTheLeftHandAndASecondPunchRestartsThePop) {
    PunchAction* punch = hero->Movement.punching;
    ASSERT_NE(punch, nullptr);
    punch->side = Side::Left;
    // Times are counted from the moment the flag turns true. At 0.02 s the growth is at 0.02 /
    // 0.05 = 0.4, so the scale is 1 + 1.5 * 0.4 = 1.6. The shrink starts at 0.05 + 0.2 = 0.25 s;
    // at 0.40 s half of its 0.3 s has passed, giving 1.75.
    const float start = Engine::Time::time();
    punch->IsPunching.SetValue(true);
    Engine::Transform* hand = syncher->leftHand.Get();
    EXPECT_NEAR(ScaleAt(hand, start, 0.02f), 1.0f + 1.5f * 0.4f, 1e-3f) << "growing over 0.05 s";
    EXPECT_FLOAT_EQ(ScaleAt(hand, start, 0.05f), 2.5f);
    EXPECT_FLOAT_EQ(ScaleAt(hand, start, 0.24f), 2.5f) << "held 0.2 s";
    EXPECT_NEAR(ScaleAt(hand, start, 0.40f), 2.5f - 1.5f * 0.5f, 1e-3f) << "shrinking over 0.3 s";
    EXPECT_EQ(syncher->rightHand->localScale().x, 1.0f) << "the other hand stays";

    // A second punch during the shrink grows the hand again from the new punch's time.
    punch->IsPunching.SetValue(false);
    const float again = Engine::Time::time();
    punch->IsPunching.SetValue(true);
    const float before = hand->localScale().x;
    EXPECT_GT(ScaleAt(hand, again, 0.04f), before);
    EXPECT_FLOAT_EQ(ScaleAt(hand, again, 0.05f), 2.5f);
    EXPECT_FLOAT_EQ(ScaleAt(hand, again, 0.24f), 2.5f) << "never beyond its target";
    EXPECT_EQ(ScaleAt(hand, again, 0.56f), 1.0f);
}

TEST_F(PoseTargetsTest, TheHeadbuttPopWaitsAndTheKickPopsItsKnee) {
    ASSERT_NE(hero->Movement.headbutting, nullptr);
    const float start = Engine::Time::time();
    hero->Movement.headbutting->IsHeadbutting.SetValue(true);
    EXPECT_EQ(ScaleAt(syncher->head.Get(), start, 0.03f), 1.0f) << "0.03 s before it grows";
    EXPECT_FLOAT_EQ(ScaleAt(syncher->head.Get(), start, 0.08f), 1.6f);

    // The kick comes with the record's optional actions, added after the syncher started.
    auto* kick = hero->Movement.GetAction<JumpKickAction>();
    ASSERT_NE(kick, nullptr);
    const float kicked = Engine::Time::time();
    kick->OnKick.Invoke(Side::Right);
    EXPECT_FLOAT_EQ(ScaleAt(syncher->rightKnee.Get(), kicked, 0.3f), 3.0f);
    EXPECT_EQ(syncher->leftKnee->localScale().x, 1.0f);
}

TEST_F(PoseTargetsTest, AFutureDelayFreezesTheBonesWhileThePopsRun) {
    hero->Input().move = {0.0f, 1.0f};
    Run(0.3f);
    const Engine::Vector3 frozen = syncher->pelvis->position();
    // The pose copy is held back for 0.4 s. The first checks come after 0.2 s, inside the delay,
    // and the last after 0.5 s, when the bones are back on the body without the test having
    // released them.
    syncher->delaySyncBonesUntil = Engine::Time::time() + 0.4f;
    hero->Movement.punching->side = Side::Right;
    hero->Movement.punching->IsPunching.SetValue(true);
    Run(0.2f);
    EXPECT_EQ(syncher->pelvis->position(), frozen);
    EXPECT_GT((hero->Body.Pelvis.trans->position() - frozen).Magnitude(), 0.05f) << "the body walked on";
    // 0.2 s into the punch falls in the hold between 0.05 and 0.25 s, so the full 2.5 is expected.
    EXPECT_FLOAT_EQ(syncher->rightHand->localScale().x, 2.5f) << "the pop still runs";
    Run(0.3f);
    EXPECT_LT((syncher->pelvis->position() - hero->Body.Pelvis.trans->position()).Magnitude(), 1e-4f);
}

TEST_F(PoseTargetsTest, ScaleGrowsTheSkeletonAboutThePelvis) {
    const Engine::Vector3 pelvis = syncher->pelvis->position();
    const float head = (syncher->head->position() - pelvis).Magnitude();
    syncher->SetScale(2.0f);
    EXPECT_EQ(syncher->Scale(), 2.0f);
    // Scaling bonesRoot alone would shift the pelvis unless the root's origin lay on it, so the
    // pelvis is checked to stay put while the head's distance from it doubles.
    EXPECT_EQ(syncher->bonesRoot->localScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_LT((syncher->pelvis->position() - pelvis).Magnitude(), 1e-5f);
    EXPECT_NEAR((syncher->head->position() - pelvis).Magnitude(), 2.0f * head, 1e-4f);
}

TEST_F(PoseTargetsTest, EveryOrganButTheFeetAndAnchorsHasItsBone) {
    using PhysicsUtility::BodyOrgan;
    const std::pair<BodyOrgan, const char*> cases[] = {
        {BodyOrgan::Pelvis, "pelvis_bone"}, {BodyOrgan::LeftKnee, "left_knee_bone"},
        {BodyOrgan::Head, "head_bone"},     {BodyOrgan::RightHand, "right_hand_bone"},
        {BodyOrgan::LeftFoot, nullptr},     {BodyOrgan::RightFoot, nullptr},
        {BodyOrgan::Anchor, nullptr},       {BodyOrgan::AnchorSphere, nullptr},
        {BodyOrgan::None, nullptr},
    };
    for (const auto& entry : cases) {
        // GetBodyPart returns null for an organ without a render bone, None included, so a caller
        // has to check before using the result.
        Engine::Transform* bone = syncher->GetBodyPart(entry.first);
        if (entry.second == nullptr) {
            EXPECT_EQ(bone, nullptr) << static_cast<int>(entry.first);
        } else {
            ASSERT_NE(bone, nullptr) << entry.second;
            EXPECT_EQ(bone->gameObject()->name(), entry.second);
        }
    }
}

} // namespace
} // namespace Vorn::Character
