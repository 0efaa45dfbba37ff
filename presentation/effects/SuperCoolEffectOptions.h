#pragma once
// Beside the highlight: hides the heroes' status canvases (and any designer-listed canvas) while it plays.
// Each hero's status canvas joins the list as the hero spawns and leaves it as the hero goes. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Other {

class SuperCoolEffectOptions : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Other.SuperCoolEffectOptions")
public:
    std::vector<Engine::Ref<Engine::UI::Canvas>> heroCanvases;

    SuperCoolEffectOptions() = default;
    SuperCoolEffectOptions& operator=(const SuperCoolEffectOptions& other);

    /// The canvas under the hero's status panel, or null.
    static Engine::UI::Canvas* StatusCanvasOf(const Character::Hero& hero);

    void OnHeroSpawned(Character::Hero* hero);
    void OnHeroDestroyed(Character::Hero* hero);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnPlay() { Show(false); }
    void OnStop() { Show(true); }
    void Show(bool shown);

    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Other
