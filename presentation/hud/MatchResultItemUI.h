#pragma once
// One reward of the reward screen: the item's icon (its id is the sprite's id) and an amount that counts
// up from 0 over 1 s each time the item is shown or given a new amount while shown.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "presentation/ISpriteProvider.h"

#include <memory>
#include <string>

namespace Engine {
class FieldTable;
namespace UI {
class Image;
}
} // namespace Engine

namespace Vorn::UI {
class LocalizedText;
}

namespace Vorn::Gameplay::Hud {

class MatchResultItemUI : public Engine::Behaviour, public ISpriteListener {
    ENGINE_TYPE("Vorn.Gameplay.Hud.MatchResultItemUI")
public:
    static constexpr const char* LoadingSprite = "LOADING_MED";
    static constexpr float CountDuration = 1.0f;

    MatchResultItemUI() = default;
    /// A copy makes its own tween when it wakes.
    MatchResultItemUI& operator=(const MatchResultItemUI& other);

    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Vorn::UI::LocalizedText> text;
    bool usePlusSign = true;

    int Count() const { return count; }
    MatchResultItemUI& SetCount(int value);
    MatchResultItemUI& SetSpriteId(const std::string& spriteId);
    void PlayCountTween();
    /// "+N" above 0 with the plus sign, else the value rounded, halves to even.
    void SetCountTextValue(float value);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    int count = 0;
    Engine::Tween countTween_;
};

} // namespace Vorn::Gameplay::Hud
