/*
 * Turns the text of a filter or a sort order into a checked object that can be applied to records
 * without knowing their type. Tokenize cuts the text into tokens; Parser builds a tree of nodes
 * from them for a Filter, while SortOrder::Parse reads its simpler list directly. Field names are
 * resolved to indexes in the given FieldSpec list during parsing, and matching later asks a
 * FieldSource for the value at that index. Parsing reports bad input through an error text and an
 * empty optional. Length, nesting and number of terms are bounded, so a query cannot recurse or
 * grow without limit.
 */
#include "backend/admin/QueryLanguage.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Lumio::Backend::Admin {

namespace {

// End is a real token that closes each list, so the parsers can look at the current token without
// checking for the end of the vector.
enum class TokenType { Word, Text, Number, Operator, Open, Close, Comma, End };

// Word, Text and Operator tokens fill text, and Number fills number. The position is a zero-based
// offset into the query and serves error messages.
struct Token {
    TokenType type = TokenType::End;
    std::string text;
    std::int64_t number = 0;
    std::size_t position = 0;
};

// The dot counts as a word character, so a dotted name stays one token. The cast is needed because
// isalnum is undefined for negative char values.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '.';
}

// Used for keywords, word operators, sort directions and booleans, which therefore ignore case.
// Field names and quoted texts are compared as written.
std::string Lower(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

// Messages count from 1 while tokens count from 0, so offset 0 is reported as position 1.
std::string At(std::size_t position) {
    return " at position " + std::to_string(position + 1);
}

// Returns the tokens, or nothing with error set at the first bad character. The text "level >= 10"
// gives the word level at 0, the operator >= at 6, the number 10 at 9 and End at 11.
std::optional<std::vector<Token>> Tokenize(std::string_view text, std::string& error) {
    if (text.size() > kMaxQueryLength) {
        error = "query text longer than " + std::to_string(kMaxQueryLength) + " characters";
        return std::nullopt;
    }
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
            continue;
        }
        Token token;
        token.position = i;
        if (c == '"') {
            token.type = TokenType::Text;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                // Only a quote or a backslash may follow a backslash. Any other character, or the
                // end of the text, is an error and is not taken literally.
                if (text[i] == '\\') {
                    if (i + 1 >= text.size() || (text[i + 1] != '"' && text[i + 1] != '\\')) {
                        error = "unknown escape in text" + At(i);
                        return std::nullopt;
                    }
                    token.text.push_back(text[i + 1]);
                    i += 2;
                } else if (text[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    token.text.push_back(text[i++]);
                }
            }
            if (!closed) {
                error = "unterminated text" + At(token.position);
                return std::nullopt;
            }
        } else if (std::isdigit(static_cast<unsigned char>(c)) != 0 ||
                   (c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0)) {
            // Starting one past i steps over either the first digit or the minus sign, whose
            // following digit the condition has already checked. A minus without a digit falls
            // through to the unexpected character error.
            std::size_t end = i + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) != 0) {
                ++end;
            }
            // Without this check 12abc would split into a number and a word. It also refuses 1.5,
            // since the dot is a word character and only integers are supported.
            if (end < text.size() && IsWordChar(text[end])) {
                error = "malformed number" + At(i);
                return std::nullopt;
            }
            // from_chars accepts the leading minus and reports overflow, so 9223372036854775808,
            // one above the 64-bit maximum, is refused and not wrapped.
            const auto parsed = std::from_chars(text.data() + i, text.data() + end, token.number);
            if (parsed.ec != std::errc{}) {
                error = "number out of range" + At(i);
                return std::nullopt;
            }
            token.type = TokenType::Number;
            i = end;
        } else if (IsWordChar(c)) {
            std::size_t end = i;
            while (end < text.size() && IsWordChar(text[end])) {
                ++end;
            }
            token.type = TokenType::Word;
            token.text = std::string(text.substr(i, end - i));
            i = end;
        } else if (c == '=' || c == '<' || c == '>' || c == '!') {
            // The longer form is taken first, so >= is never read as > followed by =. A doubled =
            // also becomes one token here, which OperatorOf does not know and ParseTerm then
            // refuses.
            std::string op(1, c);
            if (i + 1 < text.size() && text[i + 1] == '=') {
                op.push_back('=');
            }
            if (op == "!") {
                error = "unknown operator '!'" + At(i);
                return std::nullopt;
            }
            token.type = TokenType::Operator;
            token.text = op;
            i += op.size();
        } else if (c == '(' || c == ')' || c == ',') {
            token.type = c == '(' ? TokenType::Open : c == ')' ? TokenType::Close : TokenType::Comma;
            ++i;
        } else {
            error = std::string("unexpected character '") + c + "'" + At(i);
            return std::nullopt;
        }
        tokens.push_back(std::move(token));
    }
    // End sits at the text's length, so an error about a missing part points just behind the last
    // character.
    Token end;
    end.position = text.size();
    tokens.push_back(end);
    return tokens;
}

