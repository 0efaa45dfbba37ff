/*
 * Creates a hero's Super by copying a template and handing the copy its owner and configuration.
 * InstallSuperpowerSpawner hooks SpawnFor into SuperpowerMaker; SpawnFor reads the level, asks the
 * catalog for a configuration and passes it to Spawn, which does the copying and the network
 * spawn. RegisterSuperSpawnables loads templates through the same Prefabs lookup and enters them
 * in SpawnRegistry under their AssetId.
 */
#include "supers/SuperpowerSpawner.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/IMatchForHero.h"
#include "hero/Superpower.h"
#include "hero/SuperpowerMaker.h"
#include "match/Prefabs.h"
#include "models/JsonWriter.h"
#include "models/SuperpowerConfig.h"
#include "netcode/NetworkServer.h"
#include "netcode/SpawnRegistry.h"
#include "netplay/NetworkCharacter.h"
#include "supers/DisablePaintWeaponWhenTrapped.h"
#include "supers/SuperpowerUsagePaintWeaponController.h"

#include <charconv>
#include <sstream>
#include <string>

namespace Vorn::Gameplay::Super {
namespace {

constexpr const char* IndexPath = "Prefabs/Superpowers/index";

std::string AssetId(const std::string& configId) {
    return "Superpowers/" + configId;
}

/// The record's "hero_lvl"; 0 when it is missing or not a number.
std::int32_t HeroLevel(Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    if (record == nullptr) {
        return 0;
    }
    const std::optional<std::string> text = Character::IMatchForHero::Get().Data(*record, "hero_lvl");
    std::int32_t level = 0;
    if (text) {
        // from_chars reads leading digits and leaves level untouched on failure: "12" gives 12 and
        // "7x" gives 7, while "abc", an empty text or a number too large for 32 bits leaves 0.
        std::from_chars(text->data(), text->data() + text->size(), level);
    }
    return level;
}

} // namespace

Character::Superpower* SpawnFor(Character::Hero& hero) {
    const auto config = Lumio::Shared::Models::SuperpowerConfig::Get(hero.HeroId(), HeroLevel(hero));
    return config ? Spawn(hero, *config) : nullptr;
}

Character::Superpower* Spawn(Character::Hero& hero, const Lumio::Shared::Models::SuperpowerConfig& config) {
    if (!Prefabs::IsPlainId(config.id)) {
        // Prefabs names the refused id.
        Prefabs::GetSuperpower<Engine::GameObject>(config.id);
        return nullptr;
    }
    const Engine::GameObject* original = Prefabs::GetSuperpower<Engine::GameObject>(config.id);
    Character::Superpower* prototype =
        original != nullptr ? original->GetComponent<Character::Superpower>() : nullptr;
    if (prototype == nullptr) {
        Engine::Debug::LogError("SuperpowerMaker: no Super template at Prefabs/Superpowers/" + config.id);
        return nullptr;
    }
    Networking::NetworkCharacter* character = hero.Character();
    Engine::GameObject* copy = Engine::Instantiate(original);
    // Gives the copy the template's own name, which SuperpowerBase::Name puts into its warnings.
    copy->SetName(original->name());
    copy->transform()->SetParent(hero.transform(), false);
    auto* superpower = copy->GetComponent<Character::Superpower>();
    // Owner id and configuration are set before the network spawn below, so they are in place when
    // the object is handed to the server. A hero without a character gives id 0.
    superpower->SetCharacterNetId(character != nullptr ? character->netId() : 0);
    superpower->SetConfigJson(Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(config)));
    // Without an active server the copy stays local and is still returned.
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Spawn(copy);
    }
    return superpower;
}

void InstallSuperpowerSpawner() {
    Character::SuperpowerMaker::spawner = [](Character::Hero& hero) { return SpawnFor(hero); };
}

void RegisterSuperSpawnables() {
    // Any Super's template may carry the paint mode's weapon switches; their types must be known to load
    // them.
    Engine::ComponentType::Of<SuperpowerUsagePaintWeaponController>();
    Engine::ComponentType::Of<DisablePaintWeaponWhenTrapped>();
    const auto* index = Engine::Resources::Load<Engine::TextAsset>(IndexPath);
    if (index == nullptr) {
        Engine::Debug::LogError(std::string("No Super index at ") + IndexPath);
        return;
    }
    std::istringstream lines(index->text());
    for (std::string id; std::getline(lines, id);) {
        // Lines are taken whole, without trimming, so a trailing space would become part of the
        // id. An id without a template is logged and the loop goes on.
        if (id.empty() || id.front() == '#') {
            continue;
        }
        if (Engine::GameObject* original = Prefabs::GetSuperpower<Engine::GameObject>(id)) {
            Netcode::SpawnRegistry::Register(AssetId(id), original);
        } else {
            Engine::Debug::LogError("The Super index names " + id + ", which has no template");
        }
    }
}

} // namespace Vorn::Gameplay::Super
