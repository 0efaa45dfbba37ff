#include "engine/assets/ContentPaths.h"

#include <algorithm>
#include <system_error>

namespace Engine::Detail {

namespace fs = std::filesystem;

namespace {

bool IsInside(const fs::path& folder, const fs::path& candidate) {
    auto f = folder.begin();
    auto c = candidate.begin();
    for (; f != folder.end(); ++f, ++c) {
        if (f->empty() && std::next(f) == folder.end()) {
            break; // a trailing separator
        }
        if (c == candidate.end() || *f != *c) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ExpandProperties(std::string_view text, const std::map<std::string, std::string>& properties,
                      std::string& expanded, std::string& error) {
    expanded.clear();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        if (open == std::string_view::npos) {
            expanded.append(text.substr(at));
            break;
        }
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            error = "Unclosed runtime property in address: " + std::string(text);
            return false;
        }
        expanded.append(text.substr(at, open - at));
        const auto found = properties.find(std::string(text.substr(open + 1, close - open - 1)));
        if (found == properties.end()) {
            error = "Unknown runtime property in address: " + std::string(text);
            return false;
        }
        expanded.append(found->second);
        at = close + 1;
    }
    return true;
}

bool SafeJoin(const fs::path& folder, std::string_view relative, fs::path& joined, std::string& error) {
    const fs::path lexical(relative);
    const bool badText = relative.empty() || relative.find('\\') != std::string_view::npos ||
                         relative.find('\0') != std::string_view::npos;
    const bool climbs =
        std::any_of(lexical.begin(), lexical.end(), [](const fs::path& part) { return part == ".."; });
    if (badText || lexical.is_absolute() || lexical.has_root_name() || climbs) {
        error = "Address escapes the content folder: " + std::string(relative);
        return false;
    }
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(folder, ec);
    const fs::path full = ec ? fs::path() : fs::weakly_canonical(base / lexical, ec);
    if (ec || !IsInside(base, full)) {
        error = "Address escapes the content folder: " + std::string(relative);
        return false;
    }
    joined = full;
    return true;
}

bool ResolveAddress(const std::string& expanded, const fs::path& root, ContentLocation& location,
                    std::string& error) {
    location = ContentLocation{};
    const std::size_t scheme = expanded.find("://");
    if (scheme != std::string::npos) {
        if (expanded.compare(0, 8, "https://") != 0 || expanded.size() <= 8) {
            error = "Remote addresses must use https: " + expanded;
            return false;
        }
        location.remote = true;
        location.url = expanded;
        return true;
    }
    std::string relative = expanded;
    const fs::path asPath(expanded);
    if (std::any_of(asPath.begin(), asPath.end(), [](const fs::path& part) { return part == ".."; })) {
        error = "Address escapes the content folder: " + expanded;
        return false;
    }
    if (asPath.is_absolute()) {
        std::error_code ec;
        const fs::path base = fs::weakly_canonical(root, ec);
        const fs::path normal = asPath.lexically_normal();
        if (ec || !IsInside(base, normal) || normal == base) {
            error = "Address escapes the content folder: " + expanded;
            return false;
        }
        relative = normal.lexically_relative(base).generic_string();
    }
    return SafeJoin(root, relative, location.path, error);
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > 128) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '-' || c == '_';
    });
}

} // namespace Engine::Detail
