// The sprite and video clip providers over the test content bundle, and the download panel's figures.
#include "engine/assets/ContentBundles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "engine/render/Texture2D.h"
#include "foundation/assets/FoundationAssetTypes.h"
#include "menu/AddressableContainersLoader.h"
#include "menu/AddressablesDownloadTasksVisualizer.h"
#include "menu/SpriteProvider.h"
#include "menu/VideoClipProvider.h"
#include "online/AddressablesManager.h"
#include "online/containers/Title.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Vorn::Game::Menu {
namespace {

using SharedUtility::AssetReferenceSprite;
using SharedUtility::AssetReferenceVideoClip;

// Keeps each delivery in order, null ones included, so a test can count them and tell the
// placeholder from the final sprite. As a behaviour on a game object it can also be destroyed by a
// scene load.
class SpriteCatcher : public Engine::Behaviour, public Gameplay::ISpriteListener {
    ENGINE_TYPE("Tests.SpriteCatcher")
public:
    std::vector<std::shared_ptr<Engine::Sprite>> got;
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override { got.push_back(std::move(sprite)); }
};

class ClipCatcher : public Engine::Behaviour, public IVideoClipListener {
    ENGINE_TYPE("Tests.ClipCatcher")
public:
    std::vector<std::shared_ptr<Engine::VideoClip>> got;
    void SetVideoClip(std::shared_ptr<Engine::VideoClip> clip) override { got.push_back(std::move(clip)); }
};

// The 2 by 2 texture also keeps these sprites apart from the bundle's hero picture, which is 8
// wide.
std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
    auto sprite = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2));
    sprite->SetName(name);
    return sprite;
}

class ProvidersTest : public ::testing::Test {
protected:
    ProvidersTest() {
        // The cache is cleared before the roots point at it, so the loads in a test do not find
        // files left from an earlier run.
        std::filesystem::remove_all(cache);
        Engine::ContentBundles::SetContentRoot("menu/tests/data/Content");
        Engine::ContentBundles::SetCacheRoot(cache.string());
        builtIn = Engine::ScriptableObject::CreateInstance<SpriteContainer>();
        builtIn->spriteList.push_back(SpriteIdPair{"LOADING_MED", loading});
        builtIn->spriteList.push_back(SpriteIdPair{"coin", coin});
        references = Engine::ScriptableObject::CreateInstance<SharedUtility::SpriteReferenceContainer>();
        // Unlike the two built-in sprites, "hero" is known only by reference. It has to be loaded
        // from the bundle, so it arrives some frames after the request.
        references->list.push_back(
            SharedUtility::SpriteReferenceIdPair{{"hero", AssetReferenceSprite("Sprites/Hero")}});
        provider = Engine::GameObject::Create("Providers")->AddComponent<SpriteProvider>();
        provider->containers.emplace_back(builtIn);
        provider->referenceContainers.emplace_back(references);
        Step(1); // Start: listens for scene loads
    }
    ~ProvidersTest() override {
        // The engine is shut down first, so its objects are gone before the content roots change
        // and the cache directory is deleted. The roots are static, hence the reset for later
        // tests.
        Engine::Application::Shutdown();
        Engine::ContentBundles::SetContentRoot("assets/Content");
        Engine::ContentBundles::SetCacheRoot("");
        std::filesystem::remove_all(cache);
    }

    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::Application::Step(0.02f);
        }
    }
    // Each call makes a new object, so two catchers in one test are two separate listeners.
    SpriteCatcher* Catcher() { return Engine::GameObject::Create("catcher")->AddComponent<SpriteCatcher>(); }

    // Members are initialised in the order they are declared. The engine therefore has to stand
    // above the sprites, which are created through it, and it is also destroyed after them.
    Engine::Testing::EngineScope engine;
    // The process id in the name keeps test processes that run side by side out of each other's
    // cache.
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("vorn-menu-providers-" + std::to_string(::getpid()));
    std::shared_ptr<Engine::Sprite> loading = MakeSprite("loading");
    std::shared_ptr<Engine::Sprite> coin = MakeSprite("coin");
    SpriteContainer* builtIn = nullptr;
    SharedUtility::SpriteReferenceContainer* references = nullptr;
    SpriteProvider* provider = nullptr;
};

