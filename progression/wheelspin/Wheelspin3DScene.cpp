/*
 * Drives the one wheel scene from the player's drop in the user data: a change there runs Refresh,
 * which rebuilds the slots if their number changed and fills or empties them. The state that ties
 * it together is the target slot, where -1 means no spin is owed. A purchase answer or a stored
 * pending spin sets it, which arms the wheel and hides the buy and close buttons. When the wheel
 * stops, a delayed step hides the scene, clears the stored record, presents the prize and sets the
 * target back to -1.
 */
#include "progression/wheelspin/Wheelspin3DScene.h"

#include "engine/assets/Resources.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/MenuManager.h"
#include "online/LumioManager.h"
#include "online/RewardDescription.h"
#include "online/containers/Title.h"
#include "progression/wheelspin/PendingWheelspin.h"
#include "progression/wheelspin/PlayerWheelspinDrop.h"
#include "progression/wheelspin/ShowObject.h"
#include "progression/wheelspin/WheelspinPurchaseAnswer.h"

#include <string>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::TheoreticalItem;
using Lumio::Shared::Models::Token;
using Lumio::Shared::Models::WheelspinDrop;
using Lumio::Shared::Models::WheelspinResult;
using Networking::LumioManager;

namespace {

// A blank or unreadable colour text leaves the renderer as the designer set it.
void Colour(Engine::MeshRenderer* renderer, const std::string& text) {
    Engine::Color colour;
    if (renderer == nullptr || text.empty() || !Engine::UI::RichText::ParseColor(text, colour) ||
        renderer->sharedMaterial() == nullptr) {
        return;
    }
    renderer->material()->SetColor(colour);
}

// Walks up the parents from `t`. The root counts as below itself, and a null `t` gives false.
bool IsBelow(const Engine::Transform* t, const Engine::Transform* root) {
    for (; t != nullptr; t = t->parent()) {
        if (t == root) {
            return true;
        }
    }
    return false;
}

} // namespace

// Copies the designer's fields alone. The slots built at run time, the target slot, the cameras
// and the initialised flag stay those of the receiving object. A new designer field has to be
// added both here and in DesignerFields.
Wheelspin3DScene& Wheelspin3DScene::operator=(const Wheelspin3DScene& other) {
    MonoSingleton::operator=(other);
    gemsButton = other.gemsButton;
    adButton = other.adButton;
    closeButton = other.closeButton;
    timeLeft = other.timeLeft;
    wheel = other.wheel;
    studioBackgroundRenderer = other.studioBackgroundRenderer;
    pointerRenderer = other.pointerRenderer;
    wallsRenderer = other.wallsRenderer;
    slotTemplates = other.slotTemplates;
    return *this;
}

const Engine::FieldTable& Wheelspin3DScene::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("gemsButton", &Wheelspin3DScene::gemsButton)
            .Field("adButton", &Wheelspin3DScene::adButton)
            .Field("closeButton", &Wheelspin3DScene::closeButton)
            .Field("timeLeft", &Wheelspin3DScene::timeLeft)
            .Field("wheel", &Wheelspin3DScene::wheel)
            .Field("studioBackgroundRenderer", &Wheelspin3DScene::studioBackgroundRenderer)
            .Field("pointerRenderer", &Wheelspin3DScene::pointerRenderer)
            .Field("wallsRenderer", &Wheelspin3DScene::wallsRenderer)
            .Field("slotTemplates", &Wheelspin3DScene::slotTemplates);
    return table;
}

const WheelspinDrop* Wheelspin3DScene::Drop() {
    return PlayerWheelspinDrop();
}

// Refresh runs before the scene is shown, so the slots are filled and an owed spin is restored by
// the time SetVisibility looks at the target slot to start the wheel's blink.
void Wheelspin3DScene::Open() {
    Wheelspin3DScene* scene = Inst();
    if (scene == nullptr) {
        auto* prefab = Engine::Resources::Load<Engine::GameObject>(TemplatePath);
        if (prefab == nullptr) {
            Engine::Debug::LogError(std::string("No wheelspin scene template at ") + TemplatePath);
            return;
        }
        Engine::GameObject* copy = Engine::Instantiate(prefab);
        copy->SetName(prefab->name());
        copy->SetActive(true);
        scene = copy->GetComponent<Wheelspin3DScene>();
        // The copy must carry the component and must also have become the singleton instance,
        // since Close and IsOpen reach the scene through Inst.
        if (scene == nullptr || Inst() != scene) {
            Engine::Debug::LogError("The wheelspin scene template holds no scene");
            return;
        }
        scene->Initialise();
    }
    scene->Refresh();
    scene->SetVisibility(true);
}

