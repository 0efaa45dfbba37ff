#pragma once
// A hero's Super: a networked object of its own under the hero, spawned by the authority from the hero's
// Super configuration and replicated to every client with its owner's character id, its configuration
// text and the authority's use switch. Every machine runs the same start-up (wait for the owner and for
// it to be ready, register with its status rules, apply the costume), then the concrete Super reads its
// tuning, makes its energy consumer and calls OnReady. Decisions are taken where the hero is simulated;
// the outcome reaches clients through the fields and the Super's client calls. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hero/EnergyConsumer.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/SyncClass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {
struct SuperpowerConfig;
}

namespace Vorn::Character {

class Hero;

class Superpower : public Netcode::NetworkBehaviour {
    ENGINE_TYPE("Vorn.Character.Superpower")
public:
    static constexpr std::uint64_t CharacterNetIdBit = 0x1;
    static constexpr std::uint64_t ConfigJsonBit = 0x2;
    static constexpr std::uint64_t CanBeUsedBit = 0x4;

    Superpower() = default;
    ~Superpower() override;
    /// A copy takes the synchronised values; its hero cache, controllers, consumer and readiness are its own.
    Superpower& operator=(const Superpower& other);

    /// Set by the match while its phase lies outside the mode's energy phases.
    static inline bool DisableEnergyCollection = false;
    /// Copied from the networking layer's headless test whenever a Super is created: every visual and
    /// sound step of every Super is skipped while it holds.
    static inline bool IsHeadless = false;
    /// Raised when any Super has finished its start-up.
    static inline Engine::ClassEvent<Superpower*> OnInitialized;

    /// Whether the Super's effect runs now (held or armed Supers); false in the base.
    virtual bool IsInUse() const { return false; }
    /// The authority's switch and every usage controller (asked last to first, stopping at a refusal).
    bool CanBeUsed() const;
    /// Raises the dirty bit only on a change.
    void SetCanBeUsed(bool value);
    /// What the Super button shows: CanBeUsed, then the consumer's CanConsume.
    virtual bool UIReadyToUse() const;
    /// The mask of skin areas to show; the base shows what it is given.
    virtual std::uint32_t OverrideSkinVisibility(std::uint32_t visible) { return visible; }
    /// A hook nothing calls.
    virtual void OnConfigChanged() {}

    /// The owner: the cache, else the character of CharacterNetId looked up (and cached); null until the
    /// character is known on this machine.
    Character::Hero* Hero();
    std::uint32_t CharacterNetId() const { return m_characterNetId; }
    /// The authority's spawner sets it before spawning.
    void SetCharacterNetId(std::uint32_t netId);
    const std::string& ConfigJson() const { return m_configJson; }
    /// Stores the text and parses it: empty gives no configuration, text that does not read is logged
    /// and gives none either (the Super then never becomes ready).
    void SetConfigJson(const std::string& text);
    const std::shared_ptr<const Lumio::Shared::Models::SuperpowerConfig>& Config() const { return config_; }
    EnergyConsumer* GetEnergyConsumer() const { return energyConsumer_.get(); }
    bool IsReady() const { return isReady_; }

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

    /// The cache of the owner that bots and the practice room read; filled by the first lookup.
    Engine::Ref<Character::Hero> hero;
    /// Components under the Super that may veto a use, collected at creation.
    std::vector<Engine::Ref<Engine::Component>> UsageControllers;

protected:
    /// Creation: the headless flag, the owner-destroyed handler, the usage controllers.
    void Awake() override;
    void Start() override;
    /// Removes the owner-destroyed handler; overrides call it first.
    void OnDestroy() override;

    /// The start routine. The base's waits for the owner, parents the Super to it, waits until the hero
    /// is ready, installs itself and its energy configuration on the hero's status, and applies the
    /// costume. Concrete Supers run it first, then read their tuning, make their consumer, prepare and
    /// call OnReady.
    virtual Engine::Routine StartUp();
    Engine::Routine BaseStartUp();
    /// Marks the Super ready and raises OnInitialized.
    virtual void OnReady();
    void SetEnergyConsumer(std::unique_ptr<EnergyConsumer> consumer) {
        energyConsumer_ = std::move(consumer);
    }

private:
    void OnCharacterNetIdSync(std::uint32_t value);
    void OnConfigSync(std::string value);
    void OnHeroDestroyed(Character::Hero* destroyed);
    void ParseConfig();

    std::uint32_t m_characterNetId = 0;
    std::string m_configJson;
    bool canBeUsed = true;
    std::shared_ptr<const Lumio::Shared::Models::SuperpowerConfig> config_;
    std::unique_ptr<EnergyConsumer> energyConsumer_;
    bool isReady_ = false;
    bool listening_ = false;
};

} // namespace Vorn::Character
