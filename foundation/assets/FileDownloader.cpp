/*
 * Serves textures by URL from a disk cache, falling back to DownloadManager. FetchTexture looks
 * for a file whose name starts with the URL's SHA-1; a usable one is loaded and decoded, otherwise
 * Download fetches the body, decodes it, delivers the texture and saves the file. Expiry times are
 * kept in a persistent record keyed by file name, and Initialize sweeps out expired files before
 * the first fetch goes on. The folder paths and the initialised flag are shared static state.
 */
#include "foundation/assets/FileDownloader.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/WorkerTasks.h"
#include "engine/web/ContentDisposition.h"
#include "foundation/assets/DownloadManager.h"
#include "foundation/assets/FileUtil.h"
#include "foundation/assets/RawTex.h"
#include "foundation/assets/TextureConversion.h"
#include "foundation/tools/ToolsInvoke.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace SharedUtility::Downloader {

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Stores the decoded texture in the raw format instead of the downloaded bytes; off in this game.
constexpr bool TEXTURE_CACHE_FORCE_RAW = false;

// An empty path means that none has been chosen yet, and Initialize then puts in the default.
struct State {
    std::string downloadPath;
    std::string downloadTexturesPath;
    bool isInitialized = false;
};

State& Cache() {
    static State state;
    return state;
}

std::string FileName(const std::string& path) {
    return fs::path(path).filename().string();
}

// The first file of the folder (in name order) whose name starts with the prefix, or nothing.
std::string FindCachedFile(const std::string& folder, const std::string& prefix) {
    // With the error code, a folder that cannot be opened gives an empty loop, and so an empty
    // result, instead of an exception.
    std::error_code error;
    std::string found;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // Directory order is unspecified, so the smallest name is taken to make the choice
        // repeatable: of a hash with .jpg and with .png, the .jpg is found.
        if (name.starts_with(prefix) && (found.empty() || name < FileName(found))) {
            found = entry.path().string();
        }
    }
    return found;
}

void CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        Engine::Debug::LogError("FileDownloader: cannot create " + path + ": " + error.message());
    }
}

} // namespace

const std::string& FileDownloader::DownloadPath() {
    return Cache().downloadPath;
}

void FileDownloader::SetDownloadPath(std::string path) {
    Cache().downloadPath = std::move(path);
}

const std::string& FileDownloader::DownloadTexturesPath() {
    return Cache().downloadTexturesPath;
}

void FileDownloader::SetDownloadTexturesPath(std::string path) {
    Cache().downloadTexturesPath = std::move(path);
}

const PersistentObject<std::map<std::string, std::int64_t>>& FileDownloader::CachedFilesTtl() {
    static const PersistentObject<std::map<std::string, std::int64_t>> record("cached_files_ttl", {});
    return record;
}

// Clears both paths and the flag, so the next Initialize picks the defaults and sweeps again.
// Files on disk and the expiry record are left alone.
void FileDownloader::Reset() {
    Cache() = State{};
}

// The order matters: the textures folder is derived from the download folder, and the sweep needs
// the textures folder. A path set beforehand is kept, and CreateFolder runs only for a default
// one.
void FileDownloader::Initialize() {
    State& state = Cache();
    if (state.isInitialized) {
        return;
    }
    // The engine's worker tasks continue on the main thread from every frame: nothing to set up for them.
    if (state.downloadPath.empty()) {
        state.downloadPath = (fs::path(Engine::Application::persistentDataPath()) / "downloads").string();
        CreateFolder(state.downloadPath);
    }
    if (state.downloadTexturesPath.empty()) {
        state.downloadTexturesPath = (fs::path(state.downloadPath) / "textures").string();
        CreateFolder(state.downloadTexturesPath);
    }
    RemoveExpiredTextures();
    state.isInitialized = true;
}

void FileDownloader::RemoveExpiredTextures() {
    // This is a copy: changes reach the record only through the SetValue at the end, in one write
    // for the whole sweep.
    auto expiries = CachedFilesTtl().Value();
    const std::int64_t now = Engine::Time::UtcNowMilliseconds();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(DownloadTexturesPath(), error)) {
        if (!entry.is_regular_file(error)) {
            continue;
        }
        const std::string name = entry.path().filename().string();
        const auto found = expiries.find(name);
        // A file without a recorded expiry counts as long expired and is removed.
        const std::int64_t expiry = found != expiries.end() ? found->second : 0;
        if (expiry < now) {
            if (const auto removed = FileUtil::RemoveFile(entry.path().string()); !removed) {
                Engine::Debug::LogError("FileDownloader: " + removed.GetError().message);
            }
            // The entry goes even if the file could not be deleted; having no entry, that file is
            // tried again in the next sweep.
            expiries.erase(name);
        }
    }
    CachedFilesTtl().SetValue(expiries);
}

void FileDownloader::SetTimeToLive(const std::string& fileName, std::int32_t seconds) {
    auto expiries = CachedFilesTtl().Value();
    // Widened before multiplying, since 32 bits would overflow above 2,147,483 seconds, about 24.8
    // days.
    expiries[fileName] = Engine::Time::UtcNowMilliseconds() + static_cast<std::int64_t>(seconds) * 1000;
    CachedFilesTtl().SetValue(expiries);
}

