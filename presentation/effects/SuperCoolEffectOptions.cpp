/*
 * Keeps a list of canvases that is switched off as a whole when the highlight starts and on again
 * when it stops. Hero spawn and destroy events add and drop entries between plays. Start
 * subscribes to all four events and OnDestroy unsubscribes, both guarded by one flag. Entries can
 * go null, so the code that walks the list also prunes it.
 */
#include "presentation/effects/SuperCoolEffectOptions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "presentation/effects/SuperCoolEffect.h"

#include <algorithm>

namespace Vorn::Gameplay::Other {
namespace {

using HeroHandler = Engine::Action<Character::Hero*>;
using Handler = Engine::Action<>;

} // namespace

// The subscription flag is not copied: handlers are bound to one object, and a copy taking over a
// true flag would skip subscribing in Start.
SuperCoolEffectOptions& SuperCoolEffectOptions::operator=(const SuperCoolEffectOptions& other) {
    Behaviour::operator=(other);
    heroCanvases = other.heroCanvases;
    return *this;
}

const Engine::FieldTable& SuperCoolEffectOptions::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("heroCanvases", &SuperCoolEffectOptions::heroCanvases);
    return table;
}

Engine::UI::Canvas* SuperCoolEffectOptions::StatusCanvasOf(const Character::Hero& hero) {
    const auto* status = hero.GetComponentInChildren<Character::PlayerStatusUI>(true);
    return status != nullptr ? status->GetComponentInChildren<Engine::UI::Canvas>(true) : nullptr;
}

void SuperCoolEffectOptions::Start() {
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    SuperCoolEffect::OnPlay.Add(Handler::Bind<&SuperCoolEffectOptions::OnPlay>(this));
    Character::SuperCoolEffect::OnStop.Add(Handler::Bind<&SuperCoolEffectOptions::OnStop>(this));
    Character::Hero::OnSpawned.Add(HeroHandler::Bind<&SuperCoolEffectOptions::OnHeroSpawned>(this));
    Character::Hero::OnDestroyed.Add(HeroHandler::Bind<&SuperCoolEffectOptions::OnHeroDestroyed>(this));
}

void SuperCoolEffectOptions::OnDestroy() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    // Each removal must name the same method and object as its Add in Start, or the event keeps a
    // handler to a destroyed object.
    SuperCoolEffect::OnPlay.Remove(Handler::Bind<&SuperCoolEffectOptions::OnPlay>(this));
    Character::SuperCoolEffect::OnStop.Remove(Handler::Bind<&SuperCoolEffectOptions::OnStop>(this));
    Character::Hero::OnSpawned.Remove(HeroHandler::Bind<&SuperCoolEffectOptions::OnHeroSpawned>(this));
    Character::Hero::OnDestroyed.Remove(HeroHandler::Bind<&SuperCoolEffectOptions::OnHeroDestroyed>(this));
}

void SuperCoolEffectOptions::OnHeroSpawned(Character::Hero* hero) {
    Engine::UI::Canvas* canvas = hero != nullptr ? StatusCanvasOf(*hero) : nullptr;
    if (canvas == nullptr) {
        return;
    }
    // One entry per canvas; a designer may have listed this one already.
    if (std::any_of(heroCanvases.begin(), heroCanvases.end(),
                    [&](const auto& entry) { return entry.Get() == canvas; })) {
        Engine::Debug::LogWarning("heroCanvases already contains the canvas");
        return;
    }
    heroCanvases.emplace_back(canvas);
}

void SuperCoolEffectOptions::OnHeroDestroyed(Character::Hero* hero) {
    const Engine::UI::Canvas* canvas = hero != nullptr ? StatusCanvasOf(*hero) : nullptr;
    // Without a hero or status canvas, `canvas` is null and only dead entries go.
    std::erase_if(heroCanvases, [&](const auto& entry) { return !entry || entry.Get() == canvas; });
}

void SuperCoolEffectOptions::Show(bool shown) {
    // Runs from the back so that an erase shifts only entries already handled: of three with the
    // middle one dead, 2 is switched, 1 erased, 0 switched.
    for (std::size_t i = heroCanvases.size(); i-- > 0;) {
        if (Engine::UI::Canvas* canvas = heroCanvases[i].Get()) {
            canvas->SetEnabled(shown);
        } else {
            heroCanvases.erase(heroCanvases.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

} // namespace Vorn::Gameplay::Other
