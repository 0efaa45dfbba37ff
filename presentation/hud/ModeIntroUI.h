#pragma once
// The mode intro: the mode's name, tagline and picture for the mode's intro duration, then the next step.
// Starting it again stops the running intro, whose callback then never runs. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "match/MatchTypes.h"
#include "presentation/hud/UIModule.h"

#include <string>
#include <vector>

namespace Vorn::UI {
class LocalizedText;
class UIElementBase;
} // namespace Vorn::UI

namespace Vorn::Gameplay {
struct GameModeSettings;
}

namespace Vorn::Gameplay::Hud {

class GameUI;

class ModeIntroUI : public UIModule<GameUI> {
    ENGINE_TYPE("Vorn.Gameplay.Hud.ModeIntroUI")
public:
    /// Intros shorter than this are skipped.
    static constexpr float MinDuration = 0.01f;

    struct ModeElementPair {
        Engine::Ref<UI::UIElementBase> element;
        GameplayMode mode = GameplayMode::Brawl;
        static const Engine::FieldTable& DesignerFields();
    };

    Engine::Ref<UI::LocalizedText> titleText;
    Engine::Ref<UI::LocalizedText> tagline;
    Engine::Ref<UI::UIElementBase> uiElement;
    std::vector<ModeElementPair> modeElements;

    ModeIntroUI() = default;
    ModeIntroUI& operator=(const ModeIntroUI& other);

    /// The mode's intro for its modeIntroDuration; `onComplete` when it ends.
    void StartModeIntro(const GameModeSettings& settings, Engine::Action<> onComplete);
    /// The same intro with literal texts and no picture.
    void StartIntro(const std::string& titleTextValue, const std::string& taglineTextValue, float duration,
                    Engine::Action<> onComplete);

    UI::UIElementBase* Element() const { return uiElement.Get(); }

    static const Engine::FieldTable& DesignerFields();

private:
    void Stop();
    Engine::Routine IntroRoutine(float duration, Engine::Action<> onComplete);

    Engine::Coroutine routine_;
};

} // namespace Vorn::Gameplay::Hud
