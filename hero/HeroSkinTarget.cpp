/*
 * Recomputes which skin areas show whenever one of their causes changes: the crown's owner, the
 * end of the Super highlight or the set of hide reasons. Each of these ends in RefreshVisibility,
 * which starts from the current state and never from the previous result, so repeated calls do no
 * harm. Start subscribes to the two static events, and OnDestroy must undo both because they
 * outlive the component.
 */
#include "hero/HeroSkinTarget.h"

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/CrownWearers.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netcode/NetworkServer.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"

#include <cstdint>

namespace Vorn::Character {

void HeroSkinTarget::Start() {
    // Leaves before subscribing, so a headless server gets no refreshes from the events.
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(this);
        return;
    }
    hero = GetComponent<Hero>();
    CrownWearers::OnCrownOwnerChanged.Add(Engine::Action<>::Bind<&HeroSkinTarget::OnCrownOwnerChanged>(this));
    SuperCoolEffect::OnStop.Add(Engine::Action<>::Bind<&HeroSkinTarget::RefreshVisibility>(this));
}

void HeroSkinTarget::OnDestroy() {
    CrownWearers::OnCrownOwnerChanged.Remove(
        Engine::Action<>::Bind<&HeroSkinTarget::OnCrownOwnerChanged>(this));
    SuperCoolEffect::OnStop.Remove(Engine::Action<>::Bind<&HeroSkinTarget::RefreshVisibility>(this));
}

void HeroSkinTarget::OnCrownOwnerChanged() {
    if (!Netcode::NetworkServer::IsHeadless()) {
        RefreshVisibility();
    }
}

void HeroSkinTarget::AddHideReason(int reason) {
    // Reasons form a set and are not counted: adding 3 twice and removing it once clears it.
    HideReasons.insert(reason);
    RefreshVisibility();
}

void HeroSkinTarget::RemoveHideReason(int reason) {
    HideReasons.erase(reason);
    RefreshVisibility();
}

void HeroSkinTarget::RefreshVisibility() {
    Hero* owner = hero.Get();
    const Engine::SkinnedMeshRenderer* body =
        owner != nullptr ? owner->Refs.skinnedMeshRenderer.Get() : nullptr;
    // A missing hero or renderer does not count as hidden; only a renderer that exists and is
    // disabled does. Returning here means the Super is not asked and cannot show anything.
    if ((body != nullptr && !body->enabled()) || !HideReasons.empty()) {
        SetVisibility(SkinArea::All, false);
        return;
    }
    SkinArea visible = SkinArea::All;
    Networking::NetworkCharacter* character = owner != nullptr ? owner->Character() : nullptr;
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    if (record != nullptr && CrownWearers::Wears(record->NetworkId())) {
        visible = SkinArea::All & ~SkinArea::Head;
    }
    if (owner != nullptr && owner->Status() != nullptr && owner->Status()->superpower != nullptr) {
        // The Super receives the mask with the crown already taken into account, and its answer
        // replaces that mask entirely.
        visible = static_cast<SkinArea>(
            owner->Status()->superpower->OverrideSkinVisibility(static_cast<std::uint32_t>(visible)));
    }
    // The two masks are complements, so areas shown by an earlier refresh are switched off again.
    SetVisibility(visible, true);
    SetVisibility(~visible, false);
}

} // namespace Vorn::Character