enum class Op { Eq, Ne, Lt, Le, Gt, Ge, Contains, StartsWith };

// The word operators arrive as ordinary Word tokens, because the tokenizer has no list of
// keywords.
std::optional<Op> OperatorOf(const Token& token) {
    if (token.type == TokenType::Operator) {
        if (token.text == "=") return Op::Eq;
        if (token.text == "!=") return Op::Ne;
        if (token.text == "<") return Op::Lt;
        if (token.text == "<=") return Op::Le;
        if (token.text == ">") return Op::Gt;
        if (token.text == ">=") return Op::Ge;
    }
    if (token.type == TokenType::Word) {
        const std::string word = Lower(token.text);
        if (word == "contains") return Op::Contains;
        if (word == "startswith") return Op::StartsWith;
    }
    return std::nullopt;
}

// Text takes every operator, with < and > ordering by character values. For a TextSet, = means
// that the set holds the text and != that it does not, so ordering has no meaning there.
bool Allowed(FieldKind kind, Op op) {
    switch (kind) {
    case FieldKind::Text:
        return true;
    case FieldKind::Integer:
        return op != Op::Contains && op != Op::StartsWith;
    case FieldKind::Boolean:
    case FieldKind::TextSet:
        return op == Op::Eq || op == Op::Ne;
    }
    return false;
}

// The returned index is what nodes and sort keys store, so the FieldSource used later must number
// its fields in the same order as this list.
std::optional<std::size_t> FindField(std::string_view name, std::span<const FieldSpec> fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == name) {
            return i;
        }
    }
    return std::nullopt;
}

// Contains and StartsWith end in the default branch; MatchesTerm handles them for texts before it
// calls this.
template <class T>
bool Compare(const T& a, Op op, const T& b) {
    switch (op) {
    case Op::Eq: return a == b;
    case Op::Ne: return a != b;
    case Op::Lt: return a < b;
    case Op::Le: return a <= b;
    case Op::Gt: return a > b;
    case Op::Ge: return a >= b;
    default: return false;
    }
}

} // namespace

// One node of the filter tree. And, Or and Not use children, while a Term uses field, op and
// value. Finished nodes are held through pointers to const, so they can be shared without one
// holder changing another's filter.
struct Filter::Node {
    enum class Type { And, Or, Not, Term } type = Type::Term;
    std::vector<std::shared_ptr<const Node>> children;
    std::size_t field = 0;
    Op op = Op::Eq;
    FieldValue value;

    bool Matches(const FieldSource& source) const {
        switch (type) {
        case Type::And:
            // all_of and any_of stop at the first child that decides the result, so later fields
            // may not be read at all.
            return std::all_of(children.begin(), children.end(), [&](const auto& c) { return c->Matches(source); });
        case Type::Or:
            return std::any_of(children.begin(), children.end(), [&](const auto& c) { return c->Matches(source); });
        case Type::Not:
            return !children.front()->Matches(source);
        case Type::Term:
            return MatchesTerm(source(field));
        }
        return false;
    }

