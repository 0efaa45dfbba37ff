#pragma once

// Reads JSON into existing values ("populate"): a record keeps its defaults for members the document
// leaves out, a nested record is filled in place, lists and sets take the document's elements, maps keep
// their entries and take the document's (a fresh value per entry), unknown members are ignored,
// enumerations come as names or numbers. Strict mode fails instead on a missing, unknown or null member.
// Merge mode reads tuning documents over a record's defaults: as populate, except that lists and sets keep
// their entries and take the document's after them, a record that asks for it (JsonReadWhole: ranges,
// vectors) is replaced whole so that a member the document leaves out reads as the type's own default,
// enumerations come as numbers only and a number beyond its floating type's range is an error.
// A null record, list or text becomes its default (empty); a null number or boolean is an error.
//
// Nothing throws: the first failure is kept with the path of the offending member
// ("stats.damage[2]: expected an integer") and every Read after it answers false.

#include "models/EnumNames.h"
#include "models/JsonTraits.h"
#include "models/utility/RecordFields.h"
#include "models/utility/Result.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Lumio::Utility {

enum class JsonReadMode {
    Populate, // missing members keep their defaults, unknown ones are ignored
    Strict,   // every member must be present and not null, and nothing else may be
    Merge,    // as Populate, but lists are appended to, JsonReadWhole records replaced, enums numbers only
};

class JsonReader {
public:
    // Deepest nesting ParseInto accepts.
    static constexpr int MaxDepth = 128;

    explicit JsonReader(JsonReadMode mode = JsonReadMode::Populate) : mode_(mode) {}

    JsonReadMode Mode() const { return mode_; }
    bool Failed() const { return failed_; }

    // The first failure as an InvalidData error.
    Error GetError() const { return Error{ErrorKind::InvalidData, {}, message_}; }

    // Records the failure at the current path (only the first one counts); always false.
    bool Fail(std::string_view problem) {
        if (!failed_) {
            failed_ = true;
            message_ = path_.empty() ? std::string(problem) : JoinPath() + ": " + std::string(problem);
        }
        return false;
    }

    // Fills `target` from the token, through the target type's converter when it has one.
    template <class T>
    bool Read(const Json& token, T& target) {
        if (failed_) {
            return false;
        }
        if constexpr (JsonDetail::HasConverter<T>) {
            return JsonConverter<T>::Read(token, target, *this);
        } else {
            return ReadOrdinary(token, target);
        }
    }

    // The same without the target type's own converter (members still use theirs).
    template <class T>
    bool ReadOrdinary(const Json& token, T& target);

    // Parses the text and fills `target`; on failure `target` may be partly filled.
    template <class T>
    static Result<void> ParseInto(std::string_view text, T& target,
                                  JsonReadMode mode = JsonReadMode::Populate) {
        // Nesting beyond any record's is refused while parsing, so no deep tree is ever built or walked.
        bool tooDeep = false;
        const Json token = Json::parse(
            text,
            [&tooDeep](int depth, Json::parse_event_t, Json&) {
                tooDeep = tooDeep || depth > MaxDepth;
                return !tooDeep;
            },
            false);
        if (tooDeep) {
            return Error{ErrorKind::InvalidData, {}, "JSON document nested too deeply"};
        }
        if (token.is_discarded()) {
            return Error{ErrorKind::InvalidData, {}, "not a valid JSON document"};
        }
        return Populate(token, target, mode);
    }

    template <class T>
    static Result<void> Populate(const Json& token, T& target, JsonReadMode mode = JsonReadMode::Populate) {
        JsonReader reader(mode);
        if (!reader.Read(token, target)) {
            return reader.GetError();
        }
        return {};
    }

private:
    template <class T>
    bool ReadInteger(const Json& token, T& target);
    template <class E>
    bool ReadEnum(const Json& token, E& target);
    template <class T>
    bool ReadRecord(const Json& token, T& target);
    template <class K>
    bool ReadKey(const std::string& text, K& key);

