#include "engine/assets/SceneFiles.h"

#include "engine/assets/DesignerFiles.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

bool ReadWhole(const std::string& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

bool SceneFiles::AddBuildList(const std::string& folder) {
    const std::string file = folder + "/build.json";
    std::string text;
    if (!ReadWhole(file, text)) {
        Debug::LogError(file + ": cannot be read");
        return false;
    }
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("scenes") ||
        !document["scenes"].is_array()) {
        Debug::LogError(file + ": expected {\"scenes\": [names...]}");
        return false;
    }
    for (const auto& name : document["scenes"]) {
        if (!name.is_string() || name.get<std::string>().empty()) {
            Debug::LogError(file + ": a scene name is a text");
            return false;
        }
    }
    for (const auto& name : document["scenes"]) {
        AddScene(name.get<std::string>(), folder + "/" + name.get<std::string>() + ".json");
    }
    return true;
}

void SceneFiles::AddScene(const std::string& name, const std::string& file) {
    // The check reads the file once; the build uses the same text.
    auto text = std::make_shared<std::string>();
    SceneManager::AddToBuild(
        name,
        [file, name, text](Scene) {
            if (!Detail::BuildSceneFile(file, *text, name)) {
                Debug::LogError(file + ": the scene was left empty");
            }
            text->clear();
        },
        [file, name, text] {
            if (!ReadWhole(file, *text)) {
                Debug::LogError(file + ": cannot be read");
                return false;
            }
            return Detail::CheckSceneFile(file, *text, name);
        });
}

} // namespace Engine
