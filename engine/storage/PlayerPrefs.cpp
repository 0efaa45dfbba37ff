#include "engine/storage/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsFlusher.h"
#include "engine/storage/PrefsFormat.h"

#include <utility>

namespace Engine {

namespace {

constexpr std::string_view FileName = "PlayerPrefs.store";

struct Store {
    PrefsEntries entries;
    bool loaded = false;
    bool dirty = false;
    bool flusherMade = false;
    std::string loadedFrom;
    std::shared_ptr<PrefsFileSystem> fileSystem = PrefsFileSystem::Default();
    bool hooked = false;
};

Store& Prefs() {
    static Store store;
    return store;
}

void Drop() {
    Store& store = Prefs();
    store.entries.clear();
    store.loaded = false;
    store.dirty = false;
    store.loadedFrom.clear();
}

void Load(Store& store, const std::string& path) {
    store.entries.clear();
    store.loaded = true;
    store.dirty = false;
    store.loadedFrom = path;
    // A temporary file left by an interrupted save was never renamed into place: the store file is whole.
    store.fileSystem->Remove(path + ".tmp");
    const auto bytes = store.fileSystem->Read(path);
    if (!bytes) {
        return;
    }
    auto entries = PrefsFormat::Read(*bytes);
    if (!entries) {
        Debug::LogError("PlayerPrefs: unreadable store file " + path + ", starting empty");
        return;
    }
    store.entries = std::move(*entries);
}

Store& Loaded() {
    Store& store = Prefs();
    if (!store.hooked) {
        store.hooked = true;
        Application::shuttingDown().Add(Action<>(&Drop));
    }
    const std::string path = PlayerPrefs::FilePath();
    if (!store.loaded || store.loadedFrom != path) {
        Load(store, path);
    }
    return store;
}

void Changed(Store& store) {
    store.dirty = true;
    if (!store.flusherMade) {
        store.flusherMade = true;
        PrefsFlusher::Make();
    }
}

void Put(std::string_view key, PrefsValue value) {
    Store& store = Loaded();
    auto found = store.entries.find(key);
    if (found != store.entries.end()) {
        if (found->second == value) {
            return;
        }
        found->second = std::move(value);
    } else {
        store.entries.emplace(std::string(key), std::move(value));
    }
    Changed(store);
}

template <class T>
const T* Find(std::string_view key) {
    Store& store = Loaded();
    const auto found = store.entries.find(key);
    return found == store.entries.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

void Detail::PrefsFlusherDestroyed() {
    Prefs().flusherMade = false;
}

void PlayerPrefs::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

std::int32_t PlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    const auto* value = Find<std::int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const auto* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const auto* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Loaded().entries.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    const auto found = store.entries.find(key);
    if (found != store.entries.end()) {
        store.entries.erase(found);
        Changed(store);
    }
}

void PlayerPrefs::DeleteAll() {
    Store& store = Loaded();
    if (!store.entries.empty()) {
        store.entries.clear();
        Changed(store);
    }
}

bool PlayerPrefs::Save() {
    Store& store = Loaded();
    if (!store.dirty) {
        return true;
    }
    const std::string& path = store.loadedFrom;
    const std::string temporary = path + ".tmp";
    const auto folder = path.substr(0, path.find_last_of('/'));
    if (!store.fileSystem->CreateDirectories(folder) ||
        !store.fileSystem->Write(temporary, PrefsFormat::Write(store.entries)) ||
        !store.fileSystem->Rename(temporary, path)) {
        store.fileSystem->Remove(temporary);
        Debug::LogError("PlayerPrefs: could not save " + path);
        return false;
    }
    store.dirty = false;
    return true;
}

void PlayerPrefs::Reload() {
    Drop();
}

std::string PlayerPrefs::FilePath() {
    std::string path = Application::persistentDataPath();
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path + std::string(FileName);
}

void PlayerPrefs::SetFileSystem(std::shared_ptr<PrefsFileSystem> fileSystem) {
    Prefs().fileSystem = fileSystem ? std::move(fileSystem) : PrefsFileSystem::Default();
    Drop();
}

} // namespace Engine
