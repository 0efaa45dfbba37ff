/*
 * Runs a weapon's life from binding to destruction and passes each event on to its controllers.
 * SetUp, on the authority, stores the hero and its character id; on other machines the id arrives
 * through its sync hook and Hero() looks the hero up, which BaseStartUp waits for. isReady_, set
 * by OnReady and cleared when the hero is destroyed, gates the per-frame calls. Ready, state and
 * destroy broadcasts walk scratch copies of the controller lists, while the per-frame calls walk
 * the lists themselves. AddController tells a late joiner the current readiness and state.
 */
#include "paint/weapons/Weapon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

#include <algorithm>

namespace Vorn::Gameplay::Weapons {
namespace {

/// Calls `call` on each live entry from the last to the first; a throw is logged and the walk goes on.
template <class List, class Call>
void WalkWeaponControllers(const List& list, Call&& call) {
    // Iterators would not survive a change to the list, so callers pass a scratch copy; an entry
    // whose object is gone yields null and is skipped.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (auto* controller = it->Get()) {
            Engine::Debug::Guarded([&] { call(*controller); });
        }
    }
}

/// The per-frame walk over a live list: its length is read again after each call, so an entry may
/// remove itself.
template <class List, class Call>
void WalkLiveWeaponControllers(const List& list, Call&& call) {
    for (std::size_t i = list.size(); i-- > 0;) {
        // If the call at index 2 leaves one entry of three, index 1 is past the end and is
        // skipped, and the walk resumes at 0.
        if (i >= list.size()) {
            continue;
        }
        if (auto* controller = list[i].Get()) {
            Engine::Debug::Guarded([&] { call(*controller); });
        }
    }
}

template <class Entry>
void InsertByOrder(std::vector<Engine::Ref<Entry>>& list, Entry& controller) {
    // Orders 5, 3, 1 given another 3 become 5, 3, new 3, 1; walked from the back, the newcomer
    // runs before its equal. Gone entries are passed over, as they have no Order to compare.
    const int order = controller.Order();
    auto at = std::find_if(list.begin(), list.end(), [order](const Engine::Ref<Entry>& entry) {
        return entry.Get() != nullptr && entry->Order() < order;
    });
    list.insert(at, Engine::Ref<Entry>(&controller));
}

template <class Entry>
bool Holds(const std::vector<Engine::Ref<Entry>>& list, const Entry& controller) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Engine::Ref<Entry>& entry) { return entry.Get() == &controller; });
}

// The comparison reads Order from both entries, so the list must hold live ones when sorted;
// equals keep the order in which they were found.
template <class Entry>
void SortByOrder(std::vector<Engine::Ref<Entry>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const Engine::Ref<Entry>& a, const Engine::Ref<Entry>& b) {
        return a->Order() > b->Order();
    });
}

} // namespace

Weapon::Weapon() {
    temporaryControllerList_.reserve(ScratchCapacity);
    temporaryNetControllerList_.reserve(ScratchCapacity);
}

Weapon::~Weapon() = default;

// Assigns the synchronised fields directly, so no hook runs for them and no controller is told of
// the copied state.
Weapon& Weapon::operator=(const Weapon& other) {
    NetworkObject::operator=(other);
    id = other.id;
    m_characterNetId = other.m_characterNetId;
    m_state = other.m_state;
    return *this;
}

const Engine::FieldTable& Weapon::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("id", &Weapon::id);
    return table;
}

const Netcode::SyncClass& Weapon::Fields() {
    // Each bit has to match the one SetSyncVar is given for the same field: 1 for the owner id, 2
    // for the state.
    static const auto table =
        Netcode::SyncClass()
            .Packed(&Weapon::m_characterNetId, CharacterNetIdBit, &Weapon::OnCharacterNetIdSync)
            .Field(&Weapon::m_state, StateBit, &Weapon::OnStateSync);
    return table;
}

bool Weapon::OnAuthority() const {
    const Netcode::NetworkIdentity* identity = netIdentity();
    if (identity != nullptr && (identity->isServer() || identity->isClient())) {
        return identity->isServer();
    }
    return Netcode::NetworkServer::Active() != nullptr;
}

void Weapon::SetUp(Character::Hero& hero) {
    if (!OnAuthority()) {
        Engine::Debug::LogError("Weapon SetUp can be called on Server side only");
        return;
    }
    if (hero_ != nullptr) {
        Engine::Debug::LogError("Already have a hero set up.");
        return;
    }
    hero_ = &hero;
    transform()->SetParent(hero.transform(), true);
    // Without a character the id stays as it was; while it is 0, BaseStartUp keeps waiting.
    if (const Networking::NetworkCharacter* character = hero.Character()) {
        SetCharacterNetId(character->netId());
    }
}