void Wheelspin3DScene::Close() {
    if (HasInstance()) {
        Inst()->SetVisibility(false);
    }
}

bool Wheelspin3DScene::IsOpen() {
    return HasInstance() && Inst()->gameObject()->activeSelf();
}

// The flag makes a second call do nothing, so the button callbacks and the user data listener are
// not added twice.
void Wheelspin3DScene::Initialise() {
    if (initialised_) {
        return;
    }
    initialised_ = true;
    camera_ = gameObject()->GetComponentInChildren<Engine::Camera>(true);
    // Takes the first camera that is not part of this scene as the menu's camera; SetVisibility
    // switches it off while the wheel is shown.
    for (Engine::Camera* candidate : Engine::FindObjectsOfType<Engine::Camera>(true)) {
        if (!IsBelow(candidate->transform(), transform())) {
            menuCamera = candidate;
            break;
        }
    }
    if (MenuManager* menu = MenuManager::Inst()) {
        menuCanvas = menu->GetComponent<Engine::UI::Canvas>();
    }
    if (Wheelspin3DWheel* module = wheel.Get()) {
        module->SetUp(this);
    }
    if (UIPurchaseButton* button = gemsButton.Get()) {
        button->SetCurrency(Lumio::Shared::Models::StoreCurrency::GE);
        button->SetCallback(Engine::Action<>([this] { PurchaseSpin(Token::GE); }));
    }
    if (UIWatchAdButton* button = adButton.Get()) {
        button->SetCallback(Engine::Action<>([this] { PurchaseSpin(Token::AD); }));
    }
    if (UI::UIButton* button = closeButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>([] { Close(); }));
    }
    // Open calls Refresh itself right after this, so the listener is added without being raised.
    if (LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.AddListener(Engine::Action<>::Bind<&Wheelspin3DScene::Refresh>(this),
                                                    Networking::ShouldRaise::False);
    }
}

void Wheelspin3DScene::OnDestroy() {
    // The countdown's repeating task does not end with its text.
    if (TimeVisualizer* timer = timeLeft.Get()) {
        timer->StopTask();
    }
    // The listener exists only after Initialise. The binding built here has to name the same
    // method and object as the one added there, or it would not be found.
    if (initialised_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.Data.RemoveListener(
            Engine::Action<>::Bind<&Wheelspin3DScene::Refresh>(this));
    }
    MonoSingleton::OnDestroy();
}

// An unchanged value returns early, so the wheel is told about changes only. That is why
// SetVisibility calls SetReadyToSpin itself when a spin is still pending. Slot 0 is a real slot
// and arms the wheel; any negative value disarms it.
void Wheelspin3DScene::SetTargetSlot(int value) {
    if (value == m_TargetSlot) {
        return;
    }
    m_TargetSlot = value;
    if (Wheelspin3DWheel* module = wheel.Get()) {
        module->SetReadyToSpin(m_TargetSlot >= 0);
    }
}

void Wheelspin3DScene::SetBuyButtonsShown(bool shown) {
    SetShown(gemsButton.Get(), shown);
    SetShown(adButton.Get(), shown);
}

// Swaps the view between menu and wheel: the menu's camera and canvas are enabled exactly when the
// scene's own camera is not.
void Wheelspin3DScene::SetVisibility(bool visible) {
    gameObject()->SetActive(visible);
    if (Engine::Camera* menu = menuCamera.Get()) {
        menu->SetEnabled(!visible);
    }
    if (Engine::UI::Canvas* canvas = menuCanvas.Get()) {
        canvas->SetEnabled(!visible);
    }
    if (Engine::Camera* own = camera_.Get()) {
        own->SetEnabled(visible);
    }
    if (visible) {
        // Hiding ended the wheel's blink; a spin still pending blinks again.
        if (Wheelspin3DWheel* module = wheel.Get(); module != nullptr && m_TargetSlot >= 0) {
            module->SetReadyToSpin(true);
        }
        if (TimeVisualizer* timer = timeLeft.Get()) {
            timer->StartTask();
        }
        // A drop is non-null only when the manager exists, so the manager can be used below
        // without another check. The buy buttons stay hidden until the fetched user data triggers
        // Refresh, which decides on them anew.
        const WheelspinDrop* drop = Drop();
        if (drop != nullptr && drop->utcValidUntil < Engine::Time::UtcNowMilliseconds()) {
            SetBuyButtonsShown(false);
            Engine::Debug::Log("Fetch player info as the wheelspin time expired");
            Lumio::Shared::Queries::CombinedDataParams params;
            params.userData = true;
            LumioManager::Inst()->User.FetchCombinedData(params, {});
        }
    } else if (TimeVisualizer* timer = timeLeft.Get()) {
        timer->StopTask();
    }
    // Raised last, so listeners find the cameras, the canvas and the countdown already switched.
    SharedUtility::Tools::SafeInvoke(OnVisibilityChange, visible);
}

