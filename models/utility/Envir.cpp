#include "models/utility/Envir.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace Lumio::Utility {

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lowered;
}

// from_chars takes a leading '-' but not a '+'.
std::string_view WithoutPlus(std::string_view text, bool& ok) {
    ok = true;
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        ok = !text.empty() && text.front() != '-' && text.front() != '+';
    }
    return text;
}

} // namespace

bool Envir::TryGetStringVariable(const std::string& variable, std::string& value) {
    const char* text = std::getenv(variable.c_str());
    if (text == nullptr) {
        value.clear();
        return false;
    }
    value = text;
    return true;
}

bool Envir::TryGetBoolVariable(const std::string& variable, bool& value) {
    value = false;
    std::string text;
    if (!TryGetStringVariable(variable, text)) {
        return false;
    }
    const std::string lowered = Lowered(text);
    if (lowered == "true" || lowered == "yes" || lowered == "1") {
        value = true;
        return true;
    }
    return lowered == "false" || lowered == "no" || lowered == "0";
}

bool Envir::TryGetLongVariable(const std::string& variable, std::int64_t& value) {
    value = 0;
    std::string text;
    if (!TryGetStringVariable(variable, text)) {
        return false;
    }
    bool ok = false;
    const std::string_view number = WithoutPlus(Trimmed(text), ok);
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (!ok || number.empty() || error != std::errc() || end != number.data() + number.size()) {
        return false;
    }
    value = parsed;
    return true;
}

bool Envir::TryGetDoubleVariable(const std::string& variable, double& value) {
    value = 0;
    std::string text;
    if (!TryGetStringVariable(variable, text)) {
        return false;
    }
    bool ok = false;
    const std::string_view number = WithoutPlus(Trimmed(text), ok);
    double parsed = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), parsed, std::chars_format::general);
    if (!ok || number.empty() || error != std::errc() || end != number.data() + number.size()) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace Lumio::Utility
