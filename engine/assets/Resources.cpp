/*
 * Turns resource paths, written with slashes and no extension, into objects, texts, sprites and
 * sounds read from files under one root folder. Each loader checks the path, looks in its cache if
 * it has one, lets Locate find the real file and reads it whole. LoadFile hands the text to the
 * designer file readers, which come back through LookUpAsset and ReadTemplateText while it is
 * still running; the shared loading set lets those two refuse a file that is being read. No lock
 * guards the shared cache, so callers must not use it from several threads at once.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/DesignerFiles.h"
#include "engine/assets/ResourceLookup.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/GC.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>
#include <unordered_map>

namespace Engine {

namespace {

namespace fs = std::filesystem;

// Keys are paths without extension. One path can have an entry in both files and texts, since
// LoadText also accepts ".json". Sprites are held weakly: an entry does not keep its sprite alive,
// and once the last user lets go the next load reads the file again.
struct Cache {
    std::string root = "assets/Resources";
    std::unordered_map<std::string, Ref<Object>> files;
    std::unordered_map<std::string, Ref<Object>> texts;
    std::unordered_map<std::string, std::weak_ptr<Sprite>> sprites;
    std::set<std::string> loading; // files being read, to refuse a file that names itself
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string Printable(std::string_view path) {
    std::string out;
    for (const char c : path) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; the cast lets them pass unchanged. A newline, 0x0a, becomes "\x0a": 10 >> 4
        // picks '0' and 10 & 15 picks 'a'.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            static const char* digits = "0123456789abcdef";
            out += "\\x";
            out += digits[byte >> 4];
            out += digits[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// An empty path fails silently, any other refused path with a logged error.
bool CheckPath(std::string_view path) {
    if (path.empty()) {
        return false;
    }
    if (!Resources::IsAllowedPath(path)) {
        Debug::LogError("Resources: the path '" + Printable(path) + "' is refused");
        return false;
    }
    return true;
}

/// The file if it exists inside the root (links resolved); empty otherwise.
fs::path Locate(const std::string& relative) {
    std::error_code error;
    const fs::path file = fs::path(TheCache().root) / relative;
    if (!fs::is_regular_file(file, error)) {
        return {};
    }
    const fs::path real = fs::canonical(file, error);
    const fs::path root = fs::canonical(TheCache().root, error);
    if (error) {
        return {};
    }
    // Compares whole path components, not characters: with the root /a/res, the file /a/res2/x
    // differs at the second name and is refused, though its text begins with the root's. The file
    // is inside only if every component of the root was matched.
    auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end()) {
        Debug::LogError("Resources: the path '" + relative + "' leads out of the resources");
        return {};
    }
    return real;
}

bool ReadWhole(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

bool Resources::IsAllowedPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        // For "a/b" the first round takes "a" and moves start to 2; the second finds no slash, so
        // min turns npos into the size 3 and the part is "b"; start becomes 4 and the loop ends.
        // In "a//b" the middle part is empty and the path is refused.
        const auto end = std::min(path.find('/', start), path.size());
        const auto part = path.substr(start, end - start);
        // The search for a character other than a dot also refuses longer runs such as "...",
        // while "a.b" passes.
        if (part.empty() || part.find_first_not_of('.') == std::string_view::npos) {
            return false; // empty, "." or ".."
        }
        for (const char c : part) {
            const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                 c == '_' || c == '.' || c == '-';
            if (!allowed) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

Object* Resources::LoadFile(std::string_view path) {
    if (!CheckPath(path)) {
        return nullptr;
    }
    auto& cache = TheCache();
    const std::string key(path);
    if (auto it = cache.files.find(key); it != cache.files.end()) {
        if (Object* object = it->second.Get()) {
            return object;
        }
        // The entry outlived its object, so it is dropped and the file is read afresh.
        cache.files.erase(it);
    }
    const fs::path file = Locate(key + ".json");
    std::string text;
    if (file.empty() || !ReadWhole(file, text)) {
        return nullptr;
    }
    // Marks the file as being read while its references are resolved. If a names b and b names a,
    // the set holds both by the time b asks for a, and LookUpAsset refuses it.
    cache.loading.insert(key);
    Object* object = Detail::ReadAssetFile(key + ".json", text);
    cache.loading.erase(key);
    if (object == nullptr) {
        return nullptr;
    }
    // A settings asset is named after its file, so "ui/theme" gives "theme"; a template's root
    // object keeps the name it was read with.
    if (dynamic_cast<ScriptableObject*>(object) != nullptr) {
        object->SetName(LastPart(key));
    }
    cache.files[key] = Ref<Object>(object);
    return object;
}

Object* Resources::LoadText(std::string_view path) {
    if (!CheckPath(path)) {
        return nullptr;
    }
    auto& cache = TheCache();
    const std::string key(path);
    if (auto it = cache.texts.find(key); it != cache.texts.end()) {
        if (Object* object = it->second.Get()) {
            return object;
        }
        cache.texts.erase(it);
    }
    // The order decides between files of the same name: ".txt" wins over ".bytes", and both win
    // over ".json".
    for (const char* extension : {".txt", ".bytes", ".json"}) {
        const fs::path file = Locate(key + extension);
        std::string text;
        if (!file.empty() && ReadWhole(file, text)) {
            auto* asset = ScriptableObject::CreateInstance<TextAsset>();
            asset->SetName(LastPart(key));
            asset->SetContent(std::move(text));
            cache.texts[key] = Ref<Object>(asset);
            return asset;
        }
    }
    return nullptr;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    if (!CheckPath(path)) {
        return nullptr;
    }
    auto& cache = TheCache();
    const std::string key(path);
    if (auto it = cache.sprites.find(key); it != cache.sprites.end()) {
        if (auto held = it->second.lock()) {
            return held;
        }
        cache.sprites.erase(it);
    }
    for (const char* extension : {".png", ".jpg"}) {
        const fs::path file = Locate(key + extension);
        std::string bytes;
        if (file.empty() || !ReadWhole(file, bytes)) {
            continue;
        }
        auto texture = Texture2D::Create(2, 2);
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        // The decoder logs why it refused the bytes.
        if (!texture->LoadImage(std::span<const std::uint8_t>(data, bytes.size()))) {
            // A picture that does not decode ends the search: a ".jpg" beside a refused ".png" is
            // not tried, and nothing is cached.
            return nullptr;
        }
        texture->SetName(LastPart(key));
        auto sprite = Sprite::Create(std::move(texture));
        sprite->SetName(LastPart(key));
        cache.sprites[key] = sprite;
        return sprite;
    }
    Debug::LogError("Resource path is not found: " + key);
    return nullptr;
}

// Keeps no cache, so each successful call decodes the file into a new clip. A missing file gives
// null without a log; one that does not decode is logged.
std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    if (!CheckPath(path)) {
        return nullptr;
    }
    const std::string key(path);
    const fs::path file = Locate(key + ".wav");
    std::string bytes;
    if (file.empty() || !ReadWhole(file, bytes)) {
        return nullptr;
    }
    std::string error;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    auto clip = DecodeWav(LastPart(key), std::span<const std::uint8_t>(data, bytes.size()), error);
    if (!clip) {
        Debug::LogError("Resources: the sound '" + key + ".wav' does not decode: " + error);
    }
    return clip;
}

void Resources::UnloadAsset(Object* asset) {
    if (asset == nullptr || !asset->IsAlive()) {
        return;
    }
    if (dynamic_cast<ScriptableObject*>(asset) == nullptr) {
        Debug::LogError("UnloadAsset can only be used on individual assets and can not be used on "
                        "GameObject's / Components or AssetBundles");
        return;
    }
    auto& cache = TheCache();
    // Entries are dropped before the asset is destroyed, while Get still returns it and the
    // comparison can match.
    for (auto* map : {&cache.files, &cache.texts}) {
        std::erase_if(*map, [&](const auto& entry) { return entry.second.Get() == asset; });
    }
    Object::DestroyImmediate(asset);
}

// Only makes a journal entry; the caches keep what they hold.
void Resources::UnloadUnusedAssets() {
    MemoryJournal::Record("Resources.UnloadUnusedAssets");
}

void Resources::ClearCache() {
    auto& cache = TheCache();
    cache.files.clear();
    cache.texts.clear();
    cache.sprites.clear();
}

void Resources::SetRoot(std::string folder) {
    // Keys do not include the root, so without clearing, a path cached under the old folder would
    // still return the old asset.
    ClearCache();
    TheCache().root = std::move(folder);
}

const std::string& Resources::Root() {
    return TheCache().root;
}

namespace Detail {

Object* LookUpAsset(const std::string& path, bool (*accepts)(const Object*), std::string& error) {
    if (!Resources::IsAllowedPath(path)) {
        error = "the asset path '" + Printable(path) + "' is refused";
        return nullptr;
    }
    // Has to come before LoadFile, which caches an object only after reading it: a file naming
    // itself would miss the cache and be read again without end.
    if (TheCache().loading.contains(path)) {
        error = "the asset '" + path + "' refers back to itself";
        return nullptr;
    }
    Object* found = Resources::LoadFile(path);
    if (found == nullptr) {
        found = Resources::LoadText(path);
    }
    if (found == nullptr) {
        error = "no asset at '" + path + "'";
        return nullptr;
    }
    if (accepts(found)) {
        return found;
    }
    if (auto* object = dynamic_cast<GameObject*>(found)) {
        // The first component in index order that fits wins, so the order on the root matters when
        // several do. Components on child objects are not searched.
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            if (accepts(object->GetComponentAt(i))) {
                return object->GetComponentAt(i);
            }
        }
    }
    error = "the asset at '" + path + "' is not of the field's type";
    return nullptr;
}

// Reads the file on every call and neither uses nor fills the cache, as the caller wants the text
// and not the template object.
bool ReadTemplateText(const std::string& path, std::string& text, std::string& error) {
    if (!Resources::IsAllowedPath(path)) {
        error = "the template path '" + Printable(path) + "' is refused";
        return false;
    }
    if (TheCache().loading.contains(path)) {
        error = "the template '" + path + "' contains itself";
        return false;
    }
    const fs::path file = Locate(path + ".json");
    if (file.empty() || !ReadWhole(file, text)) {
        error = "no template at '" + path + "'";
        return false;
    }
    return true;
}

} // namespace Detail

} // namespace Engine
