/*
 * Start connects the character's components in a fixed order, then Update polls a start-up routine
 * that waits for the player records, dresses the hero, tries to spawn its superpower and registers
 * it. isActive_, settled in Start, splits the rest: on the authority Update and FixedUpdate drive
 * input, status, body and movement, while a puppet only goes through start-up. Damage travels from
 * the StatusHandler's event through ForwardDamage to the hero's own event.
 */
#include "hero/Hero.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/AimDriver.h"
#include "hero/DamageInfo.h"
#include "hero/HeroDressing.h"
#include "hero/HeroTransformSyncher.h"
#include "hero/IMatchForHero.h"
#include "hero/RagdollExtraActions.h"
#include "hero/RagdollMaker.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "hero/SuperpowerMaker.h"
#include "models/HeroConfig.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkIdentity.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vorn::Character {

namespace {

bool IsReadyRecord(const Networking::IPlayerData* record) {
    // A controller id of 0 counts as no player yet, so the match is not asked about such a record.
    if (record == nullptr || record->ControllerId() == 0) {
        return false;
    }
    return IMatchForHero::Get().IsReady(*record);
}

/// The texts of a JSON array; empty when the value is missing or no such array.
std::vector<std::string> TextArray(const std::optional<std::string>& value) {
    std::vector<std::string> texts;
    if (!value) {
        return texts;
    }
    // Parsing is told not to throw: malformed text gives a discarded value, which is no array, and
    // so ends as an empty list. Entries that are not strings are skipped: ["a", 3, "b"] gives a
    // and b.
    const nlohmann::json parsed = nlohmann::json::parse(*value, nullptr, false);
    if (!parsed.is_array()) {
        return texts;
    }
    for (const nlohmann::json& entry : parsed) {
        if (entry.is_string()) {
            texts.push_back(entry.get<std::string>());
        }
    }
    return texts;
}

} // namespace

// The default configuration is made here so that Config() can be dereferenced even before Start.
Hero::Hero() : config_(std::make_shared<Lumio::Shared::Models::HeroConfig>()) {}

StatusHandler* Hero::Status() const {
    return status_.Get();
}

// The configuration is not copied, even when the other hero has its own. A new designer field must
// be added both here and in DesignerFields to survive a copy.
Hero& Hero::operator=(const Hero& other) {
    MonoSpawnable::operator=(other);
    heroId = other.heroId;
    SpawnSuperpower = other.SpawnSuperpower;
    return *this;
}

const Engine::FieldTable& Hero::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("heroId", &Hero::heroId).Field("SpawnSuperpower", &Hero::SpawnSuperpower);
    return table;
}

Lumio::Shared::Models::HeroConfig& Hero::OwnConfig() {
    if (!ownConfig_) {
        // Replaces only this hero's pointer. A reference taken from Config() before this call no
        // longer refers to this hero's configuration and must be fetched again.
        config_ = std::make_shared<Lumio::Shared::Models::HeroConfig>(*config_);
        ownConfig_ = true;
    }
    return *config_;
}

void Hero::Awake() {
    // Registration waits for the start-up routine, so the registry's own wake-up step is not run here.
}

void Hero::Start() {
    // Before the first frame, after the spawner has given the character its controller id (the status
    // takes its hit points from that player's record).
    isActive_ = OnServer();
    // A hero kind the match has no configuration for keeps the default one.
    if (auto shared = IMatchForHero::Get().HeroConfig(heroId); shared != nullptr && !ownConfig_) {
        config_ = std::move(shared);
    }
    StatusHandler* status = GetComponent<StatusHandler>();
    if (status == nullptr) {
        status = gameObject()->AddComponent<StatusHandler>();
    }
    status_ = status;
    status_->OnDamageReceived.Add(Engine::Action<Hero*, const DamageInfo&>::Bind<&Hero::ForwardDamage>(this));
    if (HeroTransformSyncher* syncher = Syncher()) {
        syncher->SetUp(*this);
    }
    RagdollMaker* maker = GetComponent<RagdollMaker>();
    Refs.Setup(*this);
    pelvisBone_ = FindBone("pelvis_bone");
    breastBone_ = FindBone("breast_bone");
    if (isActive_) {
        // Targeting is set before the body, the status and the aim driver itself are set up, and
        // the aim driver's own set-up runs after the other two.
        AimDriver* aim = Engine::GameObject::Create("interactable_searcher")->AddComponent<AimDriver>();
        Targeting = aim;
        if (maker != nullptr && maker->PhysicsRoot() != nullptr) {
            Body.Setup(this, maker->PhysicsRoot());
        }
        status_->Setup(*this);
        aim->SetUp(*this);
    }
    // Comes after the body because actions may read it when they are constructed: the headbutt
    // takes the head's idle radius there. Puppets get their movement set up too.
    Movement.SetUp(*this);
}

