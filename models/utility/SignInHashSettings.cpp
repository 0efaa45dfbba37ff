#include "models/utility/SignInHashSettings.h"

#include "models/utility/TextUnits.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

namespace Lumio::Utility {

namespace {

// Numbers that are not integers, booleans and null: accepted for members we do not read.
struct OtherValue {};
using FlatValue = std::variant<std::int64_t, std::u16string, OtherValue>;

// Reads one flat JSON object (no nested objects or arrays), enough for a settings file.
class FlatJsonReader {
public:
    explicit FlatJsonReader(std::string_view text) : text_(text) {}

    Result<std::map<std::string, FlatValue>> ReadObject() {
        std::map<std::string, FlatValue> members;
        SkipSpace();
        if (!Consume('{')) {
            return Fail("a JSON object is expected");
        }
        SkipSpace();
        if (!Consume('}')) {
            while (true) {
                SkipSpace();
                auto key = ReadString();
                if (!key) {
                    return Fail("a member name is expected");
                }
                SkipSpace();
                if (!Consume(':')) {
                    return Fail("':' is expected");
                }
                SkipSpace();
                auto value = ReadValue();
                if (!value) {
                    return Fail("a text, a number, true, false or null is expected");
                }
                members[Narrow(*key)] = std::move(*value);
                SkipSpace();
                if (Consume('}')) {
                    break;
                }
                if (!Consume(',')) {
                    return Fail("',' or '}' is expected");
                }
            }
        }
        SkipSpace();
        if (pos_ != text_.size()) {
            return Fail("unexpected text after the object");
        }
        return members;
    }

private:
    Error Fail(std::string_view what) const {
        return {ErrorKind::InvalidData, "", std::string(what) + " at offset " + std::to_string(pos_)};
    }

    void SkipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
            ++pos_;
        }
    }

    bool Consume(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool ConsumeWord(std::string_view word) {
        if (text_.substr(pos_, word.size()) == word) {
            pos_ += word.size();
            return true;
        }
        return false;
    }

    std::optional<FlatValue> ReadValue() {
        if (pos_ >= text_.size()) {
            return std::nullopt;
        }
        const char c = text_[pos_];
        if (c == '"') {
            auto text = ReadString();
            return text ? std::optional<FlatValue>(std::move(*text)) : std::nullopt;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            return ReadNumber();
        }
        if (ConsumeWord("true") || ConsumeWord("false") || ConsumeWord("null")) {
            return FlatValue(OtherValue{});
        }
        return std::nullopt;
    }

    std::optional<FlatValue> ReadNumber() {
        const std::size_t start = pos_;
        Consume('-');
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            ++pos_;
        }
        const std::size_t integerEnd = pos_;
        bool integral = true;
        while (pos_ < text_.size() &&
               std::string_view(".eE+-0123456789").find(text_[pos_]) != std::string_view::npos) {
            integral = false;
            ++pos_;
        }
        if (!integral) {
            return FlatValue(OtherValue{});
        }
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + integerEnd, value);
        if (error != std::errc() || end != text_.data() + integerEnd) {
            return std::nullopt;
        }
        return FlatValue(value);
    }

    std::optional<std::u16string> ReadString() {
        if (!Consume('"')) {
            return std::nullopt;
        }
        std::u16string out;
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            if (static_cast<unsigned char>(c) < 0x20) {
                return std::nullopt;
            }
            if (c != '\\') {
                TextUnits::AppendUtf16(out, TextUnits::DecodeUtf8(text_, pos_));
                continue;
            }
            if (++pos_ >= text_.size()) {
                return std::nullopt;
            }
            const char escaped = text_[pos_++];
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out.push_back(static_cast<char16_t>(escaped));
                break;
            case 'b':
                out.push_back(u'\b');
                break;
            case 'f':
                out.push_back(u'\f');
                break;
            case 'n':
                out.push_back(u'\n');
                break;
            case 'r':
                out.push_back(u'\r');
                break;
            case 't':
                out.push_back(u'\t');
                break;
            case 'u': {
                unsigned unit = 0;
                const auto [end, error] = std::from_chars(
                    text_.data() + pos_, text_.data() + std::min(pos_ + 4, text_.size()), unit, 16);
                if (error != std::errc() || end != text_.data() + pos_ + 4) {
                    return std::nullopt;
                }
                pos_ += 4;
                out.push_back(static_cast<char16_t>(unit)); // \u escapes are UTF-16 units already
                break;
            }
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static std::string Narrow(const std::u16string& text) {
        std::string out;
        for (const char16_t unit : text) {
            out.push_back(unit < 0x80 ? static_cast<char>(unit) : '?'); // member names we read are ASCII
        }
        return out;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

Error MemberError(std::string_view member, std::string_view problem) {
    return {ErrorKind::InvalidData, std::string(member),
            "\"" + std::string(member) + "\" " + std::string(problem)};
}

template <class T>
const T* Member(const std::map<std::string, FlatValue>& members, const std::string& name) {
    const auto found = members.find(name);
    return found == members.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

Result<SignInHashSettings> SignInHashSettings::Parse(std::string_view json) {
    auto read = FlatJsonReader(json).ReadObject();
    if (!read) {
        return read.GetError();
    }
    const auto& members = read.Value();
    const auto* multiplier = Member<std::int64_t>(members, "multiplier");
    const auto* modulus = Member<std::int64_t>(members, "modulus");
    const auto* secret = Member<std::u16string>(members, "secret");
    const auto* alphabet = Member<std::u16string>(members, "alphabet");
    if (multiplier == nullptr) {
        return MemberError("multiplier", "must be an integer");
    }
    if (modulus == nullptr) {
        return MemberError("modulus", "must be an integer");
    }
    if (secret == nullptr) {
        return MemberError("secret", "must be a text");
    }
    if (alphabet == nullptr || alphabet->empty()) {
        return MemberError("alphabet", "must be a non-empty text");
    }
    SignInHashSettings settings;
    settings.rolling = {*multiplier, *modulus};
    if (!settings.rolling.IsValid()) {
        return MemberError("multiplier",
                           "and \"modulus\" must be positive and keep every step within 64 bits");
    }
    settings.secret = *secret;
    settings.alphabet = *alphabet;
    return settings;
}

Result<SignInHashSettings> SignInHashSettings::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Error{ErrorKind::IoError, "path", "cannot open " + path.string()};
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        return Error{ErrorKind::IoError, "path", "cannot read " + path.string()};
    }
    auto parsed = Parse(content.str());
    if (!parsed) {
        Error error = parsed.GetError();
        error.message = path.string() + ": " + error.message;
        return error;
    }
    return parsed;
}

} // namespace Lumio::Utility