// Brings the whole scene in line with the current drop. It runs on opening, on user data changes
// and after a prize was presented, so it has to give the same picture when repeated with the same
// data.
void Wheelspin3DScene::Refresh() {
    const WheelspinDrop* drop = Drop();
    if (drop == nullptr) {
        SetBuyButtonsShown(false);
        return;
    }
    if (TimeVisualizer* timer = timeLeft.Get()) {
        timer->SetTimerUtc(static_cast<double>(drop->utcValidUntil));
    }
    if (drop->slots.empty()) {
        SetBuyButtonsShown(false);
        return;
    }
    // Has to come before the check for an owed spin, which compares the stored slot with the
    // number of slots built.
    SetUp(&drop->slots);
    // A spin bought before the menu was last reloaded is still owed.
    if (m_TargetSlot < 0 && !(wheel && wheel->IsSpinning())) {
        if (const auto owed = PendingWheelspin::SlotFor(*drop);
            owed && *owed < static_cast<int>(Slots.size())) {
            SetTargetSlot(*owed);
        }
    }
    // The result at `resultIndex` is the next one for sale. Without a spin left this stays empty,
    // which hides both buy buttons further down.
    std::optional<WheelspinResult> next;
    if (drop->HasSpinLeft()) {
        next = drop->results[static_cast<std::size_t>(drop->resultIndex)];
        if (UIPurchaseButton* button = gemsButton.Get()) {
            button->SetPrice(static_cast<float>(next->gems));
        }
        if (UIWatchAdButton* button = adButton.Get(); button != nullptr && next->ads >= 0) {
            button->SetCount(next->ads).SetPlacementKey(AdPlacement);
        }
    }
    // A slot keeps its prize until the result naming it has been bought. With `resultIndex` 2 and
    // results naming slots 5, 0 and 3, slots 5 and 0 are emptied and slot 3 stays filled. If slot
    // 0 is the target, it stays filled too, because its prize has been bought but not yet
    // presented. A slot that no result names is empty unless it is the target.
    for (std::size_t i = 0; i < Slots.size(); ++i) {
        Wheelspin3DSlot* view = Slots[i].Get();
        if (view == nullptr) {
            continue;
        }
        const int slotNumber = static_cast<int>(i);
        bool shown = slotNumber == m_TargetSlot;
        for (std::size_t r = 0; r < drop->results.size(); ++r) {
            if (drop->results[r].slot == slotNumber) {
                shown = shown || static_cast<std::int32_t>(r) >= drop->resultIndex;
                break;
            }
        }
        view->SetTarget(shown && i < drop->slots.size() ? std::optional<TheoreticalItem>(drop->slots[i])
                                                        : std::nullopt);
    }
    // While a spin is owed the player can neither close the wheel nor buy another. A negative
    // price or advert count means the spin is not offered that way, while 0 still shows the
    // button.
    SetShown(closeButton.Get(), m_TargetSlot < 0);
    SetShown(gemsButton.Get(), next && m_TargetSlot < 0 && next->gems >= 0);
    SetShown(adButton.Get(), next && m_TargetSlot < 0 && next->ads >= 0);
    const auto& settings = Networking::Title::Settings::Wheelspin();
    if (settings.HasNonDefaultValue()) {
        Colour(studioBackgroundRenderer.Get(), settings.Value.studioBackgroundColor);
        Colour(pointerRenderer.Get(), settings.Value.pointerColor);
        Colour(wallsRenderer.Get(), settings.Value.wallsColor);
    }
}