TEST_F(ProvidersTest, BuiltInSpritesAndEmptyIdsAreDeliveredAtOnce) {
    SpriteCatcher* catcher = Catcher();
    provider->SetSprite(*catcher, "coin", "LOADING_MED");
    // An empty id is a valid request for no sprite. It delivers null at once, and the placeholder
    // id given with it is not used.
    provider->SetSprite(*catcher, "", "LOADING_MED");
    ASSERT_EQ(catcher->got.size(), 2u);
    EXPECT_EQ(catcher->got[0], coin);
    EXPECT_EQ(catcher->got[1], nullptr);
    // The list holds only requests that still wait, so both deliveries leave it empty.
    EXPECT_TRUE(provider->Listeners.empty());
    EXPECT_EQ(&Gameplay::ISpriteProvider::Get(), provider); // installed for the match presentation
}

TEST_F(ProvidersTest, TwoListenersOfOneIdShareOneLoadAndBothAreServed) {
    SpriteCatcher* first = Catcher();
    SpriteCatcher* second = Catcher();
    provider->SetSprite(*first, "hero", "LOADING_MED");
    // An empty placeholder id means no interim delivery. This listener hears nothing until the
    // load is done, while the first has already received the loading sprite.
    provider->SetSprite(*second, "hero", "");
    ASSERT_EQ(first->got.size(), 1u);
    EXPECT_EQ(first->got[0], loading); // the placeholder while it loads
    EXPECT_TRUE(second->got.empty());
    EXPECT_EQ(provider->Listeners.size(), 2u);
    Step(10);
    ASSERT_EQ(first->got.size(), 2u);
    ASSERT_EQ(second->got.size(), 1u);
    ASSERT_NE(first->got[1], nullptr);
    EXPECT_EQ(first->got[1], second->got[0]);
    EXPECT_EQ(first->got[1]->rect().width, 8.0f); // the picture's own size
    // One loaded asset for two requests: the second joined the load already under way.
    EXPECT_EQ(Engine::ContentBundles::loadedAssetCount(), 1);
    EXPECT_TRUE(provider->Listeners.empty());
}

TEST_F(ProvidersTest, ANewerRequestOfAListenerReplacesItsOlderOne) {
    SpriteCatcher* catcher = Catcher();
    provider->SetSprite(*catcher, "hero", "");
    provider->SetSprite(*catcher, "unknown", "");
    Step(10);
    EXPECT_TRUE(catcher->got.empty()); // the hero load finished, but the listener now waits for "unknown"
    // One entry, not two: the newer request took the older one's place. An id that no container
    // knows is kept waiting and not dropped.
    ASSERT_EQ(provider->Listeners.size(), 1u);
    EXPECT_EQ(provider->Listeners[0].spriteId, "unknown");
}

TEST_F(ProvidersTest, AnUnknownIdWaitsForAContainerThatKnowsIt) {
    SpriteCatcher* catcher = Catcher();
    provider->SetSprite(*catcher, "late", "LOADING_MED");
    ASSERT_EQ(catcher->got.size(), 1u);
    EXPECT_EQ(catcher->got[0], loading);
    // An empty list must be accepted and leave the waiting request as it is. The vector type is
    // written out because AddContainers also takes built-in containers, and bare braces would not
    // say which is meant.
    provider->AddContainers(std::vector<SharedUtility::SpriteReferenceContainer*>{});
    auto* late = Engine::ScriptableObject::CreateInstance<SharedUtility::SpriteReferenceContainer>();
    late->list.push_back(
        SharedUtility::SpriteReferenceIdPair{{"late", AssetReferenceSprite("Sprites/Hero")}});
    provider->AddContainers(std::vector<SharedUtility::SpriteReferenceContainer*>{late});
    EXPECT_EQ(catcher->got.size(), 1u); // loading now
    Step(10);
    ASSERT_EQ(catcher->got.size(), 2u);
    EXPECT_NE(catcher->got[1], nullptr);
    auto* builtInLate = Engine::ScriptableObject::CreateInstance<SpriteContainer>();
    builtInLate->spriteList.push_back(SpriteIdPair{"later", coin});
    provider->SetSprite(*catcher, "later", "");
    // A built-in container holds the sprite itself, so the waiting listener is served inside this
    // call and no frame is needed before the check.
    provider->AddContainers(std::vector<SpriteContainer*>{builtInLate});
    ASSERT_EQ(catcher->got.size(), 3u);
    EXPECT_EQ(catcher->got[2], coin);
}

