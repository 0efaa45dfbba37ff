#pragma once
// A compact bar, on the battle-pass screen or anywhere in the menu, with the keys gathered towards the next
// reward to claim on either track; its decorations light up once the bar is full. It follows the screen's
// module from its start until it is destroyed. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "models/BattlePass.h"
#include "models/BattlePassPlayerProgress.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <vector>

namespace Vorn::Game::Menu {

class BattlePassManager;

class BattlePassNextItemSlider : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.BattlePassNextItemSlider")
public:
    Engine::Ref<Engine::UI::Image> fillImage;
    Engine::Ref<UI::LocalizedText> displayValue;
    Engine::Ref<UI::LocalizedText> currentIndexText;
    Engine::Ref<UI::LocalizedText> nextIndexText;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnReadyToClaim;
    bool prependKeyIcon = false;
    /// The screen's module, taken at the first Init.
    Engine::Ref<BattlePassManager> manager;
    bool inited = false;

    BattlePassNextItemSlider() = default;
    BattlePassNextItemSlider& operator=(const BattlePassNextItemSlider& other);

    /// Once: takes the module, follows its updates, and makes a button on this object open the screen.
    void Init();
    /// With the player's key balance.
    void Refresh();
    /// With a given key count (the key flow passes the balance minus the keys still flying).
    void Refresh(std::int32_t playerKeys);

    const Lumio::Shared::Models::BattlePass* Current() const;
    const Lumio::Shared::Models::BattlePassPlayerProgress* Progress() const;
    float FillAmount() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

private:
    void OnModuleUpdated() { Refresh(); }
    void OnClicked();
    BattlePassManager* Module() const;
};

} // namespace Vorn::Game::Menu
