#pragma once
// The menu's sprite provider as the match presentation uses it: sprites by id (emotes, portraits, icons),
// a placeholder while a downloadable one loads. The menu installs the real provider; until then, and in
// tests, HeadlessSpriteProvider answers from the sprites it was given. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Gameplay {

/// Takes the sprite a provider delivers; null when the provider has none for the id.
class ISpriteListener {
public:
    virtual ~ISpriteListener() = default;
    virtual void SetSprite(std::shared_ptr<Engine::Sprite> sprite) = 0;
};

class ISpriteProvider {
public:
    using Callback = std::function<void(std::shared_ptr<Engine::Sprite>)>;
    virtual ~ISpriteProvider() = default;

    /// An empty id gives nothing; a held sprite is given at once; a downloadable one not yet loaded gives
    /// the loading sprite first (when held) and the real one when it has loaded, while the listener (a
    /// component that is an ISpriteListener) lives; an unknown id gives null.
    virtual void SetSprite(Engine::Component& listener, const std::string& spriteId,
                           const std::string& loadingSpriteId) = 0;
    /// Calls back with the held sprite at once, or with the downloadable one when it has loaded (true);
    /// otherwise calls back with null and returns false.
    virtual bool TryLoad(const std::string& id, Callback callback) = 0;
    /// The sprite held under the id, or null.
    virtual std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id) = 0;

    /// The installed provider; the headless one when none is.
    static ISpriteProvider& Get();
    /// Not owned; null restores the headless one.
    static void Install(ISpriteProvider* provider) { installed_ = provider; }
    static void Reset();

private:
    static inline ISpriteProvider* installed_ = nullptr;
};

/// Sprites held at once, and downloadable ones that arrive when FinishLoads is called (by the provider
/// itself a frame after the request, when it loads on its own).
class HeadlessSpriteProvider : public ISpriteProvider {
public:
    /// The match HUD's icons and the loading placeholder, which the installed-less provider holds.
    static const std::vector<std::string>& MatchIconIds();
    /// A provider holding a named, texture-less sprite for each of MatchIconIds.
    static HeadlessSpriteProvider WithMatchIcons();
    /// The installed-less provider: the match icons, and named sprites for the ids of the resources'
    /// HeadlessSpriteList (held ones at once, downloadable ones a frame after the placeholder).
    static HeadlessSpriteProvider ForMatch();

    void Hold(const std::string& id, std::shared_ptr<Engine::Sprite> sprite) {
        held_[id] = std::move(sprite);
    }
    void Downloadable(const std::string& id, std::shared_ptr<Engine::Sprite> sprite) {
        downloadable_[id] = std::move(sprite);
    }
    /// Every pending load arrives: the sprite becomes held and its waiters are given it.
    void FinishLoads();
    /// Calls FinishLoads itself in the frame after a load was asked for.
    void LoadOnNextFrame(bool onItsOwn) { loadsOnItsOwn_ = onItsOwn; }

    void SetSprite(Engine::Component& listener, const std::string& spriteId,
                   const std::string& loadingSpriteId) override;
    bool TryLoad(const std::string& id, Callback callback) override;
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& id) override;

private:
    std::map<std::string, std::shared_ptr<Engine::Sprite>> held_;
    std::map<std::string, std::shared_ptr<Engine::Sprite>> downloadable_;
    void Wait(const std::string& id, Callback callback);

    std::vector<std::pair<std::string, Callback>> waiting_;
    bool loadsOnItsOwn_ = false;
    bool loadScheduled_ = false;
    // A scheduled load runs only while the provider that scheduled it lives and was not assigned over: a
    // copy or an assignment takes a token of its own.
    struct Life {
        std::shared_ptr<int> token = std::make_shared<int>();
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) {
            token = std::make_shared<int>();
            return *this;
        }
    };
    Life life_;
};

} // namespace Vorn::Gameplay
