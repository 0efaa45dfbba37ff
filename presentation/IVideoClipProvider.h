#pragma once
// The menu's video clip provider as the match presentation uses it: the content reference and the
// playback properties of the emote clip registered under an id. The menu installs the real provider;
// until then, and in tests, HeadlessVideoClipProvider answers from what it was given. Main thread.

#include "foundation/assets/AddressableReferences.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace Vorn::Gameplay {

class IVideoClipProvider {
public:
    virtual ~IVideoClipProvider() = default;

    /// The clip's reference, or none for an id without a clip.
    virtual std::optional<SharedUtility::AssetReferenceVideoClip> TryGetReference(const std::string& id) = 0;
    /// The clip's playback properties, or none for an id without a clip.
    virtual std::optional<SharedUtility::VideoClipProperties> TryGetProperties(const std::string& id) = 0;

    /// The installed provider; the headless one when none is.
    static IVideoClipProvider& Get();
    /// Not owned; null restores the headless one.
    static void Install(IVideoClipProvider* provider) { installed_ = provider; }
    static void Reset();

private:
    static inline IVideoClipProvider* installed_ = nullptr;
};

class HeadlessVideoClipProvider : public IVideoClipProvider {
public:
    void Register(const std::string& id, SharedUtility::AssetReferenceVideoClip reference,
                  SharedUtility::VideoClipProperties properties) {
        clips_[id] = {std::move(reference), properties};
    }

    std::optional<SharedUtility::AssetReferenceVideoClip> TryGetReference(const std::string& id) override {
        const auto found = clips_.find(id);
        return found != clips_.end() ? std::optional(found->second.first) : std::nullopt;
    }
    std::optional<SharedUtility::VideoClipProperties> TryGetProperties(const std::string& id) override {
        const auto found = clips_.find(id);
        return found != clips_.end() ? std::optional(found->second.second) : std::nullopt;
    }

private:
    std::map<std::string,
             std::pair<SharedUtility::AssetReferenceVideoClip, SharedUtility::VideoClipProperties>>
        clips_;
};

} // namespace Vorn::Gameplay
