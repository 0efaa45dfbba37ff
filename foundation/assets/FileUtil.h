#pragma once
// File names, whole-file reads and writes, and deletion for the texture cache. The plain operations run
// in the calling thread and give the file system's failure back as the result's error; the Async ones do
// the file work on the engine's worker tasks and continue on the main thread, logging a failure there
// (one error line naming the path) and then calling nothing back: no data is passed on as if the
// operation had worked.

#include "engine/core/Delegate.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace SharedUtility {

class FileUtil {
public:
    FileUtil() = delete;
    using Bytes = std::vector<std::uint8_t>;

    /// SHA-1 of the UTF-8 bytes as 40 upper-case hexadecimal digits.
    static std::string StringToSHA1(std::string_view input);
    /// Every character not allowed in a file name ('/' and NUL on this platform) replaced by '_'.
    static std::string GetSafeFilename(std::string_view filename);

    /// Creates or replaces the whole file.
    static Lumio::Utility::Result<void> SaveToFile(const Bytes& data, const std::string& fullPath);
    /// Creates the folder when missing, then writes folder / GetSafeFilename(fileName).
    static Lumio::Utility::Result<void> SaveToFile(const Bytes& data, const std::string& path,
                                                   const std::string& fileName);
    /// `onComplete`, when given, gets `fullPath` on the main thread once written.
    static void SaveToFileAsync(std::shared_ptr<const Bytes> data, const std::string& fullPath,
                                Engine::Action<const std::string&> onComplete = {});
    /// As above for folder / GetSafeFilename(fileName); the folder must exist.
    static void SaveToFileAsync(std::shared_ptr<const Bytes> data, const std::string& path,
                                const std::string& fileName,
                                Engine::Action<const std::string&> onComplete = {});

    static Lumio::Utility::Result<Bytes> LoadFromFile(const std::string& filePath);
    /// `onComplete` gets the bytes on the main thread (a handler's exception is logged).
    static void LoadFromFileAsync(const std::string& fullPath, Engine::Action<const Bytes&> onComplete);

    /// A file that does not exist is no error.
    static Lumio::Utility::Result<void> RemoveFile(const std::string& filePath);
    /// Deletes the files directly in the folder; subfolders and the folder stay. `onComplete`, when
    /// given, runs on the main thread afterwards.
    static void RemoveAllFilesAsync(const std::string& directoryPath, Engine::Action<> onComplete = {});
};

} // namespace SharedUtility
