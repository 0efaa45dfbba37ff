/*
 * Carries a Super from creation to readiness. Awake collects the usage controllers and listens for
 * destroyed heroes, and Start launches a coroutine that finds the owner, attaches the Super to it
 * and registers it with the owner's status. The coroutine waits on m_characterNetId and config_,
 * which the authority fills through the setters and a client through the sync hooks, so either
 * value may arrive first. Readiness comes last, when the derived Super calls OnReady, and is lost
 * when the owner is destroyed.
 */
#include "hero/Superpower.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/CostumeTarget.h"
#include "hero/Hero.h"
#include "hero/ISuperpowerUsageController.h"
#include "hero/StatusHandler.h"
#include "models/JsonReader.h"
#include "models/SuperpowerConfig.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

#include <exception>

namespace Vorn::Character {

namespace {

// Both switches are the process's: a run that ended with its match finished (energy off) or as a headless
// server must not leave the next run in the same process (a test after another) without energy or visuals.
[[maybe_unused]] const bool resetAtShutdown = [] {
    Engine::Application::shuttingDown() += Engine::Action<>([] {
        Superpower::DisableEnergyCollection = false;
        Superpower::IsHeadless = false;
    });
    return true;
}();

} // namespace

const Netcode::SyncClass& Superpower::Fields() {
    // Each bit must equal the one its setter passes to SetSyncVar. canBeUsed has no hook, because
    // CanBeUsed reads the field afresh on each call.
    static const auto table =
        Netcode::SyncClass()
            .Packed(&Superpower::m_characterNetId, CharacterNetIdBit, &Superpower::OnCharacterNetIdSync)
            .Field(&Superpower::m_configJson, ConfigJsonBit, &Superpower::OnConfigSync)
            .Field(&Superpower::canBeUsed, CanBeUsedBit);
    return table;
}

Superpower::~Superpower() = default;

Superpower& Superpower::operator=(const Superpower& other) {
    NetworkBehaviour::operator=(other);
    m_characterNetId = other.m_characterNetId;
    m_configJson = other.m_configJson;
    canBeUsed = other.canBeUsed;
    // Shares the parsed configuration, which is const behind the pointer, so the copy needs no
    // parse of its own.
    config_ = other.config_;
    return *this;
}

bool Superpower::CanBeUsed() const {
    if (!canBeUsed) {
        return false;
    }
    for (auto it = UsageControllers.rbegin(); it != UsageControllers.rend(); ++it) {
        // A reference that yields null also fails the cast, so it vetoes nothing.
        auto* controller = dynamic_cast<ISuperpowerUsageController*>(it->Get());
        if (controller != nullptr && !controller->CanActivateSuperpower()) {
            return false;
        }
    }
    return true;
}

void Superpower::SetCanBeUsed(bool value) {
    SetSyncVar<Superpower>(canBeUsed, value, CanBeUsedBit);
}

bool Superpower::UIReadyToUse() const {
    return CanBeUsed() && energyConsumer_ != nullptr && energyConsumer_->CanConsume();
}

Character::Hero* Superpower::Hero() {
    // Zero means that no owner has been set. A lookup that finds nothing caches nothing, so the
    // next call searches again.
    if (hero == nullptr && m_characterNetId != 0) {
        // A process running loopback clients beside its server holds one copy per side under one id.
        for (Networking::NetworkCharacter* character : Networking::NetworkCharacter::Spawned) {
            if (character->netId() == m_characterNetId && character->isServer() == isServer()) {
                hero = character->GetComponent<Character::Hero>();
                break;
            }
        }
    }
    return hero.Get();
}

void Superpower::SetCharacterNetId(std::uint32_t netId) {
    SetSyncVar<Superpower>(m_characterNetId, netId, CharacterNetIdBit, &Superpower::OnCharacterNetIdSync);
}

void Superpower::SetConfigJson(const std::string& text) {
    SetSyncVar<Superpower>(m_configJson, text, ConfigJsonBit, &Superpower::OnConfigSync);
    // OnConfigSync does nothing on the server, so without this call the authority would never get
    // a configuration.
    ParseConfig();
}

void Superpower::ParseConfig() {
    config_ = nullptr;
    if (m_configJson.empty()) {
        return;
    }
    // Filled privately and published only after a full read, so config_ is never half read and
    // holders of an earlier shared pointer keep theirs unchanged.
    auto config = std::make_shared<Lumio::Shared::Models::SuperpowerConfig>();
    if (auto read = Lumio::Utility::JsonReader::ParseInto(m_configJson, *config); !read) {
        Engine::Debug::LogError("Superpower: the configuration does not read (" + read.GetError().message +
                                "); the Super stays unused");
        return;
    }
    config_ = std::move(config);
}

void Superpower::OnCharacterNetIdSync(std::uint32_t value) {
    // The authority's object (a host's too) had the value set by the spawner itself.
    if (!isServer()) {
        m_characterNetId = value;
    }
}

void Superpower::OnConfigSync(std::string value) {
    if (!isServer()) {
        m_configJson = std::move(value);
        ParseConfig();
    }
}

void Superpower::Awake() {
    NetworkBehaviour::Awake();
    IsHeadless = Netcode::NetworkServer::IsHeadless();
    if (!listening_) {
        listening_ = true;
        Character::Hero::OnDestroyed.Add(
            Engine::Action<Character::Hero*>::Bind<&Superpower::OnHeroDestroyed>(this));
    }
    for (auto* controller : gameObject()->GetComponentsInChildren<Engine::Component>(true)) {
        if (dynamic_cast<ISuperpowerUsageController*>(controller) == nullptr) {
            continue;
        }
        // UsageControllers is public and may already hold some of these; a second entry would only
        // be asked twice.
        const bool known = std::any_of(UsageControllers.begin(), UsageControllers.end(),
                                       [&](const auto& ref) { return ref.Get() == controller; });
        if (!known) {
            UsageControllers.emplace_back(controller);
        }
    }
}

void Superpower::Start() {
    StartCoroutine(StartUp());
}

void Superpower::OnDestroy() {
    if (listening_) {
        listening_ = false;
        Character::Hero::OnDestroyed.Remove(
            Engine::Action<Character::Hero*>::Bind<&Superpower::OnHeroDestroyed>(this));
    }
    NetworkBehaviour::OnDestroy();
}

// The event is shared by all heroes, so the destroyed one is compared with the cached owner; the
// plain reference is used because Hero() could start a search.
void Superpower::OnHeroDestroyed(Character::Hero* destroyed) {
    if (isReady_ && destroyed != nullptr && destroyed == hero.Get()) {
        isReady_ = false;
    }
}

Engine::Routine Superpower::StartUp() {
    co_await BaseStartUp();
}

Engine::Routine Superpower::BaseStartUp() {
    // The Super can reach a machine before its owner's character does, so a known id is not
    // enough: each poll repeats the lookup until it succeeds.
    auto ownerKnown = [this] { return m_characterNetId != 0 && Hero() != nullptr; };
    co_await Engine::WaitUntil(ownerKnown);
    Character::Hero* owner = Hero();
    transform()->SetParent(owner->transform(), false);
    auto ownerReady = [this] { return Hero() != nullptr && Hero()->IsReady(); };
    co_await Engine::WaitUntil(ownerReady);
    // A configuration that did not read leaves nothing to run: the Super never becomes ready.
    auto configured = [this] { return config_ != nullptr; };
    co_await Engine::WaitUntil(configured);
    owner = Hero();
    if (StatusHandler* status = owner->Status()) {
        // Done only after the last wait, because energyConfig is taken out of config_.
        status->superpower = this;
        status->energyConfig = config_->energy;
    }
    if (IsHeadless) {
        co_return;
    }
    for (auto* component : gameObject()->GetComponentsInChildren<Engine::Component>(true)) {
        if (auto* target = dynamic_cast<ICostumeTarget*>(component)) {
            // Caught per target, so one failing piece does not keep the others from being checked
            // or end the start-up.
            try {
                target->Check(owner);
            } catch (const std::exception& exception) {
                Engine::Debug::LogException(exception);
            }
        }
    }
}

void Superpower::OnReady() {
    // Set before the event, so listeners already see IsReady() as true.
    isReady_ = true;
    SharedUtility::Tools::SafeInvoke(OnInitialized, this);
}

} // namespace Vorn::Character
