// Bot presence volumes: enter, stay and exit with and without level segments, the bots a volume forgets
// without an exit, and the volume that rides ahead of a moving hazard.

#include "BotWorld.h"

#include "bots/AI_VelocityVolumeTrigger.h"
#include "bots/AI_VolumeSegmentManager.h"
#include "bots/AI_VolumeTrigger.h"
#include "bots/BotPelvis.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Steps a small world holding one hero bot and checks what presence volumes report about it. Most
// tests build volumes through the fixture, whose handlers write enters and exits to one shared log
// and count stays; they then move the box, or disable or destroy something, step time and compare
// the log with the volume's own list. All volumes of a test share that log, so an empty log speaks
// for every one of them. The moving hazard test builds its own volume and reads its placement
// directly.
class VolumeTest : public Testing::BotWorld {
protected:
    void SetUp() override {
        BotWorld::SetUp();
        hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
        Run(0.3f);
        bot = Bot(hero, false);
    }

    /// A world-space box of half-size 1 around `centre` whose events are written to `events`.
    AI_VolumeTrigger* Volume(const Vector3& centre, bool useSegments) {
        Engine::GameObject* object = Engine::GameObject::Create("volume");
        object->transform()->SetPosition(centre);
        auto* volume = object->AddComponent<AI_VolumeTrigger>();
        volume->useSegments = useSegments;
        // The box is in world space, so placing the transform is not enough: the corners have to
        // be set as well.
        MoveBox(volume, centre);
        volume->OnEnter.Add([this](AI_Controller* ai) { events.push_back("enter " + Name(ai)); });
        // Only this test's bot counts as a stay. Enters and exits of any other bot are logged as
        // "other", so a stray one breaks the comparison of the log.
        volume->OnStay.Add([this](AI_Controller* ai) { stays += ai == bot ? 1 : 0; });
        volume->OnExit.Add([this](AI_Controller* ai) { events.push_back("exit " + Name(ai)); });
        return volume;
    }
    // Moves the box only and leaves the object's transform where it was. Each side stays 2 m long.
    static void MoveBox(AI_VolumeTrigger* volume, const Vector3& centre) {
        volume->volume.box.min = centre - Vector3(1.0f, 1.0f, 1.0f);
        volume->volume.box.max = centre + Vector3(1.0f, 1.0f, 1.0f);
    }
    std::string Name(const AI_Controller* ai) const { return ai == bot ? "bot" : "other"; }
    Vector3 Pelvis() const { return BotPelvis(*bot).value(); }

    Character::Hero* hero = nullptr;
    AI_Controller* bot = nullptr;
    std::vector<std::string> events;
    int stays = 0;
};

// The parameter is passed on as useSegments, so both ways of finding bots must give the same
// events.
class VolumeEvents : public VolumeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VolumeEvents, EnterOnceStayAtEachCheckExitOnce) {
    AI_VolumeTrigger* volume = Volume(Pelvis(), GetParam());
    Run(0.5f);
    EXPECT_EQ(events, std::vector<std::string>{"enter bot"});
    EXPECT_EQ(volume->InsideVolume, std::vector<AI_Controller*>{bot});
    EXPECT_TRUE(volume->IsLive);
    // 30 checks a second: about one every other 0.02 s frame, less the one that found the bot.
    EXPECT_GE(stays, 8);
    EXPECT_LE(stays, 15);

    const int staysBefore = stays;
    // The nearest face is now 4 m from the pelvis, so the bot is outside the box but still close
    // enough to belong to the same segment.
    MoveBox(volume, Pelvis() + Vector3(5.0f, 0.0f, 0.0f));
    Run(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"enter bot", "exit bot"}));
    EXPECT_TRUE(volume->InsideVolume.empty());
    // The check that finds the bot gone raises the exit in place of a stay, and no check runs
    // between reading the count and moving the box.
    EXPECT_EQ(stays, staysBefore);
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeEvents, ::testing::Bool(),
                         [](const auto& named) { return std::string(named.param ? "Segments" : "AllBots"); });

