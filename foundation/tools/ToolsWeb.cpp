#include "foundation/tools/ToolsWeb.h"

#include <string_view>

namespace SharedUtility::Tools {

namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsUnreserved(char c) {
    return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool IsSubDelim(char c) {
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}

/// Every character is unreserved, a sub-delimiter, one of `extra`, or a valid percent escape.
bool AllOf(std::string_view text, std::string_view extra) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (i + 2 >= text.size() || !IsHex(text[i + 1]) || !IsHex(text[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!IsUnreserved(c) && !IsSubDelim(c) && extra.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool IsIPv4(std::string_view text) {
    int parts = 0;
    std::size_t pos = 0;
    while (true) {
        std::size_t end = pos;
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        const std::string_view part = text.substr(pos, end - pos);
        if (part.empty() || part.size() > 3 || (part.size() > 1 && part[0] == '0')) {
            return false;
        }
        int value = 0;
        for (char c : part) {
            value = value * 10 + (c - '0');
        }
        if (value > 255) {
            return false;
        }
        ++parts;
        if (end == text.size()) {
            return parts == 4;
        }
        if (text[end] != '.' || parts == 4) {
            return false;
        }
        pos = end + 1;
    }
}

bool IsIPv6(std::string_view text) {
    const std::size_t gap = text.find("::");
    if (gap != std::string_view::npos && text.find("::", gap + 1) != std::string_view::npos) {
        return false;
    }
    int groups = 0;
    auto countGroups = [&](std::string_view part, bool lastPart) {
        if (part.empty()) {
            return true;
        }
        std::size_t pos = 0;
        while (pos <= part.size()) {
            std::size_t end = part.find(':', pos);
            if (end == std::string_view::npos) {
                end = part.size();
            }
            const std::string_view group = part.substr(pos, end - pos);
            if (lastPart && end == part.size() && group.find('.') != std::string_view::npos) {
                if (!IsIPv4(group)) {
                    return false;
                }
                groups += 2;
            } else {
                if (group.empty() || group.size() > 4) {
                    return false;
                }
                for (char c : group) {
                    if (!IsHex(c)) {
                        return false;
                    }
                }
                ++groups;
            }
            pos = end + 1;
        }
        return true;
    };
    if (gap == std::string_view::npos) {
        return countGroups(text, true) && groups == 8;
    }
    const bool ok = countGroups(text.substr(0, gap), false) && countGroups(text.substr(gap + 2), true);
    return ok && groups <= 7;
}

bool IsIPLiteral(std::string_view inner) {
    if (!inner.empty() && (inner[0] == 'v' || inner[0] == 'V')) {
        const std::size_t dot = inner.find('.');
        if (dot == std::string_view::npos || dot < 2 || dot + 1 >= inner.size()) {
            return false;
        }
        for (std::size_t i = 1; i < dot; ++i) {
            if (!IsHex(inner[i])) {
                return false;
            }
        }
        for (char c : inner.substr(dot + 1)) {
            if (!IsUnreserved(c) && !IsSubDelim(c) && c != ':') {
                return false;
            }
        }
        return true;
    }
    return IsIPv6(inner);
}

bool IsPort(std::string_view port) {
    if (port.size() > 5) {
        return false;
    }
    long value = 0;
    for (char c : port) {
        if (!IsDigit(c)) {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return value <= 65535;
}

bool IsAuthority(std::string_view authority, bool requireHost) {
    const std::size_t at = authority.find('@');
    if (at != std::string_view::npos) {
        if (!AllOf(authority.substr(0, at), ":")) {
            return false;
        }
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    std::string_view port;
    bool hasPort = false;
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || !IsIPLiteral(authority.substr(1, close - 1))) {
            return false;
        }
        host = authority.substr(0, close + 1);
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') {
                return false;
            }
            port = rest.substr(1);
            hasPort = true;
        }
    } else {
        const std::size_t colon = authority.rfind(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            hasPort = true;
        }
        if (!AllOf(host, "")) {
            return false;
        }
    }
    if (requireHost && host.empty()) {
        return false;
    }
    return !hasPort || IsPort(port);
}

struct UriParts {
    std::string_view beforeQuery;
    bool ok = true;
};

/// Splits off "?query" and "#fragment" and checks them; returns the rest.
UriParts SplitTail(std::string_view text) {
    UriParts parts;
    const std::size_t hash = text.find('#');
    if (hash != std::string_view::npos) {
        parts.ok = AllOf(text.substr(hash + 1), ":@/?");
        text = text.substr(0, hash);
    }
    const std::size_t question = text.find('?');
    if (question != std::string_view::npos) {
        parts.ok = parts.ok && AllOf(text.substr(question + 1), ":@/?");
        text = text.substr(0, question);
    }
    parts.beforeQuery = text;
    return parts;
}

/// "//" authority path-abempty, or a path of segments; `noScheme` refuses ":" in the first segment.
bool IsHierPart(std::string_view part, bool requireHost, bool noScheme) {
    if (part.starts_with("//")) {
        part.remove_prefix(2);
        const std::size_t slash = part.find('/');
        const std::string_view authority = part.substr(0, slash);
        const std::string_view path =
            slash == std::string_view::npos ? std::string_view() : part.substr(slash);
        return IsAuthority(authority, requireHost) && AllOf(path, ":@/");
    }
    if (requireHost) {
        return false;
    }
    if (noScheme) {
        const std::string_view first = part.substr(0, part.find('/'));
        if (first.find(':') != std::string_view::npos) {
            return false;
        }
    }
    return AllOf(part, ":@/");
}

bool IsAbsoluteUri(std::string_view text, bool requireHost) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(text[0])) {
        return false;
    }
    for (char c : text.substr(0, colon)) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    const UriParts parts = SplitTail(text.substr(colon + 1));
    return parts.ok && IsHierPart(parts.beforeQuery, requireHost, false);
}

bool IsRelativeRef(std::string_view text) {
    const UriParts parts = SplitTail(text);
    return parts.ok && IsHierPart(parts.beforeQuery, false, true);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsAtext(char c) {
    return IsAlpha(c) || IsDigit(c) ||
           std::string_view("!#$%&'*+-/=?^_`{|}~").find(c) != std::string_view::npos ||
           static_cast<unsigned char>(c) >= 0x80; // UTF-8 characters of internationalised addresses
}

bool IsDotAtom(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.' ||
        text.find("..") != std::string_view::npos) {
        return false;
    }
    for (char c : text) {
        if (c != '.' && !IsAtext(c)) {
            return false;
        }
    }
    return true;
}

/// A quoted string: printable characters other than quote and backslash, or backslash pairs.
bool IsQuotedString(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return false;
    }
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\\') {
            if (i + 2 >= text.size()) {
                return false;
            }
            ++i;
        } else if (c == '"' || (c < 0x20 && c != '\t') || c == 0x7F) {
            return false;
        }
    }
    return true;
}

