/*
 * Converts between the text form of a picture address and its per-platform fields. Create parses
 * the text and expands placeholders, AsString contracts them again on a copy, and Url picks the
 * address to load.
 */
#include "foundation/assets/MultyUrl.h"

#include "engine/core/Log.h"
#include "foundation/tools/ToolsText.h"
#include "models/JsonReader.h"
#include "models/JsonTools.h"
#include "models/JsonWriter.h"

#include <filesystem>

namespace SharedUtility {

namespace {

bool IsEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

// The URL without its file extension (the dot included).
std::string Base(const std::optional<std::string>& url) {
    // "pics/cat.png" gives "pics/cat"; a missing URL gives an empty text.
    const std::string text = url.value_or("");
    return Tools::RemovePostfix(text, std::filesystem::path(text).extension().string());
}

// With url "pics/cat.png", the variant "_android.pvr" becomes "pics/cat_android.pvr". A variant
// holding anything but the bare placeholder is left as it is.
void Expand(MultyUrl& value) {
    if (value.android == MultyUrl::ANDROID_POSTFIX) {
        value.android = Base(value.url) + MultyUrl::ANDROID_POSTFIX;
    }
    if (value.ios == MultyUrl::IOS_POSTFIX) {
        value.ios = Base(value.url) + MultyUrl::IOS_POSTFIX;
    }
}

// Puts the placeholder back when the variant is the URL's own base plus the placeholder.
void Contract(const std::optional<std::string>& url, std::optional<std::string>& variant,
              const char* postfix) {
    if (IsEmpty(variant)) {
        return;
    }
    const std::string stem = Tools::RemovePostfix(*variant, postfix);
    // The added dot makes the whole base match: "pics/cat." begins "pics/cat.png", while
    // "pics/ca." does not.
    if (url && url->starts_with(stem + ".")) {
        variant = postfix;
    }
}

} // namespace

MultyUrl MultyUrl::Create(const std::optional<std::string>& value) {
    if (!value || !value->starts_with("{") || !value->ends_with("}")) {
        return MultyUrl{value, std::nullopt, std::nullopt};
    }
    MultyUrl parsed;
    const auto read = Lumio::Utility::JsonReader::ParseInto(*value, parsed);
    if (!read) {
        Engine::Debug::LogError("MultyUrl: " + read.GetError().message + " : " + *value);
        return MultyUrl{value, std::nullopt, std::nullopt};
    }
    Expand(parsed);
    return parsed;
}

std::optional<std::string> MultyUrl::AsString(const MultyUrl& value) {
    if (IsEmpty(value.android) && IsEmpty(value.ios)) {
        return value.url;
    }
    // Contracting works on a copy, so the caller's value keeps its expanded addresses.
    MultyUrl copy = JsonTools::DeepJsonClone(value);
    Contract(copy.url, copy.android, ANDROID_POSTFIX);
    Contract(copy.url, copy.ios, IOS_POSTFIX);
    return Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(copy));
}

const std::optional<std::string>& MultyUrl::Url() {
    if (IsEmpty(android)) {
        return url;
    }
    // The fields are public, so a placeholder may have been set without passing through Create.
    if (android == ANDROID_POSTFIX) {
        android = Base(url) + ANDROID_POSTFIX;
    }
    return android;
}

} // namespace SharedUtility