TEST_F(ProvidersTest, ASceneLoadReleasesLoadsAndDropsDestroyedListeners) {
    SpriteCatcher* catcher = Catcher();
    // The provider and this catcher must outlive the scene change. The second catcher is
    // deliberately left unmarked, so it is destroyed while its request still waits.
    Engine::Object::DontDestroyOnLoad(provider->gameObject());
    Engine::Object::DontDestroyOnLoad(catcher->gameObject());
    provider->SetSprite(*catcher, "hero", "");
    Step(10);
    ASSERT_EQ(catcher->got.size(), 1u);
    SpriteCatcher* gone = Catcher();
    provider->SetSprite(*gone, "unknown", "");
    Engine::SceneManager::AddToBuild("Empty", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Empty");
    Step(2);
    // The load made for the old scene has been released and the destroyed listener's entry
    // removed. The next request for "hero" therefore has to load again instead of being answered
    // at once.
    EXPECT_EQ(Engine::ContentBundles::loadedAssetCount(), 0);
    EXPECT_TRUE(provider->Listeners.empty());
    provider->SetSprite(*catcher, "hero", "");
    EXPECT_EQ(catcher->got.size(), 1u); // loads again
    Step(10);
    EXPECT_EQ(catcher->got.size(), 2u);
}

TEST_F(ProvidersTest, TryLoadServesBuiltInAndReferencesAndRefusesUnknownIds) {
    std::vector<std::shared_ptr<Engine::Sprite>> got;
    const auto keep = [&got](std::shared_ptr<Engine::Sprite> sprite) { got.push_back(std::move(sprite)); };
    EXPECT_TRUE(provider->TryLoad("coin", keep));
    EXPECT_FALSE(provider->TryLoad("nope", keep));
    EXPECT_FALSE(provider->TryLoad("", keep));
    EXPECT_TRUE(provider->TryLoad("hero", keep));
    // Three callbacks before any frame has run: one for "coin" and one for each of the two refused
    // ids, which return false but still call back. The "hero" request returned true although its
    // sprite comes later, as the fourth.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], coin);
    EXPECT_EQ(got[1], nullptr);
    Step(10);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_NE(got[3], nullptr);
    // Even after the load above, an id known only by reference gives null here.
    EXPECT_EQ(provider->GetSprite("hero"), nullptr); // never loads
}

TEST_F(ProvidersTest, VideoClipsLoadFromTheirDescriptionAndWaitForContainers) {
    auto* videos = Engine::GameObject::Create("Videos")->AddComponent<VideoClipProvider>();
    auto* catcher = Engine::GameObject::Create("clip catcher")->AddComponent<ClipCatcher>();
    // No container knows the id yet, so the request waits and is answered after AddContainers
    // below.
    videos->SetVideoClip(*catcher, "super");
    EXPECT_TRUE(catcher->got.empty());
    auto* clips = Engine::ScriptableObject::CreateInstance<SharedUtility::VideoClipReferenceContainer>();
    SharedUtility::VideoClipReferenceIdPair pair;
    pair.id = "super";
    pair.reference = AssetReferenceVideoClip("Videos/Super");
    pair.loop = true;
    clips->list.push_back(pair);
    videos->AddContainers({clips});
    Step(10);
    ASSERT_EQ(catcher->got.size(), 1u);
    ASSERT_NE(catcher->got[0], nullptr);
    // Both figures belong together: 60 frames over 2 seconds are 30 frames a second.
    EXPECT_EQ(catcher->got[0]->frameCount, 60);
    EXPECT_DOUBLE_EQ(catcher->got[0]->length(), 2.0);
    videos->SetVideoClip(*catcher, "super"); // loaded: at once
    videos->SetVideoClip(*catcher, "");
    ASSERT_EQ(catcher->got.size(), 3u);
    EXPECT_EQ(catcher->got[1], catcher->got[0]);
    EXPECT_EQ(catcher->got[2], nullptr);
    auto& installed = Gameplay::IVideoClipProvider::Get();
    EXPECT_EQ(&installed, videos);
    ASSERT_TRUE(installed.TryGetProperties("super").has_value());
    EXPECT_TRUE(installed.TryGetProperties("super")->loop);
    // Destroying the provider also takes it out of the global slot. The reference held above is
    // dangling from here on and must not be used again.
    Engine::Object::DestroyImmediate(videos->gameObject());
    EXPECT_NE(&Gameplay::IVideoClipProvider::Get(), videos);
}

TEST(DownloadPanelTest, ProgressIsInMebibytesToOneDecimal) {
    struct Case {
        std::int64_t downloaded;
        std::int64_t total;
        const char* text;
    };
    // A mebibyte is 1,048,576 bytes: 1,572,864 is 1.5 of them and 3,145,728 is 3, written without
    // a zero decimal. The third row lies just under 1.05, which would be 1,101,004.8 bytes, so it
    // rounds down without being a tie.
    const Case cases[] = {
        {1572864, 3145728, "1.5/3 MB"},
        {0, 1048576, "0/1 MB"},
        {1101004, 1101004, "1/1 MB"},   // 1.05 MiB rounds to 1.0
        {262144, 786432, "0.2/0.8 MB"}, // 0.25 and 0.75 MiB: ties go to the even tenth
    };
    for (const Case& row : cases) {
        EXPECT_EQ(AddressablesDownloadTasksVisualizer::FormatProgress(row.downloaded, row.total), row.text);
    }
}

} // namespace
} // namespace Vorn::Game::Menu

