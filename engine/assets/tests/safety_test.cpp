#include "engine/assets/ContentCatalog.h"
#include "engine/assets/ContentPaths.h"
#include "engine/assets/tests/ContentFixture.h"

namespace Engine::AssetsTests {
namespace {

class SafetyTest : public ContentTest {
protected:
    std::string DownloadError() {
        auto download = ContentBundles::DownloadDependenciesAsync({"Texts/Hello"});
        Await(download);
        EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
        return download.Error();
    }
};

TEST_F(SafetyTest, AddressesOutsideTheContentFolderAreRefused) {
    WriteFile(folder / "outside/hello.txt", hello);
    fs::create_directory_symlink(folder / "outside", Root() / "bundles/link");
    struct Case {
        std::string address;
        std::string error;
    };
    const Case cases[] = {
        {"{ContentRoot}/../outside", "Address escapes the content folder: "},
        {"bundles/../../outside", "Address escapes the content folder: "},
        {"/etc", "Address escapes the content folder: /etc"},
        {(folder / "outside").string(), "Address escapes the content folder: "},
        {"bundles/link", "Address escapes the content folder: bundles/link"},
        {"http://cdn.example.com/shared", "Remote addresses must use https: http://cdn.example.com/shared"},
        {"file:///etc", "Remote addresses must use https: file:///etc"},
        {"https://cdn.example.com/shared", "Remote bundles cannot be fetched by the local loader: "},
        {"{Nowhere}/shared", "Unknown runtime property in address: {Nowhere}/shared"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Application::Shutdown();
        ContentBundles::SetContentRoot(Root().string());
        ContentBundles::SetCacheRoot((folder / "cache").string());
        WriteCatalog(Catalog(c.address));
        EXPECT_EQ(DownloadError().rfind(c.error, 0), 0u);
        EXPECT_FALSE(fs::exists(folder / "cache/shared/hello.txt"));
    }
}

TEST_F(SafetyTest, SafeJoinKeepsPathsInsideTheFolder) {
    const struct {
        const char* relative;
        bool accepted;
    } cases[] = {
        {"bundles/shared", true}, {"a/./b", true}, {"", false},     {"..", false},
        {"a/../../b", false},     {"/abs", false}, {"a\\b", false}, {"bundles/../bundles", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        fs::path joined;
        std::string error;
        EXPECT_EQ(Detail::SafeJoin(Root(), c.relative, joined, error), c.accepted);
        EXPECT_EQ(error.empty(), c.accepted);
    }
}

TEST_F(SafetyTest, FilesThatDoNotMatchTheCatalogAreNotCached) {
    struct Case {
        const char* what;
        std::string content;
    };
    const Case cases[] = {
        {"wrong size", "hello"},
        {"same size, wrong checksum", "HELLO bundles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteCatalog(Catalog());
        WriteFile(Root() / "bundles/shared/hello.txt", c.content);
        EXPECT_EQ(DownloadError(), "Bundle file does not match the catalog: shared/hello.txt");
        EXPECT_FALSE(fs::exists(folder / "cache/shared/hello.txt"));
    }
}

TEST_F(SafetyTest, ScriptedFailureEndsTheDownloadAndTheLoad) {
    nlohmann::json catalog = Catalog();
    catalog["bundles"][0]["failure"] = "Network unreachable";
    WriteCatalog(catalog);
    EXPECT_EQ(DownloadError(), "Network unreachable");
    auto made = ContentBundles::InstantiateAsync("Costumes/Hat.prefab");
    Await(made);
    EXPECT_EQ(made.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(made.Error(), "Network unreachable");
}

TEST_F(SafetyTest, BrokenCatalogsAreRefusedWithTheReason) {
    using nlohmann::json;
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    auto with = [&](const char* field, json value) {
        json catalog = Catalog();
        catalog["bundles"][0][field] = std::move(value);
        return catalog.dump();
    };
    auto withFile = [&](const char* field, json value) {
        json catalog = Catalog();
        catalog["bundles"][0]["files"][0][field] = std::move(value);
        return catalog.dump();
    };
    const Case cases[] = {
        {"not JSON", "{bundles", "Catalog is not a JSON object"},
        {"no lists", "{}", "Catalog needs a bundle list and an asset list"},
        {"bundle name climbs", with("name", ".."), "Catalog bundle has no valid name"},
        {"bundle name with a slash", with("name", "a/b"), "Catalog bundle has no valid name"},
        {"unknown dependency", with("dependencies", json::array({"ghost"})),
         "Catalog bundle shared depends on an unknown bundle: ghost"},
        {"file name climbs", withFile("name", "../hello.txt"), "Catalog file entry has no valid name"},
        {"negative size", withFile("size", -1), "Catalog file entry has no valid size: hello.txt"},
        {"size as text", withFile("size", "13"), "Catalog file entry has no valid size: hello.txt"},
        {"checksum too large", withFile("crc32", 1ull << 40),
         "Catalog file entry has no valid crc32: hello.txt"},
        {"asset file not in its bundle",
         [&] {
             json catalog = Catalog();
             catalog["assets"][0]["file"] = "other.txt";
             return catalog.dump();
         }(),
         "Catalog asset names a file no bundle holds: Texts/Hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContentCatalog catalog;
        std::string error;
        EXPECT_FALSE(ContentCatalog::Parse(c.text, catalog, error));
        EXPECT_EQ(error, c.error);
    }
    ContentCatalog good;
    std::string error;
    EXPECT_TRUE(ContentCatalog::Parse(Catalog().dump(), good, error)) << error;
}

TEST_F(SafetyTest, MissingCatalogFailsInitialisation) {
    auto init = ContentBundles::InitializeAsync();
    Await(init);
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(init.Error(), "Catalog not found: {ContentRoot}/catalog.json");
    auto climbing = ContentBundles::InitializeAsync("{ContentRoot}/../catalog.json");
    Await(climbing);
    EXPECT_EQ(climbing.Error().rfind("Address escapes the content folder: ", 0), 0u);
}

} // namespace
} // namespace Engine::AssetsTests