    // For a set holding only vip, = "vip" and != "new" are both true. The wanted value can be read
    // as a string there because ParseTerm accepts only quoted text for TextSet fields.
    bool MatchesTerm(const FieldValue& actual) const {
        if (const auto* set = std::get_if<std::vector<std::string>>(&actual)) {
            const bool holds = std::find(set->begin(), set->end(), std::get<std::string>(value)) != set->end();
            return op == Op::Eq ? holds : !holds;
        }
        // A value of another type than the query's never matches, not even with !=. The check also
        // keeps the std::get calls below from throwing.
        if (actual.index() != value.index()) {
            return false;
        }
        if (const auto* text = std::get_if<std::string>(&actual)) {
            const std::string& wanted = std::get<std::string>(value);
            if (op == Op::Contains) return text->find(wanted) != std::string::npos;
            if (op == Op::StartsWith) return text->starts_with(wanted);
            return Compare(*text, op, wanted);
        }
        if (const auto* number = std::get_if<std::int64_t>(&actual)) {
            return Compare(*number, op, std::get<std::int64_t>(value));
        }
        return Compare(std::get<bool>(actual), op, std::get<bool>(value));
    }
};

namespace {

// A recursive descent parser for one query: or binds weakest, then and, then not, with parentheses
// to override. It keeps a reference to the caller's error text, which must outlive it, and is used
// for a single ParseAll.
class Parser {
public:
    Parser(std::vector<Token> tokens, std::span<const FieldSpec> fields, std::string& error)
        : tokens_(std::move(tokens)), fields_(fields), error_(error) {}

    std::shared_ptr<const Filter::Node> ParseAll() {
        auto root = ParseOr(0);
        // A complete expression followed by more tokens is an error; otherwise a forgotten and
        // would silently drop the second condition.
        if (root && Peek().type != TokenType::End) {
            return Fail("unexpected '" + Describe(Peek()) + "'" + At(Peek().position));
        }
        return root;
    }

private:
    using NodePtr = std::shared_ptr<const Filter::Node>;

    const Token& Peek() const { return tokens_[next_]; }
    // The index never moves past the last token, so repeated calls at the end keep returning End.
    const Token& Take() { return tokens_[next_ < tokens_.size() - 1 ? next_++ : next_]; }
    // Requiring a Word keeps a quoted "and" from acting as a keyword.
    bool PeekKeyword(std::string_view keyword) const {
        return Peek().type == TokenType::Word && Lower(Peek().text) == keyword;
    }

    static std::string Describe(const Token& token) {
        switch (token.type) {
        case TokenType::Word:
        case TokenType::Operator: return token.text;
        case TokenType::Text: return "\"" + token.text + "\"";
        case TokenType::Number: return std::to_string(token.number);
        case TokenType::Open: return "(";
        case TokenType::Close: return ")";
        case TokenType::Comma: return ",";
        case TokenType::End: return "end of text";
        }
        return "";
    }

    // Keeps the first message and returns null, so a failing step can report and return in one
    // statement. Callers pass the null up without replacing the reason.
    NodePtr Fail(std::string message) {
        if (error_.empty()) {
            error_ = std::move(message);
        }
        return nullptr;
    }

    // Reads operands for as long as the keyword follows and collects them in one flat node. In a =
    // 1 or b = 2 and c = 3, the Or node gets the term a and an And node of b and c. A single
    // operand is returned as it is, without a wrapper.
    NodePtr ParseJoined(std::size_t depth, std::string_view keyword, Filter::Node::Type type) {
        std::vector<NodePtr> parts;
        auto first = type == Filter::Node::Type::Or ? ParseAnd(depth) : ParseUnary(depth);
        if (!first) return nullptr;
        parts.push_back(std::move(first));
        while (PeekKeyword(keyword)) {
            Take();
            auto part = type == Filter::Node::Type::Or ? ParseAnd(depth) : ParseUnary(depth);
            if (!part) return nullptr;
            parts.push_back(std::move(part));
        }
        if (parts.size() == 1) {
            return parts.front();
        }
        auto node = std::make_shared<Filter::Node>();
        node->type = type;
        node->children = std::move(parts);
        return node;
    }

