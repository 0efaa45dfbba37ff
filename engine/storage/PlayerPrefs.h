#pragma once
// The key-value store on the device: typed values under text keys, in the app's data folder.
//
// Writes reach memory at once and the file on Save, on pause, on focus loss and on quit. A save writes a
// temporary file and renames it over the store file, so a crash loses only what was not saved yet and
// never leaves a half-written store. A typed read of a key kept under another type gives the default.
//
// The store loads its file on first access. Application::Shutdown (a process end in tests and runs)
// drops the in-memory store without saving; the next access loads the file again. Reload does the same
// on demand. Main thread only.

#include "engine/storage/PrefsFileSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    PlayerPrefs() = delete;

    static void SetInt(std::string_view key, std::int32_t value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0F);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the store file now when anything changed since the last save; false when the write failed
    /// (logged), and the changes stay pending for the next save.
    static bool Save();

    /// Drops the in-memory store, unsaved writes included; the next access reads the file again.
    static void Reload();
    /// The store file: "PlayerPrefs.store" in the persistent data folder.
    static std::string FilePath();

    /// Replaces the file operations (tests); nothing restores the real ones.
    static void SetFileSystem(std::shared_ptr<PrefsFileSystem> fileSystem);
};

} // namespace Engine
