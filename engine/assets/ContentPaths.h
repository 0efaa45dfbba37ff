#pragma once
// Where content addresses lead: runtime property expansion and the checks that keep every local
// address inside the content folder. Internal to the content loader.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Engine::Detail {

/// Replaces each "{Name}" by the property's value; false (with the reason) for an unknown or unclosed name.
bool ExpandProperties(std::string_view text, const std::map<std::string, std::string>& properties,
                      std::string& expanded, std::string& error);

/// A relative path joined to `folder`: refused when empty, absolute, holding "..", a backslash or a NUL,
/// or when the result (symbolic links followed) lies outside the folder.
bool SafeJoin(const std::filesystem::path& folder, std::string_view relative, std::filesystem::path& joined,
              std::string& error);

struct ContentLocation {
    bool remote = false;
    std::string url;            // remote: the https address
    std::filesystem::path path; // local: inside the content folder
};

/// An expanded address: "https://..." is remote; any other scheme is refused; a local path is taken
/// relative to the content folder (an absolute one only when it lies inside it).
bool ResolveAddress(const std::string& expanded, const std::filesystem::path& root, ContentLocation& location,
                    std::string& error);

/// A bundle name usable as one folder name: letters, digits, '.', '-', '_', not "." or "..".
bool IsSafeName(std::string_view name);

} // namespace Engine::Detail