    NodePtr ParseOr(std::size_t depth) {
        // Depth grows with each parenthesis and each not, so this check bounds the recursion of
        // both parsing and matching.
        if (depth > kMaxDepth) {
            return Fail("query nested deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        return ParseJoined(depth, "or", Filter::Node::Type::Or);
    }
    NodePtr ParseAnd(std::size_t depth) { return ParseJoined(depth, "and", Filter::Node::Type::And); }

    NodePtr ParseUnary(std::size_t depth) {
        if (PeekKeyword("not")) {
            Take();
            // ParseUnary calls itself here without passing through ParseOr, so a long chain of not
            // needs its own check. Since not takes only the next unary part, not a = 1 and b = 2
            // negates just the first term.
            if (depth + 1 > kMaxDepth) {
                return Fail("query nested deeper than " + std::to_string(kMaxDepth) + " levels");
            }
            auto inner = ParseUnary(depth + 1);
            if (!inner) return nullptr;
            auto node = std::make_shared<Filter::Node>();
            node->type = Filter::Node::Type::Not;
            node->children.push_back(std::move(inner));
            return node;
        }
        if (Peek().type == TokenType::Open) {
            Take();
            // The inner expression starts again at or, the weakest level, which is how parentheses
            // override precedence. They leave no node of their own.
            auto inner = ParseOr(depth + 1);
            if (!inner) return nullptr;
            if (Peek().type != TokenType::Close) {
                return Fail("expected ')'" + At(Peek().position));
            }
            Take();
            return inner;
        }
        return ParseTerm();
    }

    NodePtr ParseTerm() {
        const Token fieldToken = Take();
        if (fieldToken.type != TokenType::Word) {
            return Fail("expected a field name" + At(fieldToken.position) + ", found '" + Describe(fieldToken) + "'");
        }
        const auto field = FindField(fieldToken.text, fields_);
        if (!field) {
            return Fail("unknown field '" + fieldToken.text + "'");
        }
        // Counts terms over the whole query, not per level, so nesting does not get around the
        // limit.
        if (++terms_ > kMaxTerms) {
            return Fail("query has more than " + std::to_string(kMaxTerms) + " terms");
        }
        const Token opToken = Take();
        const auto op = OperatorOf(opToken);
        if (!op) {
            return Fail("unknown operator '" + Describe(opToken) + "'" + At(opToken.position));
        }
        const FieldKind kind = fields_[*field].kind;
        // Checked before the value is read, so a wrong operator is reported ahead of a wrong
        // value.
        if (!Allowed(kind, *op)) {
            return Fail("operator '" + opToken.text + "' does not apply to field '" + fieldToken.text + "'");
        }
        const Token valueToken = Take();
        auto node = std::make_shared<Filter::Node>();
        node->field = *field;
        node->op = *op;
        // true and false are plain words to the tokenizer, so they are recognised here, in any
        // case.
        const bool isBool = valueToken.type == TokenType::Word &&
                            (Lower(valueToken.text) == "true" || Lower(valueToken.text) == "false");
        switch (kind) {
        case FieldKind::Text:
        case FieldKind::TextSet:
            if (valueToken.type != TokenType::Text) {
                return Fail("field '" + fieldToken.text + "' takes a quoted text" + At(valueToken.position));
            }
            // Each branch stores the type that belongs to the field's kind, which MatchesTerm
            // relies on when it reads the value back.
            node->value = valueToken.text;
            break;
        case FieldKind::Integer:
            if (valueToken.type != TokenType::Number) {
                return Fail("field '" + fieldToken.text + "' takes an integer" + At(valueToken.position));
            }
            node->value = valueToken.number;
            break;
        case FieldKind::Boolean:
            if (!isBool) {
                return Fail("field '" + fieldToken.text + "' takes true or false" + At(valueToken.position));
            }
            node->value = Lower(valueToken.text) == "true";
            break;
        }
        return node;
    }

    // Never empty, as Tokenize appends End; Peek and Take depend on that.
    std::vector<Token> tokens_;
    std::span<const FieldSpec> fields_;
    std::string& error_;
    std::size_t next_ = 0;
    std::size_t terms_ = 0;
};

} // namespace

// The error is cleared first because Fail keeps a text that is already there. An empty optional
// means bad input, whereas blank input gives a valid filter.
std::optional<Filter> Filter::Parse(std::string_view text, std::span<const FieldSpec> fields, std::string& error) {
    error.clear();
    auto tokens = Tokenize(text, error);
    if (!tokens) {
        return std::nullopt;
    }
    Filter filter;
    // A lone End token means the text was empty or only spaces. The filter then has no root and
    // matches every record.
    if (tokens->size() == 1) {
        return filter;
    }
    Parser parser(std::move(*tokens), fields, error);
    filter.root_ = parser.ParseAll();
    if (!filter.root_) {
        return std::nullopt;
    }
    return filter;
}

bool Filter::Matches(const FieldSource& source) const {
    return !root_ || root_->Matches(source);
}

// Reads field names separated by commas, each with an optional direction. Blank text gives an
// order without keys. In "level desc, name" the first key is descending and the second ascending.
std::optional<SortOrder> SortOrder::Parse(std::string_view text, std::span<const FieldSpec> fields,
                                          std::string& error) {
    error.clear();
    auto tokens = Tokenize(text, error);
    if (!tokens) {
        return std::nullopt;
    }
    SortOrder order;
    std::size_t i = 0;
    if ((*tokens)[i].type == TokenType::End) {
        return order;
    }
    while (true) {
        // After a comma another name is required, so a trailing comma meets End here and fails.
        // That also keeps i inside the vector.
        const Token& name = (*tokens)[i++];
        if (name.type != TokenType::Word) {
            error = "expected a field name in sort" + At(name.position);
            return std::nullopt;
        }
        const auto field = FindField(name.text, fields);
        if (!field) {
            error = "unknown sort field '" + name.text + "'";
            return std::nullopt;
        }
        // A set of texts has no single value to order by.
        if (fields[*field].kind == FieldKind::TextSet) {
            error = "cannot sort by field '" + name.text + "'";
            return std::nullopt;
        }
        if (order.keys_.size() >= kMaxTerms) {
            error = "sort has too many fields";
            return std::nullopt;
        }
        Key key{*field, false};
        // The direction is optional: a comma or End here leaves the key ascending, while a word
        // other than asc or desc is refused.
        const Token& direction = (*tokens)[i];
        if (direction.type == TokenType::Word) {
            const std::string word = Lower(direction.text);
            if (word != "asc" && word != "desc") {
                error = "expected asc or desc, found '" + direction.text + "'";
                return std::nullopt;
            }
            key.descending = word == "desc";
            ++i;
        }
        order.keys_.push_back(key);
        const Token& after = (*tokens)[i];
        if (after.type == TokenType::End) {
            return order;
        }
        if (after.type != TokenType::Comma) {
            error = "expected ',' in sort" + At(after.position);
            return std::nullopt;
        }
        ++i;
    }
}

// The first key whose values differ decides. With level descending and then name, a record with 5
// and a comes before one with 5 and b, because the equal levels pass the choice to the name.
bool SortOrder::Before(const FieldSource& a, const FieldSource& b) const {
    for (const Key& key : keys_) {
        const FieldValue x = a(key.field);
        const FieldValue y = b(key.field);
        if (x == y) {
            continue;
        }
        return key.descending ? y < x : x < y;
    }
    // Records equal in all keys are not before each other, as the strict ordering that std::sort
    // expects requires. Their relative order is left to the sorting code.
    return false;
}

} // namespace Lumio::Backend::Admin
