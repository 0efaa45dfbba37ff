#pragma once
// The player's win streak: the count, and a flame whose look follows the streak band (it flips at every
// loop), or the broken-streak picture. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "models/UserDataModel.h"
#include "models/WinStreakSettings.h"
#include "ui/UISpriteAnimator.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <optional>
#include <vector>

namespace Vorn::Game::Menu {

class WinStreakVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.WinStreakVisualizer")
public:
    struct AnimationSettings {
        float speed = 1.0f;
        Engine::Color color{1, 1, 1, 1};
        std::shared_ptr<Engine::Material> material;
        Engine::Color hueShift{1, 1, 1, 1};

        void ApplyTo(UI::UISpriteAnimator& animator) const;
        static const Engine::FieldTable& DesignerFields();
    };
    static constexpr const char* HueShiftProperty = "_HueShift";

    Engine::Ref<UI::LocalizedText> countText;
    Engine::Ref<UI::UISpriteAnimator> uiSpriteAnimator;
    Engine::Ref<Engine::UI::Image> streakBroken;
    std::vector<AnimationSettings> animationSettings;
    int animationLoop = 0;

    WinStreakVisualizer() = default;
    WinStreakVisualizer& operator=(const WinStreakVisualizer& other);

    /// The setting for a streak over the title's bands: 0 without a band or for a band without rewards,
    /// else the band's place + 1, capped at the last setting.
    static int SettingIndex(std::int32_t count,
                            const std::vector<Lumio::Shared::Models::WinStreakSettings>& bands,
                            std::size_t settings);

    void OnUserDataUpdated(const Lumio::Shared::Models::UserDataModel* userData);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnData();
    bool listening_ = false;
};

} // namespace Vorn::Game::Menu
