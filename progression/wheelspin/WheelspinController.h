#pragma once
// The menu's wheel screen: eight fixed 45° slots showing the player's wheel from the user data. A spin is
// bought first (free, gems or rewarded adverts); the backend answers with the slot it wins, and the next
// flick or the spin button turns the wheel so that it comes to rest there; the prize then goes through the
// reward queue and its slot stays empty for the rest of the wheel. Main thread.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/core/SceneListeners.h"
#include "foundation/tools/RandomValue.h"
#include "lumio/schema/CurrencyMessages.h"
#include "menu/UIPurchaseButton.h"
#include "menu/collection/TimeVisualizer.h"
#include "models/MinMaxFloat.h"
#include "models/Token.h"
#include "models/WheelspinDrop.h"
#include "progression/store/ThumbnailVisualizer.h"
#include "progression/store/UIWatchAdButton.h"
#include "progression/wheelspin/WheelspinSlot.h"
#include "ui/UIButton.h"
#include "ui/UIElementBase.h"
#include "ui/localization/LocalizedTextMesh.h"
#include "ui/sound/SoundGroupReference.h"

#include <optional>
#include <vector>

namespace Vorn::Game::Menu {

class WheelspinController : public Engine::Behaviour,
                            public Components::ISceneStartListener,
                            public Components::ISceneDestroyListener,
                            public Engine::UI::IPointerDownHandler,
                            public Engine::UI::IDragHandler,
                            public Engine::UI::IPointerUpHandler {
    ENGINE_TYPE("Vorn.Game.Menu.WheelspinController")
public:
    static constexpr int SlotCount = 8;
    static constexpr float SectionWidth = 45.0f;
    static constexpr float SplitterHalfWidth = 4.0f;
    /// Rewarded adverts watched towards the next advert-paid spin (enciphered store).
    static constexpr const char* WatchedAdsKey = "spin_watched_ads";

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<Engine::Transform> innerWheel;
    Engine::Ref<Engine::Transform> pointerArrow;
    Engine::Ref<Engine::UI::Image> rotationBlurred;
    Engine::Ref<UI::UIButton> spinButton;
    Engine::Ref<UI::UIButton> freeSpinButton;
    Engine::Ref<UIPurchaseButton> gemsButton;
    Engine::Ref<UIWatchAdButton> adButton;
    Engine::Ref<UI::UIButton> closeButton;
    Engine::Ref<UI::LocalizedTextMesh> spinAdAmount;
    Engine::Ref<TimeVisualizer> timeLeft;
    Engine::Ref<Engine::ParticleSystem> spinParticles;
    Engine::Ref<Engine::AudioSource> spinSfx;
    std::vector<Engine::Ref<WheelspinSlot>> slots;
    std::vector<Engine::Ref<Engine::TweenAnimation>> wheelReadyTweens;
    Engine::Ref<ThumbnailVisualizer> wheelspinThumbnail;
    float touchDragDamping = 0.25f;
    float requiredVelocityForOneRotation = 3.0f;
    float velocitySlowDownPerSecond = 2.5f;
    float minAngularVelocityToSpin = 5.0f;
    float maxAngularVelocity = 30.0f;
    float blurredBgVelocity = 10.0f;
    SharedUtility::RandomValue defaultInitialVelocity{10.0f, 25.0f};
    /// Share of the turn covered over normalised time; the scene sets an ease-out from 0 to 1.
    Engine::AnimationCurve speedOverTime = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve spinSfxVolumeOverTime = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    UI::SoundIdentityReference clickSound;

    /// Raised when the slot under the pointer changes.
    Engine::Event<int> OnSlotChanged;
    std::vector<Lumio::Shared::Models::MinMaxFloat> SlotBounds;

    WheelspinController() = default;
    WheelspinController& operator=(const WheelspinController& other);

    void OnSceneStart() override;
    void OnSceneDestroy() override;
    void OnShow();
    void OnHide();
    void Refresh();
    void SetUp(const std::vector<Lumio::Shared::Models::TheoreticalItem>* items);
    /// The spin button: a speed drawn from `defaultInitialVelocity`.
    void Spin();
    void Spin(float velocity);
    void OnPurchaseWithGems();
    void OnAdWatched();
    void OnFreeSpinClicked();
    void PurchaseSpin(Lumio::Shared::Models::Token token);
    void OnPurchaseWheelspinResponse(Lumio::Shared::Models::Token token,
                                     const Lumio::Shared::Queries::PurchaseWheelspinResponse& response);
    void Reward(Lumio::Shared::Models::TheoreticalItem item);

    /// The wheel's touch area (this object or an image below it) reports its pointer here.
    void OnPointerDown(Engine::UI::PointerEventData& eventData) override {
        OnPointerDown(eventData.position);
    }
    void OnDrag(Engine::UI::PointerEventData& eventData) override { OnDrag(eventData.position); }
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override { OnPointerUp(eventData.position); }
    void OnPointerDown(Engine::Vector2 position);
    void OnDrag(Engine::Vector2 position);
    void OnPointerUp(Engine::Vector2 position);

    /// The wheel angle in 0..360.
    float Rotation() const;
    void SetRotation(float angle);
    float TargetRotation() const { return targetRotation; }
    int Slot() const { return slot; }
    void SetSlot(int value);
    int TargetSlot() const { return m_TargetSlot; }
    void SetTargetSlot(int value);
    bool IsSpinning() const { return spinning_; }
    /// The current drop, none without user data.
    static const Lumio::Shared::Models::WheelspinDrop* Drop();
    static std::int32_t WatchedAds();
    static void SetWatchedAds(std::int32_t value);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Update() override;

private:
    struct SpinPlan {
        float speed = 0.0f;
        float stop = 0.0f;
        float final = 0.0f;
    };

    void ApplyTargetSlot();
    void SetBuyButtonsShown(bool shown);
    std::optional<Lumio::Shared::Models::WheelspinResult> CurrentResult() const;
    Engine::Routine SpinRoutine(SpinPlan plan, Lumio::Shared::Models::TheoreticalItem win);
    Engine::Routine Rotate(float from, float to, float duration);
    void UpdatePointerArrow(float rotation);
    bool SlotHoldsItem(int index) const;

    int m_TargetSlot = -1;
    int slot = -1;
    Engine::Ref<ThumbnailVisualizer> thumbnail;
    Engine::Ref<Engine::Camera> camera_;
    Engine::Color blurColor0;
    Engine::Color blurColor1;
    Engine::Vector2 pointerPosition;
    Engine::Vector2 wheelScreenPosition;
    bool isPointedDown = false;
    float currentDragDamping = 0.0f;
    float dragStartRotation = 0.0f;
    float zRotationOffset = 0.0f;
    float zRotationDelta = 0.0f;
    float velocity01 = 0.0f;
    float prevRotation = 0.0f;
    float targetRotation = 0.0f;
    float splitterDirection = 1.0f;
    float splitterRotation01 = 0.0f;
    bool spinning_ = false;
    bool started_ = false;
};

} // namespace Vorn::Game::Menu
