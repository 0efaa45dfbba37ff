#pragma once
// The texture file cache: pictures named by URL, downloaded once through the download queue and kept
// in the app's data folder ("downloads/textures") as SHA1(url) + the file's extension, each until it has
// not been asked for during its time-to-live (seven days by default; every use renews it). Expiry
// instants live in the key-value store under "cached_files_ttl"; expired files and files without an
// entry are deleted when the cache first starts in a process.
//
// File work and parsing run on worker tasks; the lookup, the expiry record, texture creation and every
// callback run on the main thread. A download that fails, a file whose kind cannot be told ("Unknown
// texture format") and a file that is refused or does not decode are logged and call nothing back; a
// refused cache file is deleted with its entry. Main thread only.

#include "engine/core/Delegate.h"
#include "engine/render/Texture2D.h"
#include "foundation/storage/PersistentObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace SharedUtility::Downloader {

class FileDownloader {
public:
    FileDownloader() = delete;
    using TextureCallback = Engine::Action<std::shared_ptr<Engine::Texture2D>>;

    static constexpr std::int32_t DefaultCacheTimeToLive = 604800;

    static const std::string& DownloadPath();
    static void SetDownloadPath(std::string path);
    static const std::string& DownloadTexturesPath();
    static void SetDownloadTexturesPath(std::string path);

    /// File name (hash and extension) to the UTC Unix milliseconds it expires at.
    static const PersistentObject<std::map<std::string, std::int64_t>>& CachedFilesTtl();

    /// A negative time-to-live is the default one; 0 delivers and stores nothing.
    static void FetchTexture(const std::string& url, TextureCallback onComplete,
                             std::int32_t cacheTimeToLive = -1);

    /// Once per process (until Reset): the folders, then the sweep of expired files.
    static void Initialize();
    static void RemoveExpiredTextures();
    static void RemoveCachedTexture(const std::string& filePath);
    /// Expiry = now + seconds (64-bit milliseconds).
    static void SetTimeToLive(const std::string& fileName, std::int32_t seconds);
    static bool FileIsValid(const std::string& filePath);

    /// Back to the state before the first use (tests; a new run over the same data folder).
    static void Reset();

private:
    static void Download(const std::string& url, TextureCallback onComplete, std::int32_t cacheTimeToLive);
};

} // namespace SharedUtility::Downloader
