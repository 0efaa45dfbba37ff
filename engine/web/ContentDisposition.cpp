#include "engine/web/ContentDisposition.h"

#include <cctype>
#include <optional>

namespace Engine {

namespace {

constexpr std::size_t kMaxDispositionBytes = 8 * 1024;

std::string Lower(std::string_view text) {
    std::string result(text);
    for (auto& c : result) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// charset'language'value with %XX escapes; none for an unknown charset or a broken escape.
std::optional<std::string> DecodeExtended(std::string_view value) {
    const auto first = value.find('\'');
    const auto second = first == std::string_view::npos ? first : value.find('\'', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string charset = Lower(value.substr(0, first));
    std::string bytes;
    for (std::size_t i = second + 1; i < value.size(); ++i) {
        if (value[i] != '%') {
            bytes.push_back(value[i]);
            continue;
        }
        if (i + 2 >= value.size()) {
            return std::nullopt;
        }
        const int high = HexValue(value[i + 1]);
        const int low = HexValue(value[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    if (charset == "utf-8") {
        return bytes;
    }
    if (charset == "iso-8859-1") {
        std::string utf8;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                utf8.push_back(c);
            } else {
                utf8.push_back(static_cast<char>(0xC0 | (byte >> 6)));
                utf8.push_back(static_cast<char>(0x80 | (byte & 0x3F)));
            }
        }
        return utf8;
    }
    return std::nullopt;
}

} // namespace

ContentDisposition ContentDisposition::Parse(std::string_view header) {
    header = header.substr(0, kMaxDispositionBytes);
    ContentDisposition result;
    std::size_t at = header.find(';');
    result.type = Lower(TrimSpaces(header.substr(0, at)));
    while (at != std::string_view::npos && at < header.size()) {
        ++at; // past ';'
        const auto equals = header.find('=', at);
        if (equals == std::string_view::npos) {
            break;
        }
        const std::string name = Lower(TrimSpaces(header.substr(at, equals - at)));
        std::size_t i = equals + 1;
        while (i < header.size() && IsSpace(header[i])) {
            ++i;
        }
        std::string value;
        if (i < header.size() && header[i] == '"') {
            // A quoted string: backslash escapes the next character.
            for (++i; i < header.size() && header[i] != '"'; ++i) {
                if (header[i] == '\\' && i + 1 < header.size()) {
                    ++i;
                }
                value.push_back(header[i]);
            }
            at = header.find(';', i);
        } else {
            at = header.find(';', i);
            value = std::string(TrimSpaces(header.substr(i, at == std::string_view::npos ? at : at - i)));
        }
        if (name == "filename") {
            result.fileName = value;
        } else if (name == "filename*") {
            result.fileNameStar = DecodeExtended(value).value_or(std::string());
        }
    }
    return result;
}

} // namespace Engine
