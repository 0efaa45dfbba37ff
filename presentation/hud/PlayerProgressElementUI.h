#pragma once
// One row of the race's progress list, reserved for one team's racer: picture, name (shown as written),
// place and progress in percent; the row punches its scale when its racer moves up.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "presentation/ISpriteProvider.h"

#include <cstdint>
#include <limits>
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

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Hud {

class PlayerProgressElementUI : public Engine::Behaviour, public ISpriteListener {
    ENGINE_TYPE("Vorn.Gameplay.Hud.PlayerProgressElementUI")
public:
    static constexpr const char* LoadingSprite = "LOADING_MED";

    PlayerProgressElementUI() = default;
    /// A copy makes its own tween when it wakes.
    PlayerProgressElementUI& operator=(const PlayerProgressElementUI& other);

    Engine::Ref<Engine::UI::Image> playerImage;
    Engine::Ref<Vorn::UI::LocalizedText> playerNameText;
    Engine::Ref<Vorn::UI::LocalizedText> progressText;
    Engine::Ref<Vorn::UI::LocalizedText> positionText;
    std::uint8_t targetTeamId = 0;
    std::string progressTextFormat = "{0}%";
    float progressMultiplier = 100.0f;
    std::int32_t roundToDecimals = 0;
    Engine::Color playerColor = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    Engine::Color localPlayerColor = Engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f);

    PlayerData* TargetPlayer() const;
    /// The row's last race place, 0 for the leader.
    int ProgressIndex() const { return progressIndex_; }

    void Init(PlayerData& player);
    void SetProgress(float progress);
    void Refresh();
    void Clear();
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override;
    /// Whether the overtaking punch is running.
    bool IsPunching() const { return punch_.IsPlaying(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<PlayerData> targetPlayer_;
    int progressIndex_ = 0;
    float prevProgress = std::numeric_limits<float>::lowest();
    Engine::Tween punch_;
};

} // namespace Vorn::Gameplay::Hud
