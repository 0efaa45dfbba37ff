#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace Engine::UI {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view Unquote(std::string_view text) {
    text = Trim(text);
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

bool ParseFloat(std::string_view text, float& value) {
    if (text.empty()) {
        return false;
    }
    const std::string copy(text);
    char* end = nullptr;
    value = std::strtof(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
}

bool ParseInt(std::string_view text, int& value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

struct Parser {
    float baseSize;
    std::vector<float> sizes;
    std::vector<Color> colors;
    std::vector<HorizontalAlignment> aligns;
    int bold = 0;
    int italic = 0;
    std::string pending;
    std::vector<TextRun> runs;

    TextRun Styled(TextRun::Kind kind) const {
        TextRun run;
        run.kind = kind;
        run.size = sizes.back();
        run.color = colors.back();
        run.bold = bold > 0;
        run.italic = italic > 0;
        if (!aligns.empty()) {
            run.align = aligns.back();
        }
        return run;
    }

    void Flush() {
        if (pending.empty()) {
            return;
        }
        TextRun run = Styled(TextRun::Kind::Text);
        run.text = std::move(pending);
        pending.clear();
        runs.push_back(std::move(run));
    }

    void Break() {
        Flush();
        runs.push_back(Styled(TextRun::Kind::LineBreak));
    }

    bool Size(std::string_view value) {
        value = Unquote(value);
        float number = 0.0f;
        float size = 0.0f;
        if (value.size() > 1 && value.back() == '%') {
            if (!ParseFloat(value.substr(0, value.size() - 1), number)) {
                return false;
            }
            size = baseSize * number / 100.0f;
        } else if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "em") {
            if (!ParseFloat(value.substr(0, value.size() - 2), number)) {
                return false;
            }
            size = baseSize * number;
        } else if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") {
            if (!ParseFloat(value.substr(0, value.size() - 2), size)) {
                return false;
            }
        } else if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
            if (!ParseFloat(value.substr(1), number)) {
                return false;
            }
            size = sizes.back() + (value.front() == '+' ? number : -number);
        } else if (!ParseFloat(value, size)) {
            return false;
        }
        Flush();
        sizes.push_back(size);
        return true;
    }

    bool Align(std::string_view value) {
        const std::string name = Lower(Unquote(value));
        HorizontalAlignment align{};
        if (name == "left") {
            align = HorizontalAlignment::Left;
        } else if (name == "center") {
            align = HorizontalAlignment::Center;
        } else if (name == "right") {
            align = HorizontalAlignment::Right;
        } else if (name == "justified") {
            align = HorizontalAlignment::Justified;
        } else if (name == "flush") {
            align = HorizontalAlignment::Flush;
        } else {
            return false;
        }
        Flush();
        aligns.push_back(align);
        return true;
    }

    bool Sprite(std::string_view rest) {
        TextRun run = Styled(TextRun::Kind::Sprite);
        rest = Trim(rest);
        if (!rest.empty() && rest.front() == '=') {
            // <sprite=N> or <sprite="asset" name=...>: a number picks by index.
            rest.remove_prefix(1);
            const auto space = rest.find(' ');
            const std::string_view first = Unquote(rest.substr(0, space));
            int index = 0;
            if (ParseInt(first, index)) {
                run.spriteIndex = index;
            }
            rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        }
        while (!(rest = Trim(rest)).empty()) {
            const auto equals = rest.find('=');
            if (equals == std::string_view::npos) {
                return false;
            }
            const std::string key = Lower(Trim(rest.substr(0, equals)));
            rest = Trim(rest.substr(equals + 1));
            std::size_t end = 0;
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
                end = rest.find(rest.front(), 1);
                if (end == std::string_view::npos) {
                    return false;
                }
                ++end;
            } else {
                end = std::min(rest.find(' '), rest.size());
            }
            const std::string_view value = Unquote(rest.substr(0, end));
            rest = rest.substr(end);
            if (key == "name") {
                run.spriteName = std::string(value);
            } else if (key == "index") {
                if (!ParseInt(value, run.spriteIndex)) {
                    return false;
                }
            } else if (key == "color") {
                if (!RichText::ParseColor(value, run.color)) {
                    return false;
                }
            }
            // Other attributes (tint, anim) change nothing here.
        }
        if (run.spriteName.empty() && run.spriteIndex < 0) {
            return false;
        }
        Flush();
        runs.push_back(std::move(run));
        return true;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack, std::size_t keep) {
        if (stack.size() > keep) {
            stack.pop_back();
        }
        return true;
    }

    bool Tag(std::string_view tag) {
        tag = Trim(tag);
        const auto split = std::min(tag.find_first_of("= "), tag.size());
        const std::string name = Lower(tag.substr(0, split));
        const std::string_view rest = tag.substr(split);
        const std::string_view value =
            !rest.empty() && rest.front() == '=' ? rest.substr(1) : std::string_view{};
        if (name == "sprite") {
            return Sprite(rest);
        }
        if (!value.empty() || (!rest.empty() && rest.front() == '=')) {
            if (name == "size") {
                return Size(value);
            }
            if (name == "color") {
                Color color;
                if (!RichText::ParseColor(Unquote(value), color)) {
                    return false;
                }
                Flush();
                colors.push_back(color);
                return true;
            }
            if (name == "align") {
                return Align(value);
            }
            return false;
        }
        if (!Trim(rest).empty()) {
            return false;
        }
        if (name == "br") {
            Break();
        } else if (name == "b" || name == "/b") {
            Flush();
            bold = name == "b" ? bold + 1 : std::max(0, bold - 1);
        } else if (name == "i" || name == "/i") {
            Flush();
            italic = name == "i" ? italic + 1 : std::max(0, italic - 1);
        } else if (name == "/size") {
            Flush();
            Pop(sizes, 1);
        } else if (name == "/color") {
            Flush();
            Pop(colors, 1);
        } else if (name == "/align") {
            Flush();
            Pop(aligns, 0);
        } else {
            return false;
        }
        return true;
    }
};

} // namespace