// Builds one view per item. If the number is unchanged the existing views are kept, and Refresh
// merely gives them new contents.
void Wheelspin3DScene::SetUp(const std::vector<TheoreticalItem>* items) {
    if (items == nullptr) {
        Engine::Debug::LogError("Invalid items array");
        return;
    }
    if (Slots.size() == items->size()) {
        return;
    }
    for (const auto& ref : Slots) {
        if (Wheelspin3DSlot* s = ref.Get()) {
            Engine::Object::Destroy(s->gameObject());
        }
    }
    Slots.clear();
    Wheelspin3DSlot* source = nullptr;
    // Templates are made for a fixed wheel size: eight items need a template whose `wheelspinSize`
    // is 8. Without a match the wheel is left with no slots, as the old ones are already gone.
    for (const auto& ref : slotTemplates) {
        if (ref && ref->wheelspinSize == static_cast<std::int32_t>(items->size())) {
            source = ref.Get();
            break;
        }
    }
    if (source == nullptr) {
        Engine::Debug::LogError("Error, unable to find prefab that matches slot counbt " +
                                std::to_string(items->size()));
        return;
    }
    Engine::Transform* parent = wheel ? wheel->transform() : transform();
    for (std::size_t i = 0; i < items->size(); ++i) {
        Wheelspin3DSlot* copy = Engine::Instantiate(source, parent);
        copy->gameObject()->SetActive(true);
        Slots.emplace_back(copy);
    }
    // A separate loop, because Init works out a slot's width from the total number of slots.
    // Called inside the loop above, the first of eight slots would see a count of 1 and take the
    // full 360 degrees instead of 45.
    for (const auto& ref : Slots) {
        ref->Init(this);
    }
}

// The buttons are hidden before the request goes out, so a second tap cannot buy another spin
// while the answer is pending.
void Wheelspin3DScene::PurchaseSpin(Token token) {
    SetBuyButtonsShown(false);
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    Lumio::Shared::Queries::PurchaseWheelspinRequest request;
    request.token = token;
    // The scene may be destroyed before the answer arrives; the callback then finds the reference
    // empty and does nothing.
    Engine::Ref<Wheelspin3DScene> self = this;
    LumioManager::Inst()->Client.Inventory.PurchaseWheelspin.Execute(
        std::move(request), [self, token](const Lumio::Shared::Queries::PurchaseWheelspinResponse& response) {
            if (Wheelspin3DScene* scene = self.Get()) {
                scene->OnPurchaseWheelspinResponse(token, response);
            }
        });
}

void Wheelspin3DScene::OnPurchaseWheelspinResponse(
    Token token, const Lumio::Shared::Queries::PurchaseWheelspinResponse& response) {
    const auto answer =
        WheelspinPurchaseAnswer::Read(response, static_cast<std::int32_t>(Slots.size()), Drop());
    // Set before the answer is applied, so that a Refresh running from here on already keeps the
    // won slot filled and the buttons hidden.
    SetTargetSlot(answer.won);
    answer.Apply(token, response);
}

// The close button is locked while the wheel turns and released in OnWheelspinStop.
void Wheelspin3DScene::OnWheelspinStart() {
    if (UI::UIButton* button = closeButton.Get()) {
        button->SetInteractable(false);
    }
}

void Wheelspin3DScene::OnWheelspinStop() {
    if (UI::UIButton* button = closeButton.Get()) {
        button->SetInteractable(true);
    }
    const WheelspinDrop* drop = Drop();
    if (drop == nullptr || m_TargetSlot < 0 || static_cast<std::size_t>(m_TargetSlot) >= drop->slots.size()) {
        return;
    }
    // Copied by value, because the drop belongs to the user data, which can be replaced before the
    // delayed step runs.
    const TheoreticalItem prize = drop->slots[static_cast<std::size_t>(m_TargetSlot)];
    Engine::Ref<Wheelspin3DScene> self = this;
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self, prize] {
                                              Wheelspin3DScene* scene = self.Get();
                                              if (scene == nullptr) {
                                                  return;
                                              }
                                              Close();
                                              // Has to happen before the Refresh at the end of
                                              // this step. With the record still stored and the
                                              // target back at -1, Refresh would take the spin as
                                              // owed and arm the same slot again.
                                              PendingWheelspin::Clear();
                                              // The wheel is hidden while the reward is presented,
                                              // and the callback opens it again afterwards.
                                              RewardDescription::Create({prize})
                                                  .SetSkipSummary(true)
                                                  .SetCallback(Engine::Action<>([] { Open(); }))
                                                  .Reward();
                                              // The won slot is emptied while its number is still
                                              // known. The target is then reset, and the final
                                              // Refresh can offer the next spin and the close
                                              // button again.
                                              const int won = scene->m_TargetSlot;
                                              if (won >= 0 && won < static_cast<int>(scene->Slots.size()) &&
                                                  scene->Slots[static_cast<std::size_t>(won)]) {
                                                  scene->Slots[static_cast<std::size_t>(won)]->SetTarget(
                                                      std::nullopt);
                                              }
                                              scene->SetTargetSlot(-1);
                                              scene->Refresh();
                                          }),
                                          0.3f);
}

} // namespace Vorn::Game::Menu