// A missing or zero-length file is simply not valid; only a file system error is logged.
bool FileDownloader::FileIsValid(const std::string& filePath) {
    if (filePath.empty()) {
        return false;
    }
    std::error_code error;
    const bool exists = fs::exists(filePath, error);
    const auto size = exists && !error ? fs::file_size(filePath, error) : 0;
    if (error) {
        Engine::Debug::LogException(std::runtime_error(filePath + ": " + error.message()));
        return false;
    }
    return exists && size > 0;
}

void FileDownloader::RemoveCachedTexture(const std::string& filePath) {
    if (filePath.empty()) {
        return;
    }
    if (const auto removed = FileUtil::RemoveFile(filePath); !removed) {
        Engine::Debug::LogException(std::runtime_error(removed.GetError().message));
        // The expiry stays in the record while the file is still there.
        return;
    }
    auto expiries = CachedFilesTtl().Value();
    expiries.erase(FileName(filePath));
    CachedFilesTtl().SetValue(expiries);
}

void FileDownloader::FetchTexture(const std::string& url, TextureCallback onComplete,
                                  std::int32_t cacheTimeToLive) {
    Initialize();
    // A negative value selects the default. Zero is kept: a cached copy is still used, but a fresh
    // download is not saved.
    if (cacheTimeToLive < 0) {
        cacheTimeToLive = DefaultCacheTimeToLive;
    }
    // Only the hash is searched for, because the extension may have come from a response header
    // and cannot always be told from the URL.
    const std::string cached = FindCachedFile(DownloadTexturesPath(), FileUtil::StringToSHA1(url));
    if (FileIsValid(cached)) {
        const std::string name = FileName(cached);
        // Each hit restarts the lifetime from now, so a file in regular use does not expire.
        SetTimeToLive(name, cacheTimeToLive);
        FileUtil::LoadFromFileAsync(cached, [cached, name, onComplete](const Bytes& bytes) {
            const std::string extension = *TextureConversion::GetTextureExtension(name, true);
            // If the last argument is run, the file and its expiry are dropped and the next fetch
            // downloads again.
            RawTex::ExtractAsync(std::make_shared<const Bytes>(bytes), onComplete, extension, cached,
                                 [cached] { RemoveCachedTexture(cached); });
        });
        return;
    }
    // A file that was found but is not valid, such as an empty one, is removed first; the new file
    // may get another extension, and the old one could then come first in the search.
    if (!cached.empty()) {
        RemoveCachedTexture(cached);
    }
    Download(url, std::move(onComplete), cacheTimeToLive);
}

void FileDownloader::Download(const std::string& url, TextureCallback onComplete,
                              std::int32_t cacheTimeToLive) {
    DownloadManager::Download(url, [url, onComplete, cacheTimeToLive](const Engine::WebRequest& request) {
        // The URL's own extension comes first, then the file name in the Content-Disposition
        // header, the plain form before the starred one.
        std::optional<std::string> extension = TextureConversion::GetTextureExtension(url, false);
        if (!extension) {
            if (const auto header = request.GetResponseHeader("Content-Disposition")) {
                const auto disposition = Engine::ContentDisposition::Parse(*header);
                const std::string& named =
                    disposition.fileName.empty() ? disposition.fileNameStar : disposition.fileName;
                if (!named.empty()) {
                    extension = TextureConversion::GetTextureExtension(named, false);
                }
            }
        }
        // With no known extension the name is the bare hash, which the prefix search still finds.
        const std::string fileName = FileUtil::StringToSHA1(url) + extension.value_or("");
        const std::string kind = *TextureConversion::GetTextureExtension(fileName, true);
        // The body is copied because the request is disposed once this callback returns, while
        // decoding and saving may still need the bytes. Both share this one copy.
        auto body = std::make_shared<const Bytes>(request.data());
        auto delivered = [url, body, fileName, onComplete,
                          cacheTimeToLive](std::shared_ptr<Engine::Texture2D> texture) {
            // The caller gets the texture before any caching is begun.
            Tools::SafeInvoke(onComplete, texture);
            if (cacheTimeToLive < 1) {
                return;
            }
            const std::string& folder = DownloadTexturesPath();
            if (TEXTURE_CACHE_FORCE_RAW) {
                auto raw = std::make_shared<RawTex>(RawTex::CreateRaw(*texture));
                const std::string rawName = FileUtil::StringToSHA1(url) + TextureConversion::RAW_EXTENSION;
                SetTimeToLive(rawName, cacheTimeToLive);
                auto bytes = std::make_shared<Bytes>();
                const std::string path = (fs::path(folder) / rawName).string();
                // The buffer is shared because the first function fills it and the second, run
                // afterwards, saves it.
                Engine::WorkerTasks::Run([raw, bytes] { *bytes = raw->Serialize(); },
                                         [bytes, path] { FileUtil::SaveToFileAsync(bytes, path); });
                return;
            }
            // The expiry is recorded before the save starts, since a sweep deletes a file that has
            // no entry.
            SetTimeToLive(fileName, cacheTimeToLive);
            FileUtil::SaveToFileAsync(body, folder, fileName);
        };
        RawTex::ExtractAsync(body, std::move(delivered), kind, url);
    });
}

} // namespace SharedUtility::Downloader
