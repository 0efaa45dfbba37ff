/*
 * Puts a skin model on a weapon: the one named in the player's record if the catalog gives it to
 * this weapon, otherwise the weapon's default. OnReady makes that choice and either shows the
 * default or starts a load, which ends in OnSkinLoaded. New models go through Show, which keeps a
 * single current skin. pending_ holds the one load that still counts, so the result of an older
 * one is ignored. Failed loads fall back to the default.
 */
#include "paint/skins/PaintWeaponSkinSpawner.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "paint/presentation/PaintWeaponSkinIds.h"
#include "paint/skins/WeaponSkin.h"
#include "paint/skins/WeaponSkinCreator.h"
#include "paint/skins/WeaponSkinTarget.h"
#include "paint/weapons/Weapon.h"

#include <stdexcept>

namespace Vorn::Gameplay::Weapons {

const Engine::FieldTable& PaintWeaponSkinSpawner::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("targets", &PaintWeaponSkinSpawner::targets)
                                  .Field("current", &PaintWeaponSkinSpawner::current);
    return table;
}

// A headless server shows no models, so the attachment points are removed together with the
// spawner.
void PaintWeaponSkinSpawner::Awake() {
    if (!Netcode::NetworkServer::IsHeadless()) {
        return;
    }
    for (const auto& target : targets) {
        if (WeaponSkinTarget* point = target.Get()) {
            Engine::Object::Destroy(point->gameObject());
        }
    }
    Destroy();
}

// Any missing link, from weapon to hero to character, or a record that is not PlayerData, gives no
// choice instead of an error.
std::optional<std::string> PaintWeaponSkinSpawner::ChosenSkinId() const {
    const Character::Hero* hero = weapon ? weapon->Hero() : nullptr;
    Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
    const auto* record = character != nullptr ? dynamic_cast<const PlayerData*>(character->Data()) : nullptr;
    return record != nullptr ? record->Data.Get(SkinKey) : std::nullopt;
}

void PaintWeaponSkinSpawner::OnReady() {
    WeaponController::OnReady();
    const std::optional<std::string> chosen = ChosenSkinId();
    if (!chosen || chosen->empty()) {
        SpawnDefault();
        return;
    }
    // The conditional yields a temporary string, which the const reference keeps alive until the
    // function ends.
    const std::string& weaponId = weapon ? weapon->id : std::string();
    // The text is another player's: it may name only a skin the catalog gives to this weapon.
    if (!PaintWeaponSkinIds::IsSkinOf(*chosen, weaponId)) {
        Engine::Debug::LogError("Refusing paint weapon skin " + *chosen +
                                " that the catalog does not give to " + weaponId);
        SpawnDefault();
        return;
    }
    // The default fills in while the skin is still downloading; Show replaces it once the load
    // completes.
    if (!WeaponSkinCreator::IsDownloadFinished()) {
        SpawnDefault();
    }
    SpawnAsync(*chosen);
}

void PaintWeaponSkinSpawner::OnWeaponStateChange(std::uint16_t newState) {
    WeaponController::OnWeaponStateChange(newState);
    if (WeaponSkin* skin = current.Get()) {
        skin->OnWeaponStateChange(newState);
    }
}

void PaintWeaponSkinSpawner::OnDestroy() {
    WeaponController::OnDestroy();
    pending_.Release();
    if (WeaponSkin* skin = current.Get()) {
        skin->Destroy();
    }
}

// Destroys the old model before taking the new one. A null skin leaves nothing shown and skips the
// check against the targets.
void PaintWeaponSkinSpawner::Show(WeaponSkin* skin) {
    if (WeaponSkin* shown = current.Get()) {
        shown->Destroy();
    }
    current = skin;
    if (skin != nullptr) {
        skin->Check(targets);
    }
}

void PaintWeaponSkinSpawner::SpawnDefault() {
    Show(WeaponSkinCreator::InstantiateDefault(transform(), weapon ? weapon->id : std::string()));
}

void PaintWeaponSkinSpawner::SpawnAsync(const std::string& skinId) {
    pending_.Release();
    pending_ = WeaponSkinCreator::InstantiateAsync(transform(), skinId);
    if (!pending_.IsValid()) {
        Engine::Debug::LogError("Unable to spawn the Paint Weapon Skin: " + skinId);
        SpawnDefault();
        return;
    }
    // The load may finish after the spawner is gone, so the callback holds a reference it can
    // test, and its own copy of the id.
    Engine::Ref<PaintWeaponSkinSpawner> self = this;
    pending_.Completed([self, skinId](const Engine::ContentHandle<Engine::Ref<Engine::GameObject>>& handle) {
        if (PaintWeaponSkinSpawner* spawner = self.Get()) {
            spawner->OnSkinLoaded(handle, skinId);
        }
    });
}

void PaintWeaponSkinSpawner::OnSkinLoaded(
    const Engine::ContentHandle<Engine::Ref<Engine::GameObject>>& handle, const std::string& skinId) {
    if (!(handle == pending_)) {
        return; // a later spawn took over
    }
    try {
        Engine::GameObject* made =
            handle.Status() == Engine::AsyncOperationStatus::Succeeded ? handle.Result().Get() : nullptr;
        if (made == nullptr) {
            Engine::Debug::LogError("Unable to spawn the Paint Weapon Skin: " + skinId);
            pending_ = {};
            SpawnDefault();
            return;
        }
        auto* skin = made->GetComponent<WeaponSkin>();
        if (skin == nullptr) {
            // Caught below, where releasing the handle also removes the unusable copy before the
            // default is shown.
            throw std::runtime_error("The Paint Weapon Skin " + skinId + " has no WeaponSkin");
        }
        // Forgotten, not released: releasing would destroy the copy.
        pending_ = {};
        Show(skin);
    } catch (const std::exception& exception) {
        Engine::Debug::LogException(exception);
        pending_.Release();
        SpawnDefault();
    }
}

} // namespace Vorn::Gameplay::Weapons
