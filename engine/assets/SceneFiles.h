#pragma once
// Scenes read from files: assets/Scenes/<name>.json, in the order of assets/Scenes/build.json
// ({"scenes": ["MainMenu", ...]}). Each becomes an entry of the build list (SceneManager), so LoadScene by
// name or index reads its file and SceneExists knows it. A load first checks the whole file: a malformed
// one logs and does not load, and the current scene stays.

#include <string>

namespace Engine {

class SceneFiles {
public:
    /// Adds the scenes of <folder>/build.json to the build list; false (logged) when it cannot be read.
    static bool AddBuildList(const std::string& folder = "assets/Scenes");
    /// Adds one scene file to the build list under a name.
    static void AddScene(const std::string& name, const std::string& file);
};

} // namespace Engine
