// Asset references: resources by path, scene objects by name, content-bundle containers and annotations.
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "foundation/assets/AddressableReferences.h"
#include "foundation/assets/AddressablesExtension.h"
#include "foundation/assets/AutorefAttribute.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "foundation/assets/ResourceKinds.h"
#include "foundation/assets/SceneObjectReference.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace SharedUtility {
namespace {

using ::testing::ElementsAre;

class Marker : public Engine::Behaviour {
    ENGINE_TYPE("Tests.Marker")
public:
    int number = 0;
};

class ReferencesTest : public ::testing::Test {
protected:
    ReferencesTest() {
        Engine::RegisterEngineTypes();
        RegisterFoundationAssetTypes();
        Engine::Resources::SetRoot("foundation/assets/tests/data/Resources");
    }
    ~ReferencesTest() override { Engine::Resources::SetRoot("assets/Resources"); }

    Engine::Testing::LogCapture log;
    Engine::Testing::EngineScope engine;
};

TEST_F(ReferencesTest, AResourceReferenceLoadsOnFirstUseAndLogsAWrongPathOnEveryRead) {
    TextAssetResource unset;
    EXPECT_FALSE(unset.IsSet());
    EXPECT_EQ(unset.Value(), nullptr);
    EXPECT_TRUE(log.Entries().empty());

    TextAssetResource wrong("Texts/Nope");
    EXPECT_EQ(wrong.Value(), nullptr);
    EXPECT_EQ(wrong.Value(), nullptr);
    EXPECT_THAT(log.Messages(Engine::LogType::Error), ElementsAre("Resource path is not found: Texts/Nope",
                                                                  "Resource path is not found: Texts/Nope"));

    TextAssetResource greeting("Texts/Greeting");
    Engine::TextAsset* text = greeting.Value();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hello");
    EXPECT_EQ(greeting.Value(), text);
    greeting.Unload();
    EXPECT_FALSE(Engine::Ref<Engine::TextAsset>(text));
    ASSERT_NE(greeting.Value(), nullptr); // loaded again
    EXPECT_EQ(greeting.Value()->text(), "hello");
}

TEST_F(ReferencesTest, ASceneObjectReferenceFindsTheFirstInRootAndChildOrderAndCachesIt) {
    auto* first = Engine::GameObject::Create("Root A");
    auto* hidden = Engine::GameObject::Create("Ball", first->transform());
    hidden->SetActive(false); // inactive objects count
    hidden->AddComponent<Marker>()->number = 1;
    Engine::GameObject::Create("Ball")->AddComponent<Marker>()->number = 2;

    SceneObjectReference<Marker> ball;
    ball.targetName = "Ball";
    ASSERT_NE(ball.Target(), nullptr);
    EXPECT_EQ(ball.Target()->number, 1);
    Marker* cached = nullptr;
    EXPECT_TRUE(SceneCachedReferences::Inst()->TryGetCached("Ball", cached));
    EXPECT_EQ(cached->number, 1);

    SceneObjectReference<Marker> other;
    other.targetName = "Ball";
    hidden->AddComponent<Marker>()->number = 3; // later searches would still give the first
    EXPECT_EQ(other.Target()->number, 1);

    Engine::Object::DestroyImmediate(hidden);
    EXPECT_EQ(ball.Target()->number, 2); // searched again
    SceneObjectReference<Marker> missing;
    missing.targetName = "Nobody";
    EXPECT_EQ(missing.Target(), nullptr);
    EXPECT_FALSE(SceneCachedReferences::Inst()->TryGetCached("Nobody", cached));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(ReferencesTest, ContainersMapIdsToTheLastPairOfEachId) {
    auto* sprites = Engine::Resources::Load<SpriteReferenceContainer>("Sprites");
    ASSERT_NE(sprites, nullptr) << ::testing::PrintToString(log.Lines());
    AssetReferenceSprite found;
    ASSERT_TRUE(sprites->TryGet("a", found));
    EXPECT_EQ(found.key(), "Sprites/Third");
    EXPECT_EQ(sprites->Get("b")->key(), "Sprites/Second");
    EXPECT_FALSE(sprites->TryGet("", found));
    EXPECT_FALSE(sprites->TryGet("zzz", found));
    EXPECT_TRUE(log.Entries().empty()); // TryGet misses are silent
    EXPECT_EQ(sprites->Get(""), std::nullopt);
    EXPECT_EQ(sprites->Get("zzz"), std::nullopt);
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                ElementsAre("Addressable Reference is not found : zzz"));

    auto* videos = Engine::Resources::Load<VideoClipReferenceContainer>("Videos");
    ASSERT_NE(videos, nullptr);
    VideoClipProperties properties;
    ASSERT_TRUE(videos->TryGetProperties("intro", properties));
    EXPECT_TRUE(properties.loop);
    EXPECT_EQ(properties.duration, 4.5f);
    EXPECT_EQ(properties.speed, 1.0f); // the pair's default
    ASSERT_TRUE(videos->TryGetProperties("outro", properties));
    EXPECT_EQ(properties.speed, 2.0f);
    EXPECT_FALSE(videos->TryGetProperties("", properties));
    EXPECT_EQ(properties.speed, 0.0f);
}

TEST_F(ReferencesTest, TwoLoadsBeforeCompletionShareOneLoad) {
    const auto cache = std::filesystem::temp_directory_path() / ("vorn-refs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cache);
    Engine::ContentBundles::SetContentRoot("foundation/assets/tests/data/Content");
    Engine::ContentBundles::SetCacheRoot(cache.string());

    SpriteReferenceContainer* container =
        Engine::ScriptableObject::CreateInstance<SpriteReferenceContainer>();
    container->list.push_back(SpriteReferenceIdPair{{"coin", AssetReferenceSprite("Sprites/Coin")}});
    container->list.push_back(SpriteReferenceIdPair{{"never", AssetReferenceSprite("Sprites/Never")}});
    AssetReferenceSprite coin = *container->Get("coin");

    std::vector<Engine::ContentAssetPtr> got;
    AddressablesExtension::Load(coin, [&](Engine::ContentAssetPtr asset) { got.push_back(asset); });
    const auto firstLoad = coin.OperationHandle();
    AddressablesExtension::Load(coin, [&](Engine::ContentAssetPtr asset) { got.push_back(asset); });
    EXPECT_EQ(coin.OperationHandle(), firstLoad);
    for (int i = 0; i < 50 && got.size() < 2; ++i) {
        Engine::Application::Step(0.02f);
    }
    ASSERT_EQ(got.size(), 2u);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->text(), "coin");
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(Engine::ContentBundles::loadedAssetCount(), 1);

    // A later caller gets the loaded asset at once; the container's release gives it back.
    AddressablesExtension::Load(coin, [&](Engine::ContentAssetPtr asset) { got.push_back(asset); });
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], got[0]);
    container->ReleaseAll();
    EXPECT_FALSE(coin.IsValid());
    EXPECT_EQ(Engine::ContentBundles::loadedAssetCount(), 0);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());

    Engine::ContentBundles::ReleaseAll();
    Engine::ContentBundles::SetContentRoot("assets/Content");
    Engine::ContentBundles::SetCacheRoot("");
    std::filesystem::remove_all(cache);
}

