#pragma once
// The score widgets' base: every style's widgets stand in the HUD, and at the first status change of the
// match each one whose style differs from the running mode's removes itself; the others show exactly
// while the match is Active (keeping their visibility when it finishes). Practice is left alone.
// Initialised and disposed by the in-match HUD. Client only. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "hero/TeamGraphics.h"
#include "match/GameModeSettings.h"
#include "match/MatchTypes.h"

#include <cstdint>

namespace Vorn::Gameplay::Hud {

class ScoreVisualizerUIBase : public Engine::Behaviour {
public:
    HUDScoreStyle style = HUDScoreStyle::None;

    virtual void Initialize();
    /// Unbinds and drops the canvas's elements under this widget; safe to call more than once.
    virtual void Dispose();
    virtual void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);

    /// The team shown: `targetID` as a team id (Exact) or as seen from the local team (Localized).
    static std::uint8_t TeamOf(std::uint8_t targetID, Character::TeamGraphics::ReferenceType reference);

    static const Engine::FieldTable& DesignerFields();

protected:
    ScoreVisualizerUIBase() = default;
    ScoreVisualizerUIBase& operator=(const ScoreVisualizerUIBase& other);
    void OnDestroy() override;
    /// The base step of a status change: false when the widget removed itself.
    bool SelectStyle(MatchStatus status);
    static void DropCanvasElementsUnder(const Engine::GameObject& root);

    bool disposed_ = false;
};

} // namespace Vorn::Gameplay::Hud
