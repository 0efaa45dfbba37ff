#pragma once

// The small query language of the administration tool's `filter` and `sort` texts. Texts are parsed
// against a fixed table of fields and evaluated in code over loaded records; nothing of a text ever
// reaches SQL. Grammar (keywords case-insensitive):
//
//   filter := <empty> | or
//   or     := and ("or" and)*
//   and    := unary ("and" unary)*
//   unary  := "not" unary | "(" or ")" | field op value
//   op     := "=" | "!=" | "<" | "<=" | ">" | ">=" | "contains" | "startswith"
//   value  := "double-quoted text" (\" and \\ escapes) | integer | "true" | "false"
//   sort   := <empty> | field ["asc" | "desc"] ("," field ["asc" | "desc"])*
//
// A field takes the values and operators of its kind: texts all of them, integers the comparisons,
// booleans = and !=, sets = (holds the value) and != (lacks it).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Lumio::Backend::Admin {

enum class FieldKind { Text, Integer, Boolean, TextSet };

struct FieldSpec {
    std::string_view name;
    FieldKind kind;
};

// A record's value of one field; the alternative follows the field's kind, in FieldKind order.
using FieldValue = std::variant<std::string, std::int64_t, bool, std::vector<std::string>>;
// The value of the field at that index of the table, for the record being looked at.
using FieldSource = std::function<FieldValue(std::size_t field)>;

// A text longer than this, or with more terms or deeper nesting, is refused.
inline constexpr std::size_t kMaxQueryLength = 4000;
inline constexpr std::size_t kMaxTerms = 64;
inline constexpr std::size_t kMaxDepth = 16;

class Filter {
public:
    struct Node;

    // The filter of `text` over `fields`; the error text says what is wrong when it is none.
    static std::optional<Filter> Parse(std::string_view text, std::span<const FieldSpec> fields, std::string& error);

    // An empty filter matches everything.
    bool Matches(const FieldSource& source) const;

private:
    std::shared_ptr<const Node> root_;
};

class SortOrder {
public:
    struct Key {
        std::size_t field = 0;
        bool descending = false;
    };

    static std::optional<SortOrder> Parse(std::string_view text, std::span<const FieldSpec> fields, std::string& error);

    bool Empty() const { return keys_.empty(); }
    // Whether a comes before b; ties keep their order when used with a stable sort.
    bool Before(const FieldSource& a, const FieldSource& b) const;

private:
    std::vector<Key> keys_;
};

} // namespace Lumio::Backend::Admin