TEST(AutorefAttributeTest, TooltipsNameTheKindAndHowTheObjectIsFound) {
    struct Case {
        AutorefAttribute attribute;
        const char* tooltip;
    };
    const Case cases[] = {
        {FindInSceneAttribute("#"), "[FindInScene] FindInScene using the $FIELD_NAME"},
        {FindInSceneAttribute("Ball"), "[FindInScene] FindInScene using the name 'Ball'"},
        {FindInSceneAttribute(), "[FindInScene] FindInScene"},
        {FindInChildrenOfTheRootAttribute("Hand"),
         "[FindInChildrenOfTheRoot] FindInChildrenOfTheRoot using the name 'Hand'"},
        {AutorefAttribute("Arm", RefType::FindInParents), "[Autoref] FindInParents using the name 'Arm'"},
        {AutorefAttribute(), "[Autoref] FindInChildren"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.attribute.Tooltip, c.tooltip);
        EXPECT_TRUE(c.attribute.OverrideValue);
        EXPECT_TRUE(c.attribute.ReadOnly);
    }
    const FindInAssetsAttribute writable("Icon", false);
    EXPECT_EQ(writable.RefType, RefType::FindInAssets);
    EXPECT_EQ(static_cast<int>(writable.RefType), 5);
    EXPECT_FALSE(writable.ReadOnly);
    EXPECT_EQ(writable.RefName, "Icon");
}

} // namespace
} // namespace SharedUtility
