#pragma once
// The guide's speech bubbles of the in-match tutorial, as the first-time-user steps use them in the menu.
// The tutorial's own folder implements it and installs it while its monolog manager lives; with none
// installed the steps go on without bubbles. Main thread.

#include "engine/core/Delegate.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace Vorn::Gameplay::FTUE {

class ITutorialMonologBubble {
public:
    virtual ~ITutorialMonologBubble() = default;
    virtual void Stop() = 0;
    virtual void Clear() = 0;
    virtual void SetAvatar(const std::shared_ptr<Engine::Sprite>& avatar) = 0;
    virtual void UseNextButton(bool use) = 0;
    /// An already translated text.
    virtual void QueueText(const std::string& text) = 0;
    /// Run in the order added once the bubble has shown every queued text.
    virtual void AddCallback(Engine::Action<> callback) = 0;
    virtual void Play() = 0;
};

class ITutorialMonologs {
public:
    virtual ~ITutorialMonologs() = default;
    /// The bubble at an anchor ("bottom", "top_right_corner"...), or null when the scene has none there.
    virtual ITutorialMonologBubble* Get(const std::string& anchor) = 0;
    virtual void Despawn() = 0;

    /// Null when no monolog manager exists.
    static ITutorialMonologs* Installed() { return installed_; }
    static void Install(ITutorialMonologs* monologs) { installed_ = monologs; }

private:
    static inline ITutorialMonologs* installed_ = nullptr;
};

} // namespace Vorn::Gameplay::FTUE
