#pragma once
// The 3D prize wheel opened over the main menu: created from its template on first use and kept hidden
// between uses. It shows the player's wheel from the user data, buys the next spin with gems or adverts,
// arms the wheel with the slot the backend's answer names, and once the wheel has stopped presents the
// prize and empties its slot. Showing it switches the menu's camera and canvas off. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/MonoSingleton.h"
#include "lumio/schema/CurrencyMessages.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/TimeVisualizer.h"
#include "models/Token.h"
#include "models/WheelspinDrop.h"
#include "progression/store/UIWatchAdButton.h"
#include "progression/wheelspin/Wheelspin3DSlot.h"
#include "progression/wheelspin/Wheelspin3DWheel.h"
#include "ui/UIButton.h"

#include <vector>

namespace Vorn::Game::Menu {

class Wheelspin3DScene : public SharedUtility::MonoSingleton<Wheelspin3DScene> {
    ENGINE_TYPE("Vorn.Game.Menu.Wheelspin3DScene")
public:
    static constexpr const char* TemplatePath = "Prefabs/MenuScenes/WheelspinScene";
    /// The advert button's placement: its watched count is kept under "pl_" + this.
    static constexpr const char* AdPlacement = "wheelspin";

    Engine::Ref<UIPurchaseButton> gemsButton;
    Engine::Ref<UIWatchAdButton> adButton;
    Engine::Ref<UI::UIButton> closeButton;
    Engine::Ref<TimeVisualizer> timeLeft;
    Engine::Ref<Wheelspin3DWheel> wheel;
    Engine::Ref<Engine::MeshRenderer> studioBackgroundRenderer;
    Engine::Ref<Engine::MeshRenderer> pointerRenderer;
    Engine::Ref<Engine::MeshRenderer> wallsRenderer;
    std::vector<Engine::Ref<Wheelspin3DSlot>> slotTemplates;

    Engine::Ref<Engine::Camera> menuCamera;
    Engine::Ref<Engine::UI::Canvas> menuCanvas;
    /// The slots on the wheel, index = slot number.
    std::vector<Engine::Ref<Wheelspin3DSlot>> Slots;

    /// Raised after every show or hide with the new visibility.
    static inline Engine::ClassEvent<bool> OnVisibilityChange;

    Wheelspin3DScene() = default;
    Wheelspin3DScene& operator=(const Wheelspin3DScene& other);

    /// Creates the scene on first use, refreshes it and shows it.
    static void Open();
    /// Hides the scene when it exists.
    static void Close();
    static bool IsOpen();

    /// The drop of the current user data; none without user data.
    static const Lumio::Shared::Models::WheelspinDrop* Drop();
    int TargetSlot() const { return m_TargetSlot; }
    void SetTargetSlot(int value);
    Engine::Camera* Camera() const { return camera_.Get(); }

    void OnWheelspinStart();
    void OnWheelspinStop();
    void Refresh();
    void SetVisibility(bool visible);
    void SetUp(const std::vector<Lumio::Shared::Models::TheoreticalItem>* items);
    void PurchaseSpin(Lumio::Shared::Models::Token token);
    void OnPurchaseWheelspinResponse(Lumio::Shared::Models::Token token,
                                     const Lumio::Shared::Queries::PurchaseWheelspinResponse& response);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;

private:
    void Initialise();
    void SetBuyButtonsShown(bool shown);

    Engine::Ref<Engine::Camera> camera_;
    int m_TargetSlot = -1;
    bool initialised_ = false;
};

} // namespace Vorn::Game::Menu
