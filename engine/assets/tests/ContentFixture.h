#pragma once
// The content tests' folder: a content root with two bundles ("shared" and "costumes", which depends on
// it), its catalog, and an empty cache folder, all under a fresh temporary folder.
#include "engine/assets/ContentBundles.h"
#include "engine/assets/Crc32.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace Engine::AssetsTests {

namespace fs = std::filesystem;

inline void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::uint32_t CrcOf(const std::string& text) {
    return Detail::Crc32(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

class ContentTest : public ::testing::Test {
protected:
    const std::string hello = "hello bundles";
    const std::string hat = "{\"name\": \"Hat\"}";

    ContentTest() {
        static int counter = 0;
        folder = fs::temp_directory_path() /
                 ("vorn-content-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(folder);
        WriteFile(Root() / "bundles/shared/hello.txt", hello);
        WriteFile(Root() / "bundles/costumes/hat.json", hat);
        ContentBundles::SetContentRoot(Root().string());
        ContentBundles::SetCacheRoot((folder / "cache").string());
        ContentBundles::RegisterBuilder("Costumes/Hat.prefab", [](const ContentAsset& asset) {
            const auto json = nlohmann::json::parse(asset.text());
            return GameObject::CreateTemplate(json["name"].get<std::string>());
        });
    }
    ~ContentTest() override { fs::remove_all(folder); }

    fs::path Root() const { return folder / "content"; }

    nlohmann::json Catalog(const std::string& sharedAddress = "{ContentRoot}/bundles/shared") const {
        using nlohmann::json;
        return json{
            {"bundles", json::array({
                            json{{"name", "shared"},
                                 {"address", sharedAddress},
                                 {"files", json::array({json{{"name", "hello.txt"},
                                                             {"size", hello.size()},
                                                             {"crc32", CrcOf(hello)}}})}},
                            json{{"name", "costumes"},
                                 {"address", "bundles/costumes"},
                                 {"dependencies", json::array({"shared"})},
                                 {"files", json::array({json{{"name", "hat.json"}, {"size", hat.size()}}})}},
                        })},
            {"assets", json::array({
                           json{{"key", "Texts/Hello"}, {"bundle", "shared"}, {"file", "hello.txt"}},
                           json{{"key", "Costumes/Hat.prefab"}, {"bundle", "costumes"}, {"file", "hat.json"}},
                       })},
        };
    }
    void WriteCatalog(const nlohmann::json& catalog) const {
        WriteFile(Root() / "catalog.json", catalog.dump());
    }

    /// Steps frames until the handle is done (at most `frames`).
    template <class T>
    static void Await(const ContentHandle<T>& handle, int frames = 50) {
        for (int i = 0; i < frames && handle.IsValid() && !handle.IsDone(); ++i) {
            Application::Step(0.02f);
        }
    }

    Testing::EngineScope engine;
    fs::path folder;
};

} // namespace Engine::AssetsTests
