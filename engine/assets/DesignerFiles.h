#pragma once
// Readers of the designer files (assets/README.md): object templates, settings assets and scenes.
//
// Every object and component is made first, then every field is read and every reference resolved;
// nothing wakes here (scenes wake in the engine's order after the build, copies of templates in
// Instantiate). A malformed file logs one error naming the file, the object path and the field, and leaves
// nothing behind.

#include "engine/core/Object.h"

#include <string>
#include <string_view>

namespace Engine::Detail {

/// A template's root object or a settings asset, read from a file's text; null after logging.
Object* ReadAssetFile(const std::string& file, std::string_view text);

/// Checks a scene file by reading it into throw-away templates; false after logging.
bool CheckSceneFile(const std::string& file, std::string_view text, std::string_view sceneName);

/// Makes a scene file's objects in the active scene while the engine holds hooks back; false after
/// logging, with nothing kept.
bool BuildSceneFile(const std::string& file, std::string_view text, std::string_view sceneName);

} // namespace Engine::Detail
