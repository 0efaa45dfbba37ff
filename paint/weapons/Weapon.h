#pragma once
// A hero's paint weapon: a networked object the authority creates under the hero, binds to it (SetUp)
// and spawns. It carries what every machine shares (the owner's character id, the state) and drives its
// feature components, the controllers: sorted by Order highest first at creation and called from the
// end of the list, lowest Order first, plain controllers before networked ones, each call guarded so a
// throwing controller is logged and the rest still run. On every machine a start-up routine waits for
// the owner, then for the hero and its Super to be ready, and the weapon becomes ready. Only the
// authority changes the state; clients follow through the synchronised fields, whose hooks do nothing
// where the authority runs (a host included). Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"
#include "paint/weapons/PaintWeaponCustomDataExtensions.h"
#include "paint/weapons/WeaponController.h"
#include "paint/weapons/WeaponNetController.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Weapons {

class Weapon : public Networking::NetworkObject<Weapon> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.Weapon")
public:
    static constexpr std::uint16_t Idle = 0;
    static constexpr std::uint16_t Active = 1;
    static constexpr std::uint64_t CharacterNetIdBit = 0x1;
    static constexpr std::uint64_t StateBit = 0x2;
    /// Capacity of the scratch copies the broadcasts that may change the lists walk.
    static constexpr std::size_t ScratchCapacity = 40;

    /// Raised once per weapon when it becomes ready.
    static inline Engine::ClassEvent<Weapon*> OnWeaponReady;

    Weapon();
    ~Weapon() override;
    /// A copy takes the catalog id and the synchronised values; lists, hero and readiness are its own.
    Weapon& operator=(const Weapon& other);
    static const Engine::FieldTable& DesignerFields();

    /// Authority only, once: binds the weapon to the hero (parented, keeping its world pose) and sets
    /// the owner id.
    virtual void SetUp(Character::Hero& hero);

    std::uint32_t CharacterNetId() const { return m_characterNetId; }
    void SetCharacterNetId(std::uint32_t value);
    std::uint16_t State() const { return m_state; }
    /// A different value keeps the old one as PrevState, is synchronised and broadcast; no guard.
    void SetState(std::uint16_t value);
    std::uint16_t PrevState() const { return prevState_; }
    /// The request form of a state change; false and nothing changed off the authority.
    virtual bool TrySetState(std::uint16_t state);

    /// The owner: the cache, else the character of CharacterNetId on this side of the network.
    Character::Hero* Hero();
    const Character::Hero* Hero() const;
    bool IsReady() const { return isReady_; }
    const std::vector<Engine::Ref<WeaponController>>& Controllers() const { return controllers_; }
    const std::vector<Engine::Ref<WeaponNetController>>& NetControllers() const { return netControllers_; }

    /// Joins the controller, keeping descending Order (after equals); a known one only gets its weapon set.
    /// A ready weapon calls its OnReady, a weapon not Idle its OnWeaponStateChange, then OnControllerAdded.
    virtual void AddController(WeaponController& controller);
    virtual void RemoveController(WeaponController& controller);
    /// As above; on the authority with a hero, SetUp runs right after the insertion.
    virtual void AddController(WeaponNetController& controller);
    virtual void RemoveController(WeaponNetController& controller);

    /// The first controller in list order that is a T, else the first such networked one, else null.
    template <class T>
    T* GetController() const {
        for (const auto& entry : controllers_) {
            if (auto* found = dynamic_cast<T*>(entry.Get())) {
                return found;
            }
        }
        for (const auto& entry : netControllers_) {
            if (auto* found = dynamic_cast<T*>(entry.Get())) {
                return found;
            }
        }
        return nullptr;
    }

    Engine::Event<IWeaponController*> OnControllerAdded;
    /// Raised on every removal request, known controller or not.
    Engine::Event<IWeaponController*> OnControllerRemoved;

    /// The catalog id of the paint weapon ("pw_assault"); designer-set.
    std::string id;

    /// The settings record of type T under `key` (T's default key when empty) from the custom data the
    /// weapon reads its settings from: false with T{} when there is none or no such record; the reason an
    /// unreadable document was refused goes to `error`.
    template <class T>
    bool TryGetSettings(std::string_view key, T& value, std::string* error = nullptr) const {
        const auto data = SettingsData();
        return PaintWeaponCustomDataExtensions::TryGetSettings(data.get(), key, value, error);
    }
    template <class T>
    bool TryGetSettings(T& value) const {
        return TryGetSettings(std::string_view{}, value);
    }

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    /// Where the settings are read from: nowhere for a plain weapon.
    virtual std::shared_ptr<const PaintWeaponCustomData> SettingsData() const { return nullptr; }
    /// Creation: the lists from the object's hierarchy, sorted; registered; the hero registry watched.
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    /// Unregisters, stops watching, then tells every live controller.
    void OnDestroy() override;

    virtual Engine::Routine StartUp();
    /// Steps 1 to 5 of the start-up: owner known, parented, hero ready, status set, Super ready.
    Engine::Routine BaseStartUp();
    /// Marks the weapon ready, tells every controller, then raises OnWeaponReady.
    virtual void OnReady();
    virtual void OnUpdate();
    virtual void OnFixedUpdate();
    virtual void OnStateChanged(std::uint16_t state);
    /// Where the authority runs this copy: a spawned copy knows its side (a loopback client's copy is
    /// not the authority's), an unspawned one asks whether a server runs.
    bool OnAuthority() const;

private:
    void OnCharacterNetIdSync(std::uint32_t value);
    void OnStateSync(std::uint16_t value);
    void OnHeroDestroyed(Character::Hero* destroyed);
    void CollectControllers();
    void RefillScratch();

    std::uint32_t m_characterNetId = 0;
    std::uint16_t m_state = Active;
    std::uint16_t prevState_ = Idle;
    Engine::Ref<Character::Hero> hero_;
    bool isReady_ = false;
    bool listening_ = false;
    std::vector<Engine::Ref<WeaponController>> controllers_;
    std::vector<Engine::Ref<WeaponNetController>> netControllers_;
    std::vector<Engine::Ref<WeaponController>> temporaryControllerList_;
    std::vector<Engine::Ref<WeaponNetController>> temporaryNetControllerList_;
};

} // namespace Vorn::Gameplay::Weapons
