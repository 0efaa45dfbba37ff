#include "engine/assets/tests/ContentFixture.h"
#include "engine/core/Transform.h"

namespace Engine::AssetsTests {
namespace {

class BundlesTest : public ContentTest {};

TEST_F(BundlesTest, DownloadsLoadsAndInstantiatesByKey) {
    WriteCatalog(Catalog());
    auto init = ContentBundles::InitializeAsync();
    EXPECT_FALSE(init.IsDone()); // nothing happens before the frame
    Await(init);
    ASSERT_EQ(init.Status(), AsyncOperationStatus::Succeeded) << init.Error();

    const std::vector<std::string> keys{"Costumes/Hat.prefab"};
    auto size = ContentBundles::GetDownloadSizeAsync(keys);
    Await(size);
    EXPECT_EQ(size.Result(), static_cast<std::int64_t>(hello.size() + hat.size()));

    // One file per frame: the progress climbs through a half before it reaches 1.
    ContentBundles::SetBytesPerFrame(1);
    auto download = ContentBundles::DownloadDependenciesAsync(keys);
    std::vector<float> seen;
    int completions = 0;
    download.Completed([&completions](const ContentHandle<bool>& done) {
        EXPECT_TRUE(done.IsDone());
        ++completions;
    });
    for (int frame = 0; frame < 5 && !download.IsDone(); ++frame) {
        Application::Step(0.02f);
        seen.push_back(download.PercentComplete());
    }
    ASSERT_EQ(download.Status(), AsyncOperationStatus::Succeeded) << download.Error();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_GT(seen.front(), 0.0f);
    EXPECT_LT(seen.front(), 1.0f);
    EXPECT_EQ(download.PercentComplete(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(fs::exists(folder / "cache/costumes/hat.json"));

    auto again = ContentBundles::GetDownloadSizeAsync(keys);
    Await(again);
    EXPECT_EQ(again.Result(), 0);

    auto text = ContentBundles::LoadAssetAsync("Texts/Hello");
    Await(text);
    ASSERT_EQ(text.Status(), AsyncOperationStatus::Succeeded) << text.Error();
    EXPECT_EQ(text.Result()->text(), hello);
    EXPECT_FALSE(text.Result()->templateObject);

    GameObject* parent = GameObject::Create("Parent");
    auto made = ContentBundles::InstantiateAsync("Costumes/Hat.prefab", parent->transform());
    Await(made);
    ASSERT_EQ(made.Status(), AsyncOperationStatus::Succeeded) << made.Error();
    ASSERT_TRUE(made.Result());
    EXPECT_EQ(made.Result()->transform()->parent(), parent->transform());
    EXPECT_FALSE(made.Result()->IsTemplate());
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 2);

    // Releasing the copy's handle destroys it; the text stays until its own release.
    GameObject* copy = made.Result().Get();
    Ref<GameObject> copyRef(copy);
    ContentBundles::Release(made);
    EXPECT_FALSE(made.IsValid());
    Application::Step(0.02f);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 1);
    ContentBundles::Release(text);
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
}

TEST_F(BundlesTest, LoadsOnDemandWithoutInitialiseOrDownload) {
    WriteCatalog(Catalog());
    auto made = ContentBundles::InstantiateAsync("Costumes/Hat.prefab");
    Await(made);
    ASSERT_EQ(made.Status(), AsyncOperationStatus::Succeeded) << made.Error();
    EXPECT_EQ(made.PercentComplete(), 1.0f);

    // Destroying the copy gives its template back at the next frame.
    Object::Destroy(made.Result().Get());
    Application::Step(0.02f);
    Application::Step(0.02f);
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
}

TEST_F(BundlesTest, FailuresEndTheOperationWithAnError) {
    WriteCatalog(Catalog());
    struct Case {
        const char* what;
        ContentHandle<ContentAssetPtr> (*start)();
        std::string error;
    };
    const Case cases[] = {
        {"missing key", [] { return ContentBundles::LoadAssetAsync("Costumes/Nope.prefab"); },
         "Unknown content key: Costumes/Nope.prefab"},
        {"one missing among several",
         [] {
             auto many = ContentBundles::LoadAssetsAsync({"Texts/Hello", "Nope"});
             Await(many);
             EXPECT_EQ(many.Status(), AsyncOperationStatus::Failed);
             EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
             return ContentBundles::LoadAssetAsync("Nope");
         },
         "Unknown content key: Nope"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto handle = c.start();
        Await(handle);
        EXPECT_TRUE(handle.IsDone());
        EXPECT_EQ(handle.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(handle.Error(), c.error);
        EXPECT_EQ(handle.Result(), nullptr);
    }
    auto notTemplate = ContentBundles::InstantiateAsync("Texts/Hello");
    Await(notTemplate);
    EXPECT_EQ(notTemplate.Error(), "Content key is not an object template: Texts/Hello");
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
}

TEST_F(BundlesTest, LoadAssetsReturnsEveryKeyInOrder) {
    WriteCatalog(Catalog());
    auto many = ContentBundles::LoadAssetsAsync({"Texts/Hello", "Costumes/Hat.prefab"});
    Await(many);
    ASSERT_EQ(many.Status(), AsyncOperationStatus::Succeeded) << many.Error();
    ASSERT_EQ(many.Result().size(), 2u);
    EXPECT_EQ(many.Result()[0]->key, "Texts/Hello");
    EXPECT_EQ(many.Result()[1]->templateObject->name(), "Hat");
}

TEST_F(BundlesTest, ReleaseAllInvalidatesHandlesAndDropsTemplates) {
    WriteCatalog(Catalog());
    auto hatAsset = ContentBundles::LoadAssetAsync("Costumes/Hat.prefab");
    auto shared = ContentBundles::LoadAssetAsync("Costumes/Hat.prefab");
    Await(shared);
    ASSERT_TRUE(hatAsset.IsDone());
    EXPECT_EQ(hatAsset.Result(), shared.Result()); // one load, two holders
    Ref<GameObject> templateObject = hatAsset.Result()->templateObject;
    ASSERT_TRUE(templateObject);

    bool late = false;
    hatAsset.Completed([&late](const ContentHandle<ContentAssetPtr>&) { late = true; });
    ContentBundles::ReleaseAll();
    Application::Step(0.02f);
    EXPECT_FALSE(late);
    EXPECT_FALSE(hatAsset.IsValid());
    EXPECT_FALSE(shared.IsValid());
    EXPECT_FALSE(templateObject);
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
}

TEST_F(BundlesTest, ReleasingALoadOfSeveralKeysMidWayGivesBackWhatItHeld) {
    WriteCatalog(Catalog());
    ContentBundles::SetBytesPerFrame(1);
    auto many = ContentBundles::LoadAssetsAsync({"Texts/Hello", "Costumes/Hat.prefab"});
    Application::Step(0.02f);
    ASSERT_FALSE(many.IsDone());
    ASSERT_EQ(ContentBundles::loadedAssetCount(), 1); // the text is in, the hat still on its way
    ContentBundles::Release(many);
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
    Application::Step(0.02f);
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
}

TEST_F(BundlesTest, CallbackAddedAfterCompletionRunsAtTheNextFrame) {
    WriteCatalog(Catalog());
    auto text = ContentBundles::LoadAssetAsync("Texts/Hello");
    Await(text);
    int calls = 0;
    text.Completed([&calls](const ContentHandle<ContentAssetPtr>&) { ++calls; });
    EXPECT_EQ(calls, 0);
    Application::Step(0.02f);
    Application::Step(0.02f);
    EXPECT_EQ(calls, 1);
}

TEST_F(BundlesTest, RuntimePropertiesExpandAddresses) {
    WriteCatalog(Catalog("{BundleHost}/shared"));
    ContentBundles::SetRuntimeProperty("BundleHost", (Root() / "bundles").string());
    auto text = ContentBundles::LoadAssetAsync("Texts/Hello");
    Await(text);
    EXPECT_EQ(text.Status(), AsyncOperationStatus::Succeeded) << text.Error();
}

TEST_F(BundlesTest, ShutdownForgetsEverything) {
    WriteCatalog(Catalog());
    auto text = ContentBundles::LoadAssetAsync("Texts/Hello");
    Await(text);
    Application::Shutdown();
    EXPECT_FALSE(text.IsValid());
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
}

} // namespace
} // namespace Engine::AssetsTests
