/*
 * Serves the mirror list from one cached value, filled from the JSON asset on first use or by
 * SetURIs; both ways pass through HttpsOnly.
 */
#include "online/LumioConnectionSettings.h"

#include "engine/core/Log.h"
#include "models/JsonReader.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace Vorn::Networking {

namespace {

// Plain http would let anyone on the way hand the client other endpoints.
LumioConnectionSettings::Mirrors HttpsOnly(LumioConnectionSettings::Mirrors mirrors) {
    std::vector<std::string> kept;
    for (auto& uri : mirrors.uris) {
        if (uri.rfind("https://", 0) == 0) {
            kept.push_back(std::move(uri));
        } else {
            Engine::Debug::LogError("Connection settings mirror refused, not https: " + uri);
        }
    }
    mirrors.uris = std::move(kept);
    return mirrors;
}

LumioConnectionSettings::Mirrors LoadMirrors() {
    LumioConnectionSettings::Mirrors mirrors;
    std::ifstream file(LumioConnectionSettings::MirrorsPath);
    if (!file) {
        Engine::Debug::LogError(std::string("Unable to read ") + LumioConnectionSettings::MirrorsPath);
        return mirrors;
    }
    std::stringstream text;
    text << file.rdbuf();
    if (auto read = Lumio::Utility::JsonReader::ParseInto(text.str(), mirrors); !read) {
        Engine::Debug::LogError(std::string(LumioConnectionSettings::MirrorsPath) + ": " +
                                read.GetError().message);
        // Returns a fresh object, since a failed parse may have filled some fields already.
        return {};
    }
    return HttpsOnly(std::move(mirrors));
}

std::optional<LumioConnectionSettings::Mirrors>& Current() {
    static std::optional<LumioConnectionSettings::Mirrors> current;
    return current;
}

} // namespace

const LumioConnectionSettings::Mirrors& LumioConnectionSettings::URIs() {
    auto& current = Current();
    if (!current) {
        // A failed load is cached as well: the list stays empty until ReloadURIs or SetURIs.
        current = LoadMirrors();
    }
    // The reference points into the cache, so ReloadURIs ends its life and SetURIs changes what it
    // shows; copy what must outlast either.
    return *current;
}

void LumioConnectionSettings::ReloadURIs() {
    Current().reset();
}

void LumioConnectionSettings::SetURIs(Mirrors mirrors) {
    Current() = HttpsOnly(std::move(mirrors));
}

} // namespace Vorn::Networking
