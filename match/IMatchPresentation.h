#pragma once
// The match presentation as match objects see it: its sound manager, particle pools and the players'
// slow-motion effects, which lie above the match. The presentation installs itself at start-up on a
// machine that draws; until then, and always in batch mode (a headless server), NoMatchPresentation
// answers and nothing is shown. Main thread.

#include "engine/math/Vector3.h"
#include "match/SlowMotionSettings.h"

#include <string>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class IMatchPresentation {
public:
    virtual ~IMatchPresentation() = default;

    /// A random sound of the named set of the match sound manager (e.g. "punch"), played at a point.
    /// Every machine that draws, when an arena object reacts to a blow.
    virtual void PlaySound(const std::string& set, const Engine::Vector3& at) = 0;
    /// A random particle of the named pools of the match particles (e.g. "blueHit"), spawned and played.
    /// Every machine that draws, as PlaySound.
    virtual void PlayParticle(const std::string& pool, const Engine::Vector3& at) = 0;
    /// A slow-motion preset played on the hero's player's slow-motion effect. Every machine that draws,
    /// when a blow of the hero's lands hard enough.
    virtual void PlaySlowMotion(Character::Hero& hero, const SlowMotionSettings& preset) = 0;

    /// The installed presentation; NoMatchPresentation when none is, and in batch mode.
    static IMatchPresentation& Get();
    /// Not owned; null restores NoMatchPresentation.
    static void Install(IMatchPresentation* presentation) { installed_ = presentation; }
    static bool IsInstalled() { return installed_ != nullptr; }
    /// Back to NoMatchPresentation (tests).
    static void Reset() { installed_ = nullptr; }

private:
    static inline IMatchPresentation* installed_ = nullptr;
};

/// No presentation: a headless server, and the programs until the presentation draws.
class NoMatchPresentation : public IMatchPresentation {
public:
    void PlaySound(const std::string&, const Engine::Vector3&) override {}
    void PlayParticle(const std::string&, const Engine::Vector3&) override {}
    void PlaySlowMotion(Character::Hero&, const SlowMotionSettings&) override {}
};

} // namespace Vorn::Gameplay