void Weapon::SetCharacterNetId(std::uint32_t value) {
    SetSyncVar<Weapon>(m_characterNetId, value, CharacterNetIdBit, &Weapon::OnCharacterNetIdSync);
}

void Weapon::SetState(std::uint16_t value) {
    if (value == m_state) {
        return;
    }
    // Kept before the write below: going from Active (1) to Swim (2) leaves prevState_ 1 and
    // m_state 2. Controllers are told last, so they read both new values.
    prevState_ = m_state;
    SetSyncVar<Weapon>(m_state, value, StateBit, &Weapon::OnStateSync);
    OnStateChanged(m_state);
}

// True means accepted, not changed: asking for the current state also returns true, though
// SetState then does nothing.
bool Weapon::TrySetState(std::uint16_t state) {
    if (!OnAuthority()) {
        // Only the authority decides the state; a client's copy follows the synchronised field.
        Engine::Debug::LogError("TrySetState should be called on Server only");
        return false;
    }
    SetState(state);
    return true;
}

// A failed lookup caches nothing, so each call searches again until the character has spawned;
// this lets the start-up routine poll it.
Character::Hero* Weapon::Hero() {
    if (hero_ == nullptr && m_characterNetId != 0) {
        // A process running loopback clients beside its server holds one copy per side under one id.
        const bool server = isServer();
        for (Networking::NetworkCharacter* character : Networking::NetworkCharacter::Spawned) {
            if (character->netId() == m_characterNetId && character->isServer() == server) {
                hero_ = character->GetComponent<Character::Hero>();
                break;
            }
        }
    }
    return hero_.Get();
}

const Character::Hero* Weapon::Hero() const {
    return const_cast<Weapon*>(this)->Hero();
}

void Weapon::CollectControllers() {
    for (auto* component : gameObject()->GetComponentsInChildren<Engine::Component>(true)) {
        // The link is set even for a known controller. The plain type is tested first, so a
        // component is added to one list only.
        if (auto* plain = dynamic_cast<WeaponController*>(component)) {
            plain->weapon = this;
            if (!Holds(controllers_, *plain)) {
                controllers_.emplace_back(plain);
            }
        } else if (auto* networked = dynamic_cast<WeaponNetController*>(component)) {
            networked->weapon = this;
            if (!Holds(netControllers_, *networked)) {
                netControllers_.emplace_back(networked);
            }
        }
    }
    SortByOrder(controllers_);
    SortByOrder(netControllers_);
}

void Weapon::Awake() {
    CollectControllers();
    NetworkObject::Awake();
    // Hero destruction is a class-wide event: a second subscription would call twice, and
    // OnDestroy must remove this one, as the event outlives the weapon.
    if (!listening_) {
        listening_ = true;
        Character::Hero::OnDestroyed.Add(
            Engine::Action<Character::Hero*>::Bind<&Weapon::OnHeroDestroyed>(this));
    }
}

void Weapon::Start() {
    StartCoroutine(StartUp());
}

void Weapon::OnDestroy() {
    NetworkObject::OnDestroy();
    if (listening_) {
        listening_ = false;
        Character::Hero::OnDestroyed.Remove(
            Engine::Action<Character::Hero*>::Bind<&Weapon::OnHeroDestroyed>(this));
    }
    RefillScratch();
    WalkWeaponControllers(temporaryControllerList_, [](WeaponController& c) { c.OnWeaponDestroy(); });
    WalkWeaponControllers(temporaryNetControllerList_, [](WeaponNetController& c) { c.OnWeaponDestroy(); });
}

void Weapon::OnHeroDestroyed(Character::Hero* destroyed) {
    // Every hero's destruction arrives here, so only that of the weapon's own may end readiness;
    // Update and FixedUpdate then stop reaching the controllers.
    if (isReady_ && destroyed != nullptr && destroyed == hero_.Get()) {
        isReady_ = false;
    }
}

Engine::Routine Weapon::StartUp() {
    co_await BaseStartUp();
}

Engine::Routine Weapon::BaseStartUp() {
    // On a client the id and the character may arrive at different times; the condition asks for
    // both at each check.
    co_await Engine::WaitUntil([this] { return m_characterNetId != 0 && Hero() != nullptr; });
    transform()->SetParent(Hero()->transform(), true);
    co_await Engine::NextFrame{};
    co_await Engine::WaitUntil([this] { return Hero() != nullptr && Hero()->IsReady(); });
    if (Character::StatusHandler* status = Hero()->Status()) {
        status->weapon = this;
    }
    co_await Engine::NextFrame{};
    // A hero without a Super keeps its weapon waiting here.
    co_await Engine::WaitUntil([this] {
        const Character::Hero* owner = Hero();
        const Character::StatusHandler* status = owner != nullptr ? owner->Status() : nullptr;
        return status != nullptr && status->superpower != nullptr && status->superpower->IsReady();
    });
}