TEST_F(VolumeTest, TheStayThicknessKeepsABotJustOutsideInside) {
    AI_VolumeTrigger* volume = Volume(Pelvis(), false);
    volume->onStayVolumeThickness = 1.0f;
    Run(0.1f);
    // The bot has to be listed before the box moves, because the thickness is tested here on a bot
    // that is already inside.
    ASSERT_EQ(volume->InsideVolume, std::vector<AI_Controller*>{bot});
    // The box now starts 0.5 m beyond the pelvis in x, which is within the 1 m thickness. Without
    // the thickness an exit would be logged.
    MoveBox(volume, Pelvis() + Vector3(1.5f, 0.0f, 0.0f));
    Run(0.2f);
    EXPECT_EQ(volume->InsideVolume, std::vector<AI_Controller*>{bot});
    EXPECT_EQ(events, std::vector<std::string>{"enter bot"});
}

TEST_F(VolumeTest, AVolumeWhoseSegmentHoldsNoBotIsNotLive) {
    // With the pelvis near z = 0, this centre falls in cube round(100 / 30) = 3, which spans z 75
    // to 105, far more than 10 m from the bot.
    AI_VolumeTrigger* far = Volume(Pelvis() + Vector3(0.0f, 0.0f, 100.0f), true);
    // Shares the bot's cube, but its box covers only 2 to 4 m ahead of the pelvis. It is therefore
    // live without ever being entered.
    AI_VolumeTrigger* near = Volume(Pelvis() + Vector3(0.0f, 0.0f, 3.0f), true);
    AI_VolumeTrigger* unsegmented = Volume(Pelvis() + Vector3(0.0f, 0.0f, 100.0f), false);
    Run(0.3f);
    EXPECT_FALSE(far->IsLive);
    EXPECT_TRUE(near->IsLive);
    EXPECT_TRUE(unsegmented->IsLive);
    EXPECT_TRUE(events.empty());
}

// The cases are plain function pointers, so their lambdas cannot capture; the fixture's objects
// reach them as arguments.
struct ForgetCase {
    const char* name;
    /// What makes the volume forget the bot.
    void (*act)(AI_VolumeTrigger* volume, AI_Controller* bot, Character::Hero* hero);
};

class ForgottenBot : public VolumeTest, public ::testing::WithParamInterface<ForgetCase> {};