void Hero::Update() {
    // One poll per frame, on puppets as well. The authority does not wait for it: input, status
    // and movement below already run while start-up is pending.
    if (startUp_ != StartUp::Done) {
        AdvanceStartUp();
    }
    if (!isActive_) {
        return;
    }
    // Input goes first so that status and movement work with this frame's buttons.
    input_.Update();
    status_->Tick();
    Movement.Update();
}

void Hero::FixedUpdate() {
    if (!isActive_) {
        return;
    }
    input_.FixedUpdate();
    Body.FixedUpdate();
    status_->FixedTick();
    Movement.FixedUpdate();
}

void Hero::OnDestroy() {
    MonoSpawnable::OnDestroy();
    // The status is missing if the hero is destroyed before Start has run. Removing the handler
    // needs the same method and object that Start bound.
    if (status_ != nullptr) {
        status_->OnDamageReceived.Remove(
            Engine::Action<Hero*, const DamageInfo&>::Bind<&Hero::ForwardDamage>(this));
        status_->OnHeroDestroyed();
    }
    // A carried hero or chicken is recorded as dropped, left hand first.
    Body.DetachJoint(HandSide::Left);
    Body.DetachJoint(HandSide::Right);
    Movement.OnDestroy();
    // Only an active hero tries to spawn a superpower, so only an active one takes it back.
    if (isActive_ && status_ != nullptr && status_->superpower != nullptr) {
        SuperpowerMaker::UnSpawn(*this);
    }
}

bool Hero::OnServer() const {
    // A spawned copy knows its side, so a client's copy is a puppet also where the authority runs in the
    // same process (a loopback client).
    const auto* identity = GetComponent<Netcode::NetworkIdentity>();
    // An identity with neither side set is not spawned, and the answer then depends on what runs
    // in this process. On a host both flags can be true, so OnServer and OnClient may both hold.
    if (identity != nullptr && (identity->isServer() || identity->isClient())) {
        return identity->isServer();
    }
    return Netcode::NetworkServer::Active() != nullptr;
}

bool Hero::OnClient() const {
    const auto* identity = GetComponent<Netcode::NetworkIdentity>();
    if (identity != nullptr && (identity->isServer() || identity->isClient())) {
        return identity->isClient();
    }
    return Netcode::NetworkClient::Active() != nullptr;
}