namespace Vorn::Game::Menu {
namespace {

TEST_F(ProvidersTest, TheLoaderHandsTheTitleDataContainersToTheProviderOnceThePreloadIsDone) {
    // The container is itself an asset of the bundle, so the asset types are registered before
    // anything asks for it.
    SharedUtility::RegisterFoundationAssetTypes();
    auto* content = Engine::GameObject::Create("Content");
    auto* manager = content->AddComponent<Networking::AddressablesManager>();
    content->AddComponent<AddressableContainersLoader>();
    Lumio::Shared::Models::AddressablesSettings settings;
    settings.spriteReferenceContainerKeys = {"Containers/Sprites"};
    // The title settings are static. They are filled before the first step, so the keys are there
    // when the loader starts.
    Networking::Title::Settings::Addressables().UpdateValue(settings);
    SpriteCatcher* catcher = Catcher();
    // None of the fixture's containers knows this id, so a delivery proves that the container
    // named in the settings reached the provider.
    provider->SetSprite(*catcher, "late_hero", "");
    Step(1);                                 // the loader binds at its start
    if (!manager->IsPreloadFinished.Value) { // a preload of no keys may be over already
        manager->IsPreloadFinished.UpdateValue(true);
    }
    Step(20);
    ASSERT_EQ(catcher->got.size(), 1u);
    EXPECT_NE(catcher->got[0], nullptr);
    // The fixture's own container counts as one, so a second must have come from the loader.
    EXPECT_GE(provider->referenceContainers.size(), 2u);
    // Clears the static title state, which would otherwise carry these keys into later tests.
    Networking::Title::Destroy();
}

} // namespace
} // namespace Vorn::Game::Menu
