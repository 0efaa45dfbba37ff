#pragma once
// The hero of the present box scene: a showcase ragdoll that appears where the box burst as a glowing
// white silhouette, fades to black while the studio goes dark, and on a tap is lit in its colours while
// the camera moves in and the card names it; then the "Select" and "Ok" buttons show.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "menu/scenes/ShowcaseRagdollVisualizer.h"
#include "ui/localization/LocalizedKey.h"

#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Vorn::Game::Menu {

class PresentBoxScene;

class PresentBoxHero : public ShowcaseRagdollVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.PresentBoxHero")
public:
    static inline const UI::LocalizedKey unlockedKey{"Unlocked"};
    static inline const UI::LocalizedKey commonKey{"Common"};
    static inline const UI::LocalizedKey rareKey{"Rare"};
    static inline const UI::LocalizedKey epicKey{"Epic"};
    static inline const UI::LocalizedKey legendaryKey{"Legendary"};
    /// The body material's property the glow is set through.
    static constexpr const char* EMISSION = "_Emission";

    PresentBoxHero() = default;
    PresentBoxHero& operator=(const PresentBoxHero& other);

    /// Finds the scene among the parents.
    void Init();
    /// Builds the hero of that id, hidden until the reveal.
    void Prepeare(const std::string& id);
    /// Stops the running routine and starts `routine` (an empty routine only stops).
    void Begin(Engine::Routine routine);
    void Reveal() { Begin(RevealSequence()); }
    Engine::Routine RevealSequence();

    const std::string& PreparedHeroId() const { return heroId; }

    static const Engine::FieldTable& DesignerFields();

private:
    void SetUpCard();
    /// "Select": the hero becomes the selected one when the reward flow on screen ends; then the scene
    /// closes.
    void OnSelectClicked();

    Engine::Coroutine running;
    Engine::Ref<PresentBoxScene> scene;
    std::string heroId;
};

} // namespace Vorn::Game::Menu
