#pragma once
// The file operations under the key-value store's atomic save: a seam, so tests can stop a save between
// writing the temporary file and renaming it over the store file (what a crash at that moment leaves).

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class PrefsFileSystem {
public:
    virtual ~PrefsFileSystem() = default;
    /// The whole file, or nothing when it is missing or unreadable.
    virtual std::optional<std::string> Read(const std::string& path);
    /// Writes the whole file (replacing it) and flushes it to the device; false on any failure.
    virtual bool Write(const std::string& path, const std::string& bytes);
    /// Replaces `to` by `from` in one step; false on failure.
    virtual bool Rename(const std::string& from, const std::string& to);
    virtual void Remove(const std::string& path);
    virtual bool CreateDirectories(const std::string& path);

    /// The real file system.
    static std::shared_ptr<PrefsFileSystem> Default();
};

} // namespace Engine
