// A yoyo crossing as a scene places it: a start platform with its bot volume, link, wait spot and platform
// link, a yoyo platform carrying the link's end, a yoyo-driven link and a bot yoyo trigger, all read from
// their designer fields and wired to each other.

#include "bots/AI_VolumeTrigger.h"
#include "bots/markup/AI_TriggerYoyoInRange.h"
#include "bots/markup/MarkupRegistration.h"
#include "bots/markup/PlatformOffMeshLink.h"
#include "engine/assets/DesignerFiles.h"
#include "engine/assets/EngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/PhysicsTesting.h"
#include "match/arena/ArenaTypes.h"
#include "match/arena/YoyoMeshLink.h"
#include "match/arena/YoyoMoveRigidbody.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using Engine::Vector3;

// Refs name objects or components by id, and several point forward: the link 11003 names 11010 and
// 11011, which come later in the text, and 11004 names the platform 11020. Both mesh links share
// the same two end points. Some fields are left out on purpose of the checks below, which then see
// the defaults, so adding them here changes what the test proves. The raw string ends at the first
// closing bracket followed by a quote.
const char* const kCrossing = R"({"template": {"id": 11000, "name": "YoyoCrossing", "children": [
  {"id": 11001, "name": "StartPlatform", "position": [0, 0, 0], "components": [
    {"id": 11002, "type": "Vorn.Gameplay.AI_VolumeTrigger", "fields": {"useSegments": false,
      "volume": {"volumeType": "Box", "box": {"min": [-3, -1, -3], "max": [3, 3, 3]}}}},
    {"id": 11003, "type": "Engine.OffMeshLink", "fields": {"startTransform": {"ref": 11010},
      "endTransform": {"ref": 11011}, "biDirectional": false}},
    {"id": 11004, "type": "Vorn.Gameplay.PlatformOffMeshLink", "fields": {"waitSpot": {"ref": 11012},
      "setEndLinkParent": {"ref": 11020}, "endMaxPositionY": 0.8, "maxHeroesInNextPlatform": 2}}],
   "children": [
    {"id": 11010, "name": "LinkStart", "position": [2.5, 0, 0]},
    {"id": 11011, "name": "LinkEnd", "position": [5.5, 0, 0]},
    {"id": 11012, "name": "WaitSpot", "position": [-1.5, 0, 1.5]}]},
  {"id": 11020, "name": "YoyoPlatform", "position": [7, -0.5, 0], "components": [
    {"id": 11021, "type": "Engine.Rigidbody", "fields": {"useGravity": false, "mass": 50}},
    {"id": 11022, "type": "Engine.BoxCollider", "fields": {"size": [3, 1, 3]}},
    {"id": 11023, "type": "Vorn.Gameplay.YoyoMoveRigidbody", "fields": {"loops": -1,
      "delayInitial": {"min": 0.5, "max": 1.5}, "sustain": {"min": 2, "max": 2}, "velocityMultiplier": 15,
      "outCurve": {"keys": [[0, 0, 0, 0], [1, 1, 0, 0]]},
      "settings": {"axis": ["Y"], "fromY": -0.5, "toY": 1.5}}}]},
  {"id": 11030, "name": "YoyoLink", "components": [
    {"id": 11031, "type": "Engine.OffMeshLink", "fields": {"startTransform": {"ref": 11010},
      "endTransform": {"ref": 11011}}},
    {"id": 11032, "type": "Vorn.Gameplay.YoyoMeshLink", "fields": {"controller": {"ref": 11023},
      "targetMethod": "NormalizedTime", "normalizedTime": [0.9, 1], "offLinks": [{"ref": 11031}]}}]},
  {"id": 11040, "name": "YoyoBotTrigger", "position": [7, 0, 0], "components": [
    {"id": 11041, "type": "Vorn.Gameplay.AI_VolumeTrigger", "fields": {"useSegments": false,
      "volume": {"volumeType": "Box", "box": {"min": [5, -1, -2], "max": [9, 3, 2]}}}},
    {"id": 11042, "type": "Vorn.Gameplay.AI_TriggerYoyoInRange", "fields": {"controller": {"ref": 11023},
      "targetMethod": "YoYoState", "targetStates": ["Attack", "Decay"], "reversed": true,
      "targetAction": {"action": "StopAndWait", "actionDuration": 1.5}, "terminateAction": false}}]}]}})";