bool RichText::ParseColor(std::string_view value, Color& color) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        int digits[8] = {};
        for (std::size_t i = 0; i < hex.size() && i < 8; ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) {
                return false;
            }
        }
        auto channel = [](int high, int low) { return static_cast<float>(high * 16 + low) / 255.0f; };
        switch (hex.size()) {
        case 3:
        case 4:
            color = {channel(digits[0], digits[0]), channel(digits[1], digits[1]),
                     channel(digits[2], digits[2]), hex.size() == 4 ? channel(digits[3], digits[3]) : 1.0f};
            return true;
        case 6:
        case 8:
            color = {channel(digits[0], digits[1]), channel(digits[2], digits[3]),
                     channel(digits[4], digits[5]), hex.size() == 8 ? channel(digits[6], digits[7]) : 1.0f};
            return true;
        default:
            return false;
        }
    }
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"red", {1, 0, 0, 1}},
        {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1}},
        {"blue", {0, 0, 1, 1}},
        {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"black", {0, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"orange", {1, 128.0f / 255.0f, 0, 1}},
        {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    const std::string name = Lower(value);
    for (const auto& named : kNames) {
        if (name == named.name) {
            color = named.color;
            return true;
        }
    }
    return false;
}

std::string RichText::Literal(std::string_view text) {
    // Every '<' is shielded on its own: the text can hold no tag, and no closing </noparse> can end the
    // shield early.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            out += "<noparse><</noparse>";
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<TextRun> RichText::Parse(std::string_view text, float size, const Color& color, bool bold,
                                     bool richText) {
    static constexpr std::string_view kOpen = "<noparse>";
    static constexpr std::string_view kClose = "</noparse>";
    const auto startsWith = [&](std::size_t at, std::string_view tag) {
        return text.size() - at >= tag.size() && Lower(text.substr(at, tag.size())) == tag;
    };
    Parser parser{size, {size}, {color}, {}, bold ? 1 : 0, 0, {}, {}};
    bool literal = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            parser.Break();
            ++i;
            continue;
        }
        if (richText && c == '<' && literal) {
            if (startsWith(i, kClose)) {
                literal = false;
                i += kClose.size();
                continue;
            }
        } else if (richText && c == '<' && startsWith(i, kOpen)) {
            literal = true;
            i += kOpen.size();
            continue;
        } else if (richText && c == '<') {
            const auto close = text.find('>', i + 1);
            if (close != std::string_view::npos && parser.Tag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        parser.pending.push_back(c);
        ++i;
    }
    parser.Flush();
    return std::move(parser.runs);
}

std::string RichText::PlainText(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& run : runs) {
        if (run.kind == TextRun::Kind::Text) {
            out += run.text;
        } else if (run.kind == TextRun::Kind::LineBreak) {
            out += '\n';
        }
    }
    return out;
}

} // namespace Engine::UI
