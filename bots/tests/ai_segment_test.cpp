// Level segments: which cube a position falls into, and how near a bot must be to count for one.

#include "BotWorld.h"

#include "bots/AI_VolumeSegmentManager.h"
#include "bots/BotPelvis.h"
#include "engine/core/Testing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Runs two table-driven suites over level segments. The lookup suite sends positions one after
// another to the segment manager within a single engine scope, so segments made by earlier steps
// can answer later ones. The nearness suite does without the manager: it places hand-made segments
// beside a live bot's pelvis and calls Update on them directly.
struct LookupStep {
    Vector3 position;
    /// The centre of the segment answered.
    Vector3 centre;
    /// How many segments there are afterwards.
    std::size_t count;
};

struct LookupCase {
    const char* name;
    std::vector<LookupStep> steps;
};

class SegmentLookup : public ::testing::TestWithParam<LookupCase> {
protected:
    Engine::Testing::EngineScope engine;
};

TEST_P(SegmentLookup, AnswersTheFirstHoldingSegmentOrMakesTheCube) {
    AI_VolumeSegmentManager* manager = AI_VolumeSegmentManager::Inst();
    ASSERT_NE(manager, nullptr);
    for (const LookupStep& step : GetParam().steps) {
        AI_Segment* segment = manager->Get(step.position);
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->volume.Center(), step.centre) << GetParam().name;
        EXPECT_EQ(segment->volume.max - segment->volume.min, AI_VolumeSegmentManager::NodeSize);
        // The count tells a reused segment from a new one. In BorderGoesToTheFirst, x = 15 would
        // round to the cube at 0, but the cube at 30 spans 15 to 45 and was made first, so it
        // answers and the count stays 2.
        EXPECT_EQ(manager->segments.size(), step.count) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentLookup,
    ::testing::Values(
        // 15 / 30 = 0.5 rounds to 0, 45 / 30 = 1.5 to 2: halves go to the even cube.
        LookupCase{"HalvesToEven", {{{15.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1}, {{45.0f, 0.0f, 0.0f}, {60.0f, 0.0f, 0.0f}, 2}}},
        LookupCase{"NegativeHalves", {{{-15.0f, 0.0f, -45.0f}, {0.0f, 0.0f, -60.0f}, 1}}},
        // The border belongs to the segment made first.
        LookupCase{"BorderGoesToTheFirst",
                   {{{30.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f}, 1},
                    {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 2},
                    {{15.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f}, 2}}},
        LookupCase{"InsideIsReused", {{{3.0f, 4.0f, 5.0f}, {0.0f, 0.0f, 0.0f}, 1}, {{-14.0f, 14.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1}}}),
    [](const auto& named) { return std::string(named.param.name); });

struct NearCase {
    const char* name;
    /// Metres from the box to the bot's pelvis along x.
    float gap;
    bool near;
};

class SegmentNearness : public Testing::BotWorld, public ::testing::WithParamInterface<NearCase> {};

TEST_P(SegmentNearness, ABotWithinTenMetresOfTheBoxBelongs) {
    const NearCase& c = GetParam();
    Character::Hero* hero = HeroAt(1, 1, {0.0f, 0.0f, 0.0f});
    Run(0.3f);
    AI_Controller* bot = Bot(hero, false);
    const Vector3 pelvis = BotPelvis(*bot).value();
    // The result must not depend on whether the bot was listed beforehand. The world is not
    // stepped inside this loop, so the pelvis position read above stays valid.
    for (const bool listedBefore : {false, true}) {
        AI_Segment segment;
        // The pelvis is centred on the box in y and z, so x alone sets the distance. A gap of -1
        // puts the box from 1 m behind the pelvis to 29 m ahead of it.
        segment.volume.min = pelvis + Vector3(c.gap, -15.0f, -15.0f);
        segment.volume.max = pelvis + Vector3(c.gap + 30.0f, 15.0f, 15.0f);
        if (listedBefore) {
            segment.InsideSegment.push_back(bot);
        }
        segment.Update();
        EXPECT_EQ(segment.Contains(bot), c.near) << c.name << (listedBefore ? " listed" : " new");
        // A bot that was already listed must not be added a second time.
        EXPECT_LE(segment.InsideSegment.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Segments, SegmentNearness,
                         ::testing::Values(NearCase{"NineOutside", 9.0f, true}, NearCase{"ElevenOutside", 11.0f, false},
                                           NearCase{"Inside", -1.0f, true}),
                         [](const auto& named) { return std::string(named.param.name); });

} // namespace
} // namespace Vorn::Gameplay
