// Content keys marked as object templates: their files are read as designer templates when loaded, so
// copies need no builder of their own.
#include "engine/assets/EngineTypes.h"
#include "engine/assets/tests/ContentFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"

namespace Engine::AssetsTests {
namespace {

class ContentTemplatesTest : public ContentTest {
protected:
    const std::string cape = R"({"template": {"name": "Cape", "position": [0, 1, 0],
        "components": [{"type": "Engine.Light", "fields": {"intensity": 2.5}}]}})";
    const std::string broken = R"({"template": {"name": "Broken", "components": [{"type": "Nope"}]}})";

    void SetUp() override {
        RegisterEngineTypes();
        WriteFile(Root() / "bundles/looks/cape.json", cape);
        WriteFile(Root() / "bundles/looks/broken.json", broken);
    }

    nlohmann::json LooksCatalog(const nlohmann::json& capeMark = true) const {
        using nlohmann::json;
        const auto file = [](const char* name, const std::string& text) {
            return json{{"name", name}, {"size", text.size()}};
        };
        const auto asset = [](const char* key, const char* name, const json& mark) {
            return json{{"key", key}, {"bundle", "looks"}, {"file", name}, {"template", mark}};
        };
        return json{{"bundles", json::array({json{{"name", "looks"},
                                                  {"address", "bundles/looks"},
                                                  {"files", json::array({file("cape.json", cape),
                                                                         file("broken.json", broken)})}}})},
                    {"assets", json::array({asset("Looks/Cape.prefab", "cape.json", capeMark),
                                            asset("Looks/Broken.prefab", "broken.json", true),
                                            asset("Looks/Plain", "cape.json", false)})}};
    }
};

TEST_F(ContentTemplatesTest, ATemplateKeyIsCopiedUnderTheParentInItsLocalSpace) {
    WriteCatalog(LooksCatalog());
    GameObject* parent = GameObject::Create("Hero");
    parent->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    auto made = ContentBundles::InstantiateAsync("Looks/Cape.prefab", parent->transform());
    Await(made);
    ASSERT_EQ(made.Status(), AsyncOperationStatus::Succeeded) << made.Error();
    GameObject* copy = made.Result().Get();
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(copy->transform()->position(), Vector3(5.0f, 1.0f, 0.0f));
    ASSERT_NE(copy->GetComponent<Light>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Light>()->intensity(), 2.5f);
    EXPECT_FALSE(copy->IsTemplate());

    // The template is given back with the last copy.
    Object::Destroy(copy);
    Application::Step(0.02f);
    Application::Step(0.02f);
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
}

TEST_F(ContentTemplatesTest, KeysThatHoldNoTemplateFailWithTheReason) {
    WriteCatalog(LooksCatalog());
    struct Case {
        const char* key;
        std::string error;
        std::size_t logged;
    };
    const Case cases[] = {
        {"Looks/Broken.prefab", "Content key holds no object template: Looks/Broken.prefab", 1},
        {"Looks/Plain", "Content key is not an object template: Looks/Plain", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Testing::LogCapture log;
        auto made = ContentBundles::InstantiateAsync(c.key);
        Await(made);
        EXPECT_EQ(made.Status(), AsyncOperationStatus::Failed);
        EXPECT_EQ(made.Error(), c.error);
        EXPECT_FALSE(made.Result());
        EXPECT_EQ(log.Messages(LogType::Error).size(), c.logged) << "the designer reader names the fault";
    }
    EXPECT_EQ(ContentBundles::loadedAssetCount(), 0);
}

TEST_F(ContentTemplatesTest, ATemplateMarkThatIsNoBooleanIsACatalogError) {
    WriteCatalog(LooksCatalog("yes"));
    auto init = ContentBundles::InitializeAsync();
    Await(init);
    EXPECT_EQ(init.Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(init.Error().find("Catalog asset's template mark is not true or false: Looks/Cape.prefab"),
              std::string::npos)
        << init.Error();
}

} // namespace
} // namespace Engine::AssetsTests