bool IsDomainLiteral(std::string_view text) {
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        return false;
    }
    for (char c : text.substr(1, text.size() - 2)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 33 || u > 126 || c == '[' || c == ']' || c == '\\') {
            return false;
        }
    }
    return true;
}

} // namespace

std::string UrlCombine(std::string_view url1, std::string_view url2) {
    if (url1.empty()) {
        return std::string(url2);
    }
    if (url2.empty()) {
        return std::string(url1);
    }
    while (!url1.empty() && (url1.back() == '/' || url1.back() == '\\')) {
        url1.remove_suffix(1);
    }
    while (!url2.empty() && (url2.front() == '/' || url2.front() == '\\')) {
        url2.remove_prefix(1);
    }
    std::string result;
    result.reserve(url1.size() + 1 + url2.size());
    result.append(url1).append("/").append(url2);
    return result;
}

bool IsValidUrl(std::string_view url, UriKind kind) {
    switch (kind) {
    case UriKind::Absolute:
        return (url.starts_with("http://") || url.starts_with("https://")) && IsAbsoluteUri(url, true);
    case UriKind::Relative:
        return IsRelativeRef(url);
    case UriKind::RelativeOrAbsolute:
        return IsAbsoluteUri(url, false) || IsRelativeRef(url);
    }
    return false;
}

bool IsValidUrl(const std::string* url, UriKind kind) {
    return url != nullptr && IsValidUrl(*url, kind);
}

bool IsValidEmail(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty() || text.back() == '.') {
        return false;
    }
    // The domain cannot hold "@" (a quoted local part can), so the last one separates the two.
    const std::size_t at = text.rfind('@');
    if (at == std::string_view::npos) {
        return false;
    }
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    return (IsDotAtom(local) || IsQuotedString(local)) && (IsDotAtom(domain) || IsDomainLiteral(domain));
}

bool IsValidEmail(const std::string* text) {
    return text != nullptr && IsValidEmail(*text);
}

} // namespace SharedUtility::Tools
