#pragma once
// Hides menu elements while the first-time-user steps run and puts a placeholder button in each one's
// place whose tap explains the lock. Elements listed in skipButtonCreation simply vanish. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButton.h"

#include <utility>
#include <vector>

namespace Vorn::Gameplay::FTUE {

class FTUEDisableElements : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEDisableElements")
public:
    /// The notice a placeholder's tap opens.
    static constexpr const char* PlayPracticeMatchToUnlock = "#play_practice_to_unlock";

    /// The look of a locked element; designer-set.
    Engine::Ref<UI::UIButton> disabledElementTemplate;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> skipButtonCreation;

    FTUEDisableElements() = default;
    FTUEDisableElements& operator=(const FTUEDisableElements& other);

    /// Shows or hides the element; a hidden one gets its placeholder (made the first time), a shown one
    /// loses it.
    void SetActivity(Engine::UI::RectTransform* element, bool active);
    /// The element's placeholder, or null.
    UI::UIButton* PlaceholderOf(const Engine::UI::RectTransform* element) const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;

private:
    bool Skips(const Engine::UI::RectTransform* element) const;
    UI::UIButton* MakePlaceholder(Engine::UI::RectTransform* element);
    static void OnPlaceholderClicked();

    std::vector<std::pair<Engine::Ref<Engine::UI::RectTransform>, Engine::Ref<UI::UIButton>>> elements_;
};

} // namespace Vorn::Gameplay::FTUE