// Reads the text as an asset, then checks one object at a time: plain values, enum names, flag
// lists, defaults and refs. Refs are compared as pointers, so a copy with equal contents would not
// pass.
TEST(YoyoMarkupFile, ACrossingIsReadAndWired) {
    Engine::Testing::PhysicsScope physics;
    // Capturing starts before the types are registered, so messages from registration count as
    // well as those from reading.
    Engine::Testing::LogCapture log;
    // The text names its component types as strings, so all three groups are registered before it
    // is read.
    Engine::RegisterEngineTypes();
    RegisterArenaTypes();
    RegisterBotMarkupTypes();
    // The cast gives null both when reading fails and when the result is not a game object; the
    // captured log is printed to tell why.
    auto* root =
        dynamic_cast<Engine::GameObject*>(Engine::Detail::ReadAssetFile("YoyoCrossing.json", kCrossing));
    ASSERT_NE(root, nullptr) << ::testing::PrintToString(log.Lines());
    // A message that did not stop the read still fails the test here.
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    const Engine::Transform* start = root->transform()->Find("StartPlatform");
    const Engine::Transform* yoyoObject = root->transform()->Find("YoyoPlatform");
    // Fatal checks, because everything below goes through these two pointers.
    ASSERT_NE(start, nullptr);
    ASSERT_NE(yoyoObject, nullptr);

    const auto* link = start->GetComponent<Engine::OffMeshLink>();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->biDirectional);
    // Id 11010 belongs to a game object, while the field holds that object's transform.
    EXPECT_EQ(link->startTransform.Get(), start->Find("LinkStart"));
    const auto* platform = start->GetComponent<PlatformOffMeshLink>();
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->waitSpot.Get(), start->Find("WaitSpot"));
    EXPECT_FLOAT_EQ(platform->endMaxPositionY, 0.8f);
    EXPECT_EQ(platform->maxHeroesInNextPlatform, 2);
    // The text does not set this field, so 20 is the component's default, kept through reading.
    EXPECT_EQ(platform->updateFrequency, 20);

    const auto* yoyo = yoyoObject->GetComponent<YoyoMoveRigidbody>();
    ASSERT_NE(yoyo, nullptr);
    EXPECT_EQ(yoyo->loops, -1);
    // Minimum and maximum differ here, 0.5 and 1.5, so a swap of the two would show.
    EXPECT_FLOAT_EQ(yoyo->delayInitial.min, 0.5f);
    EXPECT_FLOAT_EQ(yoyo->delayInitial.max, 1.5f);
    EXPECT_FLOAT_EQ(yoyo->sustain.max, 2.0f);
    // Absent from the text as well: 1 is the default of a range that the designer left alone.
    EXPECT_FLOAT_EQ(yoyo->attack.min, 1.0f);
    EXPECT_FLOAT_EQ(yoyo->velocityMultiplier, 15.0f);
    // One curve key for each inner array of four numbers, so two in all.
    EXPECT_EQ(yoyo->outCurve.length(), 2);
    // The axis list names only Y, so the Y flag is set and X is not.
    EXPECT_TRUE(yoyo->settings.HasY());
    EXPECT_FALSE(yoyo->settings.HasX());
    EXPECT_FLOAT_EQ(yoyo->settings.toY, 1.5f);

    const auto* meshLink = root->transform()->Find("YoyoLink")->GetComponent<YoyoMeshLink>();
    ASSERT_NE(meshLink, nullptr);
    // This ref names a component id, 11023, and must give the very component found on the platform
    // above.
    EXPECT_EQ(meshLink->controller.Get(), yoyo);
    // The enum is written by name in the text and read into its value.
    EXPECT_EQ(meshLink->targetMethod, YoyoActionTrigger::TargetMethod::NormalizedTime);
    // An array of two numbers fills the vector in order, x 0.9 and y 1.
    EXPECT_EQ(meshLink->normalizedTime, Engine::Vector2(0.9f, 1.0f));
    ASSERT_EQ(meshLink->offLinks.size(), 1u);

    const Engine::Transform* botTrigger = root->transform()->Find("YoyoBotTrigger");
    const auto* inRange = botTrigger->GetComponent<AI_TriggerYoyoInRange>();
    ASSERT_NE(inRange, nullptr);
    // A list of names becomes one mask: the listed states are joined with a bitwise or.
    EXPECT_EQ(inRange->targetStates, YoYoState::Attack | YoYoState::Decay);
    EXPECT_TRUE(inRange->reversed);
    // Checked along with `reversed`, so both a true and a false written in the text are covered.
    EXPECT_FALSE(inRange->terminateAction);
    // The nested object is read into the action's own fields, an enum name and a float.
    EXPECT_EQ(inRange->targetAction.action, AI_ActionState::StopAndWait);
    EXPECT_FLOAT_EQ(inRange->targetAction.actionDuration, 1.5f);
}

} // namespace
} // namespace Vorn::Gameplay
