#pragma once
// A picture URL with per-platform variants, given either as the plain URL or as a JSON object
// {"url": ..., "android": ..., "ios": ...}. A variant equal to its placeholder ("_android.pvr",
// "_ios.pvr") stands for the plain URL with its extension replaced by the placeholder. This build runs
// as the Android client: Url() chooses the Android variant; the iOS one is only carried.

#include "models/utility/RecordFields.h"

#include <optional>
#include <string>

namespace SharedUtility {

struct MultyUrl {
    static constexpr const char* ANDROID_POSTFIX = "_android.pvr";
    static constexpr const char* IOS_POSTFIX = "_ios.pvr";

    std::optional<std::string> url;
    std::optional<std::string> android;
    std::optional<std::string> ios;

    /// A plain URL, or a JSON object text (one starting with "{" and ending with "}"). An object text
    /// that is not valid JSON is logged and taken as a plain URL.
    static MultyUrl Create(const std::optional<std::string>& value);
    /// The inverse of Create: the plain URL, or the object with the placeholders put back.
    static std::optional<std::string> AsString(const MultyUrl& value);

    /// The URL for this platform; expands the Android placeholder in place on first use.
    const std::optional<std::string>& Url();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("url", self.url);
        visit("android", self.android);
        visit("ios", self.ios);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace SharedUtility