    template <class T>
    static bool ParseInteger(std::string_view text, T& value) {
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        return result.ec == std::errc{} && result.ptr == text.data() + text.size() && !text.empty();
    }

    std::string JoinPath() const {
        std::string joined;
        for (const auto& part : path_) {
            if (!joined.empty() && part.front() != '[') {
                joined += '.';
            }
            joined += part;
        }
        return joined;
    }

    class PathScope {
    public:
        PathScope(JsonReader& reader, std::string part) : reader_(reader) {
            reader_.path_.push_back(std::move(part));
        }
        ~PathScope() { reader_.path_.pop_back(); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        JsonReader& reader_;
    };

    JsonReadMode mode_;
    bool failed_ = false;
    std::string message_;
    std::vector<std::string> path_;
};

template <class T>
bool JsonReader::ReadOrdinary(const Json& token, T& target) {
    using namespace JsonDetail;
    if (failed_) {
        return false;
    }
    if constexpr (std::is_same_v<T, Json> || std::is_same_v<T, nlohmann::json>) {
        target = token;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!token.is_boolean()) {
            return Fail("expected a boolean");
        }
        target = token.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        return ReadEnum(token, target);
    } else if constexpr (Integer<T>) {
        return ReadInteger(token, target);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!token.is_number()) {
            return Fail("expected a number");
        }
        const double value = token.get<double>();
        if (mode_ == JsonReadMode::Merge && !(std::fabs(value) <= std::numeric_limits<T>::max())) {
            return Fail("number out of range"); // tuning stays finite
        }
        target = static_cast<T>(value);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (token.is_null()) {
            target.clear();
            return true;
        }
        if (!token.is_string()) {
            return Fail("expected a text");
        }
        target = token.get<std::string>();
        return true;
    } else if constexpr (Nullable<T>) {
        if (token.is_null()) {
            target.reset();
            return true;
        }
        if (!target) {
            using Held = std::remove_cvref_t<decltype(*target)>;
            if constexpr (IsOptional<T>::value) {
                // Not emplace(): clang 14 can judge a nested record with member initialisers not yet
                // default-constructible there.
                target = Held{};
            } else if constexpr (std::is_same_v<T, std::shared_ptr<Held>>) {
                target = std::make_shared<Held>();
            } else {
                target = std::make_unique<Held>();
            }
        }
        return Read(token, *target);
    } else if constexpr (HasVisitFields<T>) {
        return ReadRecord(token, target);
    } else if constexpr (Map<T>) {
        if (token.is_null()) {
            target.clear();
            return true;
        }
        if (!token.is_object()) {
            return Fail("expected an object");
        }
        for (const auto& [keyText, item] : token.items()) {
            typename T::key_type key{};
            if (!ReadKey(keyText, key)) {
                return false;
            }
            typename T::mapped_type value{};
            const PathScope scope(*this, keyText);
            if (!Read(item, value)) {
                return false;
            }
            target.insert_or_assign(std::move(key), std::move(value));
        }
        return true;
    } else if constexpr (Set<T> || List<T>) {
        if (token.is_null()) {
            target.clear();
            return true;
        }
        if (!token.is_array()) {
            return Fail("expected an array");
        }
        if (mode_ != JsonReadMode::Merge) {
            target.clear();
        }
        std::size_t index = 0;
        for (const auto& item : token) {
            typename T::value_type value{};
            const PathScope scope(*this, "[" + std::to_string(index++) + "]");
            if (!Read(item, value)) {
                return false;
            }
            if constexpr (Set<T>) {
                target.insert(std::move(value));
            } else {
                target.push_back(std::move(value));
            }
        }
        return true;
    } else {
        static_assert(AlwaysFalse<T>::value, "JsonReader: give the type VisitFields or a JsonConverter");
        return false;
    }
}