TEST_P(ForgottenBot, LeavesWithoutAnExit) {
    AI_VolumeTrigger* volume = Volume(Pelvis(), true);
    Run(0.3f);
    ASSERT_EQ(volume->InsideVolume, std::vector<AI_Controller*>{bot});
    AI_Segment* segment = AI_VolumeSegmentManager::Inst()->Get(Pelvis());
    ASSERT_TRUE(segment->Contains(bot));
    // Pelvis() reads through the bot, which one of the cases destroys, so it must not be called
    // from here on. Later lines compare only the volume's list and the log.
    GetParam().act(volume, bot, hero);
    Frame();
    EXPECT_TRUE(volume->InsideVolume.empty()) << GetParam().name;
    EXPECT_EQ(events, std::vector<std::string>{"enter bot"}) << GetParam().name;
    // Several more checks pass here, so an exit that was merely delayed would show up in the log.
    Run(0.2f);
    EXPECT_EQ(events, std::vector<std::string>{"enter bot"}) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, ForgottenBot,
    ::testing::Values(ForgetCase{"Disabled", [](AI_VolumeTrigger* v, AI_Controller*, Character::Hero*) { v->SetEnabled(false); }},
                      ForgetCase{"HeroDestroyed",
                                 [](AI_VolumeTrigger*, AI_Controller*, Character::Hero* h) {
                                     Engine::Object::Destroy(h->gameObject());
                                 }},
                      ForgetCase{"BotDestroyed",
                                 [](AI_VolumeTrigger*, AI_Controller* b, Character::Hero*) {
                                     Engine::Object::Destroy(b->gameObject());
                                 }}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(VolumeTest, ADestroyedBotLeavesItsSegmentsAtOnce) {
    // This test creates no volume, so it asks for the segment itself; the run that follows lets
    // the bot be listed in it.
    AI_Segment* segment = AI_VolumeSegmentManager::Inst()->Get(Pelvis());
    Run(0.3f);
    ASSERT_TRUE(segment->Contains(bot));
    Engine::Object::Destroy(bot->gameObject());
    Frame();
    EXPECT_TRUE(segment->InsideSegment.empty());
}

class MovingHazard : public VolumeTest, public ::testing::WithParamInterface<bool> {};

// A hazard at 10 m/s: its volume sits 0.5 s (5 m) ahead, and its unit box is stretched to twice its
// length along the motion (10 x 0.2 x 0.5 + 1), from the body's velocity or from the measured motion.
TEST_P(MovingHazard, IsPlacedAheadAndStretchedAlongItsMotion) {
    const bool useBody = GetParam();
    Engine::GameObject* object = Engine::GameObject::Create("hazard");
    object->transform()->SetPosition({20.0f, 1.0f, 0.0f});
    if (useBody) {
        auto* body = object->AddComponent<Engine::Rigidbody>();
        // Gravity would add a growing downward speed and turn the motion away from z.
        body->SetUseGravity(false);
        body->SetVelocity({0.0f, 0.0f, 10.0f});
    }
    // The body must already be on the object: useRigidbody is expected to be settled as soon as
    // the volume is added.
    auto* volume = object->AddComponent<AI_VelocityVolumeTrigger>();
    ASSERT_EQ(volume->useRigidbody, useBody);
    ASSERT_TRUE(volume->volume.localSpace);
    // nextCheckTime changes whenever a check has run, so comparing it after each frame shows which
    // frames held one.
    float lastCheck = volume->nextCheckTime;
    int checks = 0;
    Vector3 placedFrom;
    // The checks come every other frame or so; the one found last is inspected before the body moves on.
    while (checks < 20) {
        if (!useBody) {
            // Moving 10 x Step metres before each frame amounts to 10 m/s without a body.
            object->transform()->SetPosition(object->transform()->position() + Vector3(0.0f, 0.0f, 10.0f * Step));
        }
        Frame();
        if (volume->nextCheckTime != lastCheck) {
            lastCheck = volume->nextCheckTime;
            placedFrom = object->transform()->position();
            ++checks;
        }
    }
    // Nothing has run since the last check was noted, so this loop steps at least one frame. It
    // ends on the frame of the next check, which leaves placedFrom at the position that belongs to
    // the centre inspected below.
    while (volume->nextCheckTime == lastCheck) {
        if (!useBody) {
            object->transform()->SetPosition(object->transform()->position() + Vector3(0.0f, 0.0f, 10.0f * Step));
        }
        Frame();
        placedFrom = object->transform()->position();
    }
    EXPECT_NEAR(volume->velocity.z, 10.0f, 0.01f);
    EXPECT_NEAR((volume->center - (placedFrom + Vector3(0.0f, 0.0f, 5.0f))).Magnitude(), 0.0f, 0.01f);
    EXPECT_EQ(volume->Center(), volume->center);
    const Vector3 c = volume->center;
    // The half-length along z is 2, so 1.95 is inside and 2.05 outside. The stretch reaches both
    // ways from the centre, while x keeps its half-size of 1.
    EXPECT_TRUE(volume->IsInside(c + Vector3(0.0f, 0.0f, 1.95f)));
    EXPECT_TRUE(volume->IsInside(c - Vector3(0.0f, 0.0f, 1.95f)));
    EXPECT_FALSE(volume->IsInside(c + Vector3(0.0f, 0.0f, 2.05f)));
    EXPECT_TRUE(volume->IsInside(c + Vector3(0.95f, 0.0f, 0.0f)));
    EXPECT_FALSE(volume->IsInside(c + Vector3(1.05f, 0.0f, 0.0f)));
}

INSTANTIATE_TEST_SUITE_P(Volumes, MovingHazard, ::testing::Bool(),
                         [](const auto& named) { return std::string(named.param ? "Body" : "Measured"); });

} // namespace
} // namespace Vorn::Gameplay