// States that need no wait call this method again, so several can pass in one frame. With all
// records ready, the first poll runs from WaitRecord through Dress, and the second one finishes.
bool Hero::AdvanceStartUp() {
    const bool client = OnClient();
    const bool server = OnServer();
    switch (startUp_) {
    case StartUp::WaitRecord: {
        // Without any network there is no record to wait for, and the hero goes on to Dress with
        // whatever it has.
        if (client || server) {
            Networking::NetworkCharacter* character = Character();
            if (character == nullptr || !IsReadyRecord(character->Data())) {
                return false;
            }
        }
        // A client, a host included, also waits for its own local player's record, not just for
        // the one behind this hero.
        startUp_ = client ? StartUp::WaitLocalPlayer : StartUp::Dress;
        return AdvanceStartUp();
    }
    case StartUp::WaitLocalPlayer: {
        Networking::NetworkPlayer* local = Networking::NetworkPlayer::Local();
        if (local == nullptr || !IsReadyRecord(local->Data())) {
            return false;
        }
        startUp_ = StartUp::Dress;
        return AdvanceStartUp();
    }
    case StartUp::Dress: {
        Networking::NetworkCharacter* character = Character();
        Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
        if (server && record != nullptr) {
            // The match core checks the listed actions against the player's unlocks before storing them.
            RagdollExtraActions::Create(*this,
                                        TextArray(IMatchForHero::Get().Data(*record, "ragdoll_actions")));
        }
        // A headless server shows nothing, so it skips the dressing. Without a record the hero is
        // dressed with an empty skin list and an empty costume.
        if (!Netcode::NetworkServer::IsHeadless()) {
            IMatchForHero& match = IMatchForHero::Get();
            const bool read = record != nullptr;
            HeroDressing::Dress(*this, TextArray(read ? match.Data(*record, "skin") : std::nullopt),
                                read ? match.Data(*record, "costume").value_or("") : std::string());
        }
        // Ends the poll on purpose: the rest runs in the next frame, after the dressing has had a
        // frame to take effect.
        startUp_ = StartUp::WaitFrame;
        return false;
    }
    case StartUp::WaitFrame:
        startUp_ = StartUp::Done;
        // Set before the superpower and Initialize, so that both already see a ready hero.
        // Initialize comes last, so whoever reacts to the registration finds the start-up
        // finished.
        isReady = true;
        if (SpawnSuperpower && isActive_) {
            SuperpowerMaker::TrySpawn(*this);
        }
        Initialize();
        return true;
    case StartUp::Done:
        return true;
    }
    return true;
}

void Hero::ForwardDamage(Hero* aggressor, const DamageInfo& damage) {
    Networking::DamageReport report;
    report.aggressor = aggressor;
    report.value = damage.value;
    // Type and flags are narrowed to eight bits, so their values must stay below 256; 256 itself
    // would arrive as 0.
    report.type = static_cast<std::uint8_t>(damage.damageType);
    report.flags = static_cast<std::uint8_t>(damage.damageFlags);
    SharedUtility::Tools::SafeInvoke(damageReceived_, report);
}

HeroTransformSyncher* Hero::Syncher() const {
    return GetComponent<HeroTransformSyncher>();
}

Networking::NetworkCharacter* Hero::Character() const {
    return GetComponent<Networking::NetworkCharacter>();
}

std::optional<Engine::Vector3> Hero::BonePosition(Engine::Ref<Engine::Transform>& bone,
                                                  std::string_view name) const {
    // The reference is the hero's mutable cache, which lets a const call fill it. While the bone
    // is missing, every call searches the skeleton again.
    if (bone == nullptr) {
        bone = FindBone(name);
    }
    if (const Engine::Transform* found = bone.Get()) {
        return found->position();
    }
    return std::nullopt;
}

Engine::Transform* Hero::PelvisBone() const {
    if (pelvisBone_ == nullptr) {
        pelvisBone_ = FindBone("pelvis_bone");
    }
    return pelvisBone_.Get();
}

Engine::Transform* Hero::FindBone(std::string_view bone) const {
    // The search covers only the child named "bones", so an object of the same name elsewhere
    // under the hero is not found.
    Engine::Transform* bones = transform()->Find("bones");
    if (bones == nullptr) {
        return nullptr;
    }
    // Bones nest (pelvis, middle, breast ...): search the whole skeleton.
    std::vector<Engine::Transform*> pending{bones};
    while (!pending.empty()) {
        Engine::Transform* node = pending.back();
        pending.pop_back();
        if (node->gameObject()->name() == bone) {
            return node;
        }
        // Pushed in reverse so that the first child is taken off the stack first. The walk goes
        // depth first in hierarchy order, and of two bones with the same name the earlier one
        // wins.
        for (int i = node->childCount() - 1; i >= 0; --i) {
            pending.push_back(node->GetChild(i));
        }
    }
    return nullptr;
}

} // namespace Vorn::Character