void Weapon::RefillScratch() {
    temporaryControllerList_.assign(controllers_.begin(), controllers_.end());
    temporaryNetControllerList_.assign(netControllers_.begin(), netControllers_.end());
}

void Weapon::OnReady() {
    // Set before the calls: a controller added from inside one gets its OnReady from AddController
    // and, being absent from the scratch copy, is not called twice.
    isReady_ = true;
    RefillScratch();
    WalkWeaponControllers(temporaryControllerList_, [](WeaponController& c) { c.OnReady(); });
    WalkWeaponControllers(temporaryNetControllerList_, [](WeaponNetController& c) { c.OnReady(); });
    SharedUtility::Tools::SafeInvoke(OnWeaponReady, this);
}

void Weapon::Update() {
    if (isReady_) {
        OnUpdate();
    }
}

void Weapon::FixedUpdate() {
    if (isReady_) {
        OnFixedUpdate();
    }
}

void Weapon::OnUpdate() {
    WalkLiveWeaponControllers(controllers_, [](WeaponController& c) { c.OnUpdate(); });
    WalkLiveWeaponControllers(netControllers_, [](WeaponNetController& c) { c.OnUpdate(); });
}

void Weapon::OnFixedUpdate() {
    WalkLiveWeaponControllers(controllers_, [](WeaponController& c) { c.OnFixedUpdate(); });
    WalkLiveWeaponControllers(netControllers_, [](WeaponNetController& c) { c.OnFixedUpdate(); });
}

void Weapon::OnStateChanged(std::uint16_t state) {
    // The copy lets a controller add or remove others during the broadcast; one removed midway but
    // still alive is still told.
    RefillScratch();
    WalkWeaponControllers(temporaryControllerList_,
                          [state](WeaponController& c) { c.OnWeaponStateChange(state); });
    WalkWeaponControllers(temporaryNetControllerList_,
                          [state](WeaponNetController& c) { c.OnWeaponStateChange(state); });
}

void Weapon::AddController(WeaponController& controller) {
    controller.weapon = this;
    if (Holds(controllers_, controller)) {
        return;
    }
    InsertByOrder(controllers_, controller);
    if (isReady_) {
        Engine::Debug::Guarded([&] { controller.OnReady(); });
    }
    // Idle needs no call. m_state starts as Active, so a controller joining a fresh weapon is told
    // 1 at once.
    if (m_state != Idle) {
        Engine::Debug::Guarded([&] { controller.OnWeaponStateChange(m_state); });
    }
    SharedUtility::Tools::SafeInvoke(OnControllerAdded, static_cast<IWeaponController*>(&controller));
}

void Weapon::AddController(WeaponNetController& controller) {
    controller.weapon = this;
    if (Holds(netControllers_, controller)) {
        return;
    }
    InsertByOrder(netControllers_, controller);
    // Tests the cached hero_ without a lookup. SetUp runs ahead of OnReady and the state call,
    // which may rely on it.
    if (OnAuthority() && hero_ != nullptr) {
        Engine::Debug::Guarded([&] { controller.SetUp(); });
    }
    if (isReady_) {
        Engine::Debug::Guarded([&] { controller.OnReady(); });
    }
    if (m_state != Idle) {
        Engine::Debug::Guarded([&] { controller.OnWeaponStateChange(m_state); });
    }
    SharedUtility::Tools::SafeInvoke(OnControllerAdded, static_cast<IWeaponController*>(&controller));
}

void Weapon::RemoveController(WeaponController& controller) {
    std::erase_if(controllers_, [&](const Engine::Ref<WeaponController>& e) {
        // Gone entries are swept here too; until a removal they stay in the list, which is why the
        // walks check Get().
        return e.Get() == &controller || e.Get() == nullptr;
    });
    SharedUtility::Tools::SafeInvoke(OnControllerRemoved, static_cast<IWeaponController*>(&controller));
}

void Weapon::RemoveController(WeaponNetController& controller) {
    std::erase_if(netControllers_, [&](const Engine::Ref<WeaponNetController>& e) {
        return e.Get() == &controller || e.Get() == nullptr;
    });
    SharedUtility::Tools::SafeInvoke(OnControllerRemoved, static_cast<IWeaponController*>(&controller));
}

void Weapon::OnCharacterNetIdSync(std::uint32_t value) {
    // The authority (a host's too) set the value itself.
    if (!isServer()) {
        m_characterNetId = value;
    }
}

void Weapon::OnStateSync(std::uint16_t value) {
    if (!isServer()) {
        // Goes through SetState so that prevState_ and the controllers follow on a client as well;
        // a repeated value ends there with no broadcast.
        SetState(value);
    }
}

} // namespace Vorn::Gameplay::Weapons