template <class T>
bool JsonReader::ReadInteger(const Json& token, T& target) {
    if (token.is_number_unsigned()) {
        const auto value = token.get<std::uint64_t>();
        if (!std::in_range<T>(value)) {
            return Fail("integer out of range");
        }
        target = static_cast<T>(value);
        return true;
    }
    if (token.is_number_integer()) {
        const auto value = token.get<std::int64_t>();
        if (!std::in_range<T>(value)) {
            return Fail("integer out of range");
        }
        target = static_cast<T>(value);
        return true;
    }
    if (token.is_number_float()) {
        // A whole number written with a fraction part ("3.0") is accepted, any other fraction is not.
        const double value = token.get<double>();
        constexpr double limit = 9007199254740992.0; // 2^53: beyond it doubles skip integers
        if (!(std::fabs(value) <= limit) || std::trunc(value) != value ||
            !std::in_range<T>(static_cast<std::int64_t>(value))) {
            return Fail("expected an integer");
        }
        target = static_cast<T>(value);
        return true;
    }
    return Fail("expected an integer");
}

template <class E>
bool JsonReader::ReadEnum(const Json& token, E& target) {
    using U = std::underlying_type_t<E>;
    if (mode_ == JsonReadMode::Merge && !token.is_number()) {
        return Fail("expected an enumeration number");
    }
    if (token.is_number()) {
        U value{};
        if (!ReadInteger(token, value)) {
            return false;
        }
        target = static_cast<E>(value);
        return true;
    }
    if (!token.is_string()) {
        return Fail("expected an enumeration name or number");
    }
    const auto& text = token.get_ref<const std::string&>();
    U number{};
    if (ParseInteger(text, number)) {
        target = static_cast<E>(number);
        return true;
    }
    if constexpr (HasEnumNames<E>) {
        if (const auto value = ParseEnumName<E>(text)) {
            target = *value;
            return true;
        }
    }
    return Fail("unknown enumeration name \"" + text + "\"");
}

template <class K>
bool JsonReader::ReadKey(const std::string& text, K& key) {
    const PathScope scope(*this, text);
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        return ReadEnum(Json(text), key);
    } else {
        static_assert(JsonDetail::Integer<K>, "JsonReader: map keys are texts, enumerations or integers");
        if (!ParseInteger(text, key)) {
            return Fail("map key is not an integer");
        }
        return true;
    }
}

template <class T>
bool JsonReader::ReadRecord(const Json& token, T& target) {
    if (token.is_null()) {
        if constexpr (std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>) {
            target = T{};
            return true;
        } else {
            return Fail("expected an object, not null");
        }
    }
    if (!token.is_object()) {
        return Fail("expected an object");
    }
    if constexpr (JsonDetail::ReadWhole<T> && std::is_default_constructible_v<T> &&
                  std::is_copy_assignable_v<T>) {
        if (mode_ == JsonReadMode::Merge) {
            target = T{};
        }
    }
    const bool strict = mode_ == JsonReadMode::Strict;
    std::size_t matched = 0;
    target.VisitFields([&](std::string_view name, auto& member, const FieldOptions&) {
        using Member = std::remove_cvref_t<decltype(member)>;
        if constexpr (!IsJsonSkipped<Member>::value) {
            if (failed_) {
                return;
            }
            const auto found = token.find(name);
            const PathScope scope(*this, std::string(name));
            if (found == token.end()) {
                if (strict) {
                    Fail("required member is missing");
                }
                return;
            }
            ++matched;
            if (strict && found->is_null()) {
                Fail("required member is null");
                return;
            }
            Read(*found, member);
        }
    });
    if (failed_) {
        return false;
    }
    if (strict && matched != token.size()) {
        // Name the first member the record does not declare.
        for (const auto& entry : token.items()) {
            const std::string& name = entry.key(); // a named reference: lambdas may not capture bindings here
            bool known = false;
            target.VisitFields([&](std::string_view field, const auto& member) {
                using Member = std::remove_cvref_t<decltype(member)>;
                known = known || (!IsJsonSkipped<Member>::value && field == name);
            });
            if (!known) {
                const PathScope scope(*this, name);
                return Fail("unknown member");
            }
        }
    }
    return true;
}

} // namespace Lumio::Utility
