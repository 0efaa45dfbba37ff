/*
 * Drives the next-reward bars while collected keys fly across the menu. Start gathers the bars and
 * the point the keys fly to, and the particle callbacks then refresh the bars from the inventory
 * balance less the keys still in the air. OnFinished and Stop both end with a refresh at the full
 * balance, so an interrupted flow does not leave the bars held back.
 */
#include "progression/battlepass/BattlePassKeyParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "menu/MenuNavigation.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Menu {

namespace {
// Slightly below 1, so a fill that float rounding leaves just short of full still counts.
constexpr float FullBar = 0.99f;
}

BattlePassKeyParticles& BattlePassKeyParticles::operator=(const BattlePassKeyParticles& other) {
    UICollectItemsParticleFX::operator=(other);
    readyToClaimSfx = other.readyToClaimSfx;
    return *this;
}

const Engine::FieldTable& BattlePassKeyParticles::DesignerFields() {
    static const auto table = Engine::FieldTable(&UICollectItemsParticleFX::DesignerFields())
                                  .Field("readyToClaimSfx", &BattlePassKeyParticles::readyToClaimSfx);
    return table;
}

void BattlePassKeyParticles::Start() {
    UICollectItemsParticleFX::Start();
    sliders.clear();
    // The search starts at the root of the hierarchy and includes inactive objects, so bars on
    // hidden screens are kept up to date too.
    for (auto* slider :
         transform()->root()->gameObject()->GetComponentsInChildren<BattlePassNextItemSlider>(true)) {
        sliders.emplace_back(slider);
    }
    BattlePassNextItemSlider* end = nullptr;
    if (MenuNavigation::HasInstanceCheck()) {
        if (UI::UIElement* arena = MenuNavigation::Inst()->arenaUI.Get()) {
            end = arena->gameObject()->GetComponentInChildren<BattlePassNextItemSlider>(true);
        }
    }
    if (end == nullptr || !end->displayValue) {
        Engine::Debug::LogError("BattlePassNextItemSlider is not found");
        // With no end position, TryGetOverrideEndPosition falls back to the base class.
        keysFlowEndPosition = nullptr;
        return;
    }
    keysFlowEndPosition = end->displayValue->GetComponent<Engine::UI::RectTransform>();
}

bool BattlePassKeyParticles::FirstBarFull() const {
    const BattlePassNextItemSlider* first = sliders.empty() ? nullptr : sliders.front().Get();
    return first != nullptr && first->FillAmount() > FullBar;
}

void BattlePassKeyParticles::UpdateSliders(std::int32_t deltaKeyValue) {
    // The balance already includes the flying keys, so callers pass a negative delta: with a
    // balance of 50 and 8 keys in flight the bars show 42, then 43 after one lands. Without a
    // manager the balance counts as 0.
    const std::int32_t balance = Networking::LumioManager::HasInstanceCheck()
                                     ? Networking::LumioManager::Inst()->Inventory.Keys.Value
                                     : 0;
    for (const auto& slider : sliders) {
        if (slider) {
            slider->Refresh(deltaKeyValue + balance);
        }
    }
}

void BattlePassKeyParticles::OnPlay() {
    UICollectItemsParticleFX::OnPlay();
    UpdateSliders(-Flying());
    // A first bar that is full before any key lands marks the sound as already played, so it marks
    // the moment of filling and not the start of the flow.
    readyToClaimSfxTriggered = sliders.empty() || FirstBarFull();
}

void BattlePassKeyParticles::OnParticleFinished() {
    UICollectItemsParticleFX::OnParticleFinished();
    // Runs after the base call, so the number in flight is read as that call left it.
    UpdateSliders(-Flying());
    if (!readyToClaimSfxTriggered && FirstBarFull()) {
        readyToClaimSfxTriggered = true;
        readyToClaimSfx.Play();
    }
}

void BattlePassKeyParticles::OnFinished() {
    UICollectItemsParticleFX::OnFinished();
    UpdateSliders(0);
}

void BattlePassKeyParticles::Stop() {
    UICollectItemsParticleFX::Stop();
    UpdateSliders(0);
}

bool BattlePassKeyParticles::TryGetOverrideEndPosition(Engine::Vector3& position) {
    if (Engine::UI::RectTransform* end = keysFlowEndPosition.Get()) {
        position = end->transform()->position();
        return true;
    }
    return UICollectItemsParticleFX::TryGetOverrideEndPosition(position);
}

} // namespace Vorn::Game::Menu
