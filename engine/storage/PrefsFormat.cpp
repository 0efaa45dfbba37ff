#include "engine/storage/PrefsFormat.h"

#include <bit>
#include <charconv>

namespace Engine {

namespace {

constexpr std::string_view Header = "VornPrefs 1\n";

template <class T>
void AppendNumber(std::string& out, T value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class T>
bool ReadNumber(std::string_view& text, char terminator, T& value) {
    const auto end = text.find(terminator);
    if (end == std::string_view::npos || end == 0) {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + end, value);
    if (result.ec != std::errc{} || result.ptr != text.data() + end) {
        return false;
    }
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

std::string PrefsFormat::Write(const PrefsEntries& entries) {
    std::string out(Header);
    for (const auto& [key, value] : entries) {
        std::string text;
        char type = 's';
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            type = 'i';
            AppendNumber(text, *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            type = 'f';
            AppendNumber(text, std::bit_cast<std::uint32_t>(*real));
        } else {
            text = std::get<std::string>(value);
        }
        out += type;
        out += ' ';
        AppendNumber(out, key.size());
        out += ' ';
        AppendNumber(out, text.size());
        out += '\n';
        out += key;
        out += text;
        out += '\n';
    }
    return out;
}

std::optional<PrefsEntries> PrefsFormat::Read(std::string_view text) {
    if (!text.starts_with(Header)) {
        return std::nullopt;
    }
    text.remove_prefix(Header.size());
    PrefsEntries entries;
    while (!text.empty()) {
        if (text.size() < 2 || text[1] != ' ') {
            return std::nullopt;
        }
        const char type = text[0];
        text.remove_prefix(2);
        std::size_t keyLength = 0;
        std::size_t valueLength = 0;
        if (!ReadNumber(text, ' ', keyLength) || !ReadNumber(text, '\n', valueLength) ||
            text.size() < keyLength || text.size() - keyLength < valueLength + 1 ||
            text[keyLength + valueLength] != '\n') {
            return std::nullopt;
        }
        std::string key(text.substr(0, keyLength));
        const std::string_view value = text.substr(keyLength, valueLength);
        text.remove_prefix(keyLength + valueLength + 1);
        if (type == 's') {
            entries.insert_or_assign(std::move(key), std::string(value));
            continue;
        }
        std::string_view number = value;
        if (type == 'i') {
            std::int32_t parsed = 0;
            const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
            if (result.ec != std::errc{} || result.ptr != number.data() + number.size()) {
                return std::nullopt;
            }
            entries.insert_or_assign(std::move(key), parsed);
        } else if (type == 'f') {
            std::uint32_t bits = 0;
            const auto result = std::from_chars(number.data(), number.data() + number.size(), bits);
            if (result.ec != std::errc{} || result.ptr != number.data() + number.size()) {
                return std::nullopt;
            }
            entries.insert_or_assign(std::move(key), std::bit_cast<float>(bits));
        } else {
            return std::nullopt;
        }
    }
    return entries;
}

} // namespace Engine
