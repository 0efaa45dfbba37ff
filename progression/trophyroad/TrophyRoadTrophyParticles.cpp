/*
 * Ties a particle flow to the next-item bars. Start collects the bars, and during a flow they are
 * redrawn for the player's total minus the trophies still in flight: with a total of 12 and 5 in
 * flight they start at 7 and go up as the particles finish. Stop and OnFinished drop that offset.
 * The ready sound is guarded by a flag that OnPlay sets anew for each flow.
 */
#include "progression/trophyroad/TrophyRoadTrophyParticles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "online/LumioManager.h"
#include "progression/trophyroad/TrophyRoadNextItemSlider.h"

namespace Vorn::Game::Menu {

// Takes over only the authored sound besides the base's part; the bars and the flag stay those of
// this instance's own hierarchy and flow.
TrophyRoadTrophyParticles& TrophyRoadTrophyParticles::operator=(const TrophyRoadTrophyParticles& other) {
    UICollectItemsParticleFX::operator=(other);
    readyToClaimSfx = other.readyToClaimSfx;
    return *this;
}

const Engine::FieldTable& TrophyRoadTrophyParticles::DesignerFields() {
    static const auto table = Engine::FieldTable(&UICollectItemsParticleFX::DesignerFields())
                                  .Field("readyToClaimSfx", &TrophyRoadTrophyParticles::readyToClaimSfx);
    return table;
}

void TrophyRoadTrophyParticles::Start() {
    sliders.clear();
    for (TrophyRoadNextItemSlider* slider :
         transform()->root()->gameObject()->GetComponentsInChildren<TrophyRoadNextItemSlider>(true)) {
        sliders.emplace_back(slider);
    }
    UICollectItemsParticleFX::Start();
}

std::int32_t TrophyRoadTrophyParticles::InFlight() const {
    return static_cast<std::int32_t>(Scheduled.size() + Playing.size());
}

bool TrophyRoadTrophyParticles::FirstSliderFull() const {
    const TrophyRoadNextItemSlider* first = sliders.empty() ? nullptr : sliders.front().Get();
    // The margin lets a float fill that ends just short of 1 count as full.
    return first != nullptr && first->Fill() > 0.99f;
}

void TrophyRoadTrophyParticles::UpdateSliders(std::int32_t delta) {
    const std::int32_t total = Networking::LumioManager::HasInstanceCheck()
                                   ? Networking::LumioManager::Inst()->User.TotalTrophies()
                                   : 0;
    for (const auto& ref : sliders) {
        if (TrophyRoadNextItemSlider* slider = ref.Get()) {
            slider->Refresh(total + delta);
        }
    }
}

void TrophyRoadTrophyParticles::OnPlay() {
    UICollectItemsParticleFX::OnPlay();
    // The bars are redrawn before the check below, because FirstSliderFull reads the drawn fill: a
    // bar still showing the whole total could look full and silence the sound.
    UpdateSliders(-InFlight());
    // A bar already full before the flow has nothing to announce.
    readyToClaimSfxTriggered = sliders.empty() || FirstSliderFull();
}

void TrophyRoadTrophyParticles::OnParticleFinished() {
    UICollectItemsParticleFX::OnParticleFinished();
    UpdateSliders(-InFlight());
    if (!readyToClaimSfxTriggered && !sliders.empty() && FirstSliderFull()) {
        readyToClaimSfxTriggered = true;
        PlayReadyToClaimSfx();
    }
}

void TrophyRoadTrophyParticles::PlayReadyToClaimSfx() {
    readyToClaimSfx.Play();
}

void TrophyRoadTrophyParticles::Stop() {
    UICollectItemsParticleFX::Stop();
    UpdateSliders(0);
}

void TrophyRoadTrophyParticles::OnFinished() {
    UICollectItemsParticleFX::OnFinished();
    UpdateSliders(0);
}

} // namespace Vorn::Game::Menu
