/*
 * Turns an allowed press into a planted tower: the owner's standing towers are counted, a clear
 * patch of ground is searched around the chest, an idle or new tower is taken, and its Begin is
 * run through an RPC or directly. Energy is consumed once all of that has succeeded. The planting
 * pose runs apart from this: StickAnimation sets an end time and FixedUpdate steers the arms until
 * it has passed. Props is read in StartUp and later copied by the tower's Begin.
 */
#include "supers/spawning/HealTower.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Renderer.h"
#include "hero/BodyParts.h"
#include "hero/Constants.h"
#include "hero/GrabAction.h"
#include "hero/Hero.h"
#include "hero/HeroSkinTarget.h"
#include "hero/PunchAction.h"
#include "hero/SkinElement.h"
#include "match/Teams.h"
#include "netcode/NetworkServer.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "supers/EnergyConsumers.h"
#include "supers/spawning/HealTowerController.h"

#include <memory>
#include <vector>

namespace Vorn::Gameplay::Super {
namespace {

// Clearance needed around a candidate point, which lies at chest height and not on the ground.
constexpr float SpotRadius = 0.5f;
// Measured downwards from the candidate point: ground 1.5 below is accepted, ground 2.5 below is
// not.
constexpr float GroundReach = 2.0f;
constexpr float StickPoseSeconds = 1.5f;
constexpr float ArmAlignSpeed = 10.0f;

/// The breast bone of the render skeleton, searched through the whole bone tree.
Engine::Transform* FindBreastBone(Engine::Transform* root) {
    // Bones wait on an explicit stack instead of a recursion. A null root or a missing "bones"
    // child leaves the stack empty and gives null.
    Engine::Transform* bones = root != nullptr ? root->Find("bones") : nullptr;
    std::vector<Engine::Transform*> pending;
    if (bones != nullptr) {
        pending.push_back(bones);
    }
    while (!pending.empty()) {
        Engine::Transform* each = pending.back();
        pending.pop_back();
        if (each->gameObject()->name() == "breast_bone") {
            return each;
        }
        for (int i = 0; i < each->childCount(); ++i) {
            pending.push_back(each->GetChild(i));
        }
    }
    return nullptr;
}

// Gives 0 when the hero has no character or no player record. Towers are matched by this id and
// not by the hero, so a count made for a later hero still finds them.
std::uint32_t OwnerNetId(Character::Hero& hero) {
    Networking::NetworkCharacter* character = hero.Character();
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    return record != nullptr ? record->NetworkId() : 0;
}

} // namespace

// The cached chest bone and the pose state are left out on purpose of this list: they belong to
// one hero's skeleton and one running pose, and the target keeps its own.
HealTower& HealTower::operator=(const HealTower& other) {
    SuperpowerBase::operator=(other);
    towerTemplate = other.towerTemplate;
    Props = other.Props;
    shamanStick = other.shamanStick;
    rubyRenderer = other.rubyRenderer;
    blueRubyMaterial = other.blueRubyMaterial;
    redRubyMaterial = other.redRubyMaterial;
    return *this;
}

// Props is not listed, because StartUp reads it from the Super's configuration.
const Engine::FieldTable& HealTower::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("towerTemplate", &HealTower::towerTemplate)
                                  .Field("shamanStick", &HealTower::shamanStick)
                                  .Field("rubyRenderer", &HealTower::rubyRenderer)
                                  .Field("blueRubyMaterial", &HealTower::blueRubyMaterial)
                                  .Field("redRubyMaterial", &HealTower::redRubyMaterial);
    return table;
}

const std::array<Engine::Vector3, 8>& HealTower::TrySpawnPoints() {
    // Three places ahead come first, then three behind, then the two sides. The straight ones lie
    // 1 unit from the chest and the diagonal ones about 1.41.
    static const std::array<Engine::Vector3, 8> points{{{0.0f, 0.0f, 1.0f},
                                                        {1.0f, 0.0f, 1.0f},
                                                        {-1.0f, 0.0f, 1.0f},
                                                        {0.0f, 0.0f, -1.0f},
                                                        {1.0f, 0.0f, -1.0f},
                                                        {-1.0f, 0.0f, -1.0f},
                                                        {1.0f, 0.0f, 0.0f},
                                                        {-1.0f, 0.0f, 0.0f}}};
    return points;
}

// Nothing after the await runs until the base start-up has finished; until then Props holds its
// defaults and this method has set no energy consumer.
Engine::Routine HealTower::StartUp() {
    co_await BaseStartUp();
    Props = ReadProperties<HealTowerProperties>();
    SetEnergyConsumer(std::make_unique<EnergyPerUsageConsumer>(*this));
    OnReady();
    SetUpStick();
}

void HealTower::SetUpStick() {
    Character::SkinElement* stick = shamanStick.Get();
    if (stick == nullptr) {
        return;
    }
    if (IsHeadless) {
        Engine::Object::Destroy(stick->gameObject());
        shamanStick = nullptr;
        return;
    }
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    if (auto* skin = owner->gameObject()->GetComponentInChildren<Character::HeroSkinTarget>(true)) {
        stick->SetUp(*skin);
    }
    ShowStick(false);
    // Blue means the viewer's own side, not a fixed team: the same stick has a blue gem for the
    // owner's team mates and a red one for the opponents.
    const bool blue = Teams::LocalTeam() == Character::BodyParts::TeamOf(*owner);
    if (const Engine::Ref<Engine::MaterialAsset>& gem = blue ? blueRubyMaterial : redRubyMaterial) {
        if (Engine::Renderer* ruby = rubyRenderer.Get()) {
            ruby->SetMaterialAssets({gem});
        }
    }
}

void HealTower::ShowStick(bool shown) {
    if (Character::SkinElement* stick = shamanStick.Get()) {
        stick->gameObject()->SetActive(shown);
    }
}

void HealTower::OnDestroy() {
    SuperpowerBase::OnDestroy();
    // A stick hung on the hero's skin would outlive a Super removed from a living hero.
    if (Character::SkinElement* stick = shamanStick.Get();
        stick != nullptr && !stick->transform()->IsChildOf(transform())) {
        Engine::Object::Destroy(stick->gameObject());
    }
}

// The order of the two operands matters: TrySpawn places a tower as a side effect, so it must not
// be reached unless the press allows a use.
void HealTower::Update() {
    if (PressAllowsUse() && TrySpawn()) {
        GetEnergyConsumer()->Consume();
    }
}

void HealTower::StickAnimation() {
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return;
    }
    // Planting again during a pose moves the end time on, and punches and grabs are put off to
    // that same moment.
    stickUntil_ = Engine::Time::time() + StickPoseSeconds;
    posing_ = true;
    ShowStick(true);
    Character::Movement& movement = owner->Movement;
    if (movement.punching != nullptr) {
        movement.punching->delayUntil = stickUntil_;
    }
    if (movement.grabbing != nullptr) {
        movement.grabbing->delayUntil = stickUntil_;
        // Whatever the hero holds is let go.
        movement.grabbing->Reset();
    }
}

void HealTower::FixedUpdate() {
    if (!posing_) {
        return;
    }
    Character::Hero* owner = Hero();
    // The pose also ends when the hero is gone, so the stick is not left showing without anyone to
    // hold it.
    if (owner == nullptr || Engine::Time::time() >= stickUntil_) {
        posing_ = false;
        ShowStick(false);
        return;
    }
    Character::BodyParts& body = owner->Body;
    const Engine::Transform* chest = body.Breast.trans.Get();
    if (chest == nullptr) {
        return;
    }
    // Each target is a direction made of 10 parts up, 2 ahead and 2 to the side in the chest's
    // frame, which leans it about 16 degrees away from the chest's up axis.
    const Engine::Vector3 base = chest->up() * 10.0f;
    const Engine::Vector3 ahead = chest->forward() * 2.0f;
    const Engine::Vector3 side = chest->right() * 2.0f;
    const Engine::Vector3 left = base + ahead - side;
    const Engine::Vector3 right = base + ahead + side;
    for (auto [part, target] : {std::pair{&body.LeftShoulder, left}, std::pair{&body.LeftArm, left},
                                std::pair{&body.RightShoulder, right}, std::pair{&body.RightArm, right}}) {
        if (const Engine::Transform* at = part->trans.Get()) {
            part->ATV10(at->up(), target, ArmAlignSpeed);
        }
    }
}

// The bone tree is searched only while no bone is held; a search that fails is tried again at the
// next call.
Engine::Transform* HealTower::Chest() {
    if (chest_ == nullptr) {
        if (Character::Hero* owner = Hero()) {
            chest_ = FindBreastBone(owner->transform());
        }
    }
    return chest_.Get();
}

std::optional<std::pair<Engine::Vector3, Engine::Vector3>> HealTower::FindSpot() {
    const Engine::Transform* chest = Chest();
    if (chest == nullptr) {
        return std::nullopt;
    }
    // The clearance test looks at both layers, but the ground ray below looks at the environment
    // alone, so a tower is not planted on top of a dynamic object.
    const std::int32_t blocking =
        Character::Constants::Layers::DynamicShifted() | Character::Constants::Layers::EnvironmentShifted();
    // One slot is enough, since the test asks whether anything overlaps and not what it is.
    std::array<Engine::Collider*, 1> sphereOverlap{};
    for (const Engine::Vector3& offset : TrySpawnPoints()) {
        // The offset turns with the chest, so "ahead" is where the chest faces, and a leaning
        // chest raises or lowers the points.
        const Engine::Vector3 point = chest->TransformPoint(offset);
        if (Engine::Physics::OverlapSphereNonAlloc(point, SpotRadius, sphereOverlap, blocking) > 0) {
            continue;
        }
        Engine::RaycastHit hit;
        if (!Engine::Physics::Raycast(point, Engine::Vector3::down, hit, GroundReach,
                                      Character::Constants::Layers::EnvironmentShifted())) {
            continue;
        }
        return std::pair{hit.point, hit.normal};
    }
    return std::nullopt;
}

bool HealTower::TrySpawn() {
    Character::Hero* owner = Hero();
    if (owner == nullptr) {
        return false;
    }
    const std::uint32_t ownerNetId = OwnerNetId(*owner);
    // Folded towers are not counted, as they are the ones TowerToUse can plant again. With a limit
    // of 2, one standing tower lets the press through and two refuse it.
    int standing = 0;
    for (const HealTowerController* tower : HealTowerController::Spawned) {
        if (tower->IsActive() && tower->PlayerNetId() == ownerNetId) {
            ++standing;
        }
    }
    if (Props.maxTowerCount <= static_cast<float>(standing)) {
        return false;
    }
    const auto spot = FindSpot();
    if (!spot) {
        return false;
    }
    const auto& [position, normal] = *spot;
    // The right-hand factor applies first: the tower is spun about its own up axis and then tilted
    // onto the ground's normal. Swapped, the spin would turn the tilt away from the slope.
    const Engine::Quaternion rotation =
        Engine::Quaternion::FromToRotation(Engine::Vector3::up, normal) *
        Engine::Quaternion::AngleAxis(Engine::Random::Range(0.0f, 360.0f), Engine::Vector3::up);
    HealTowerController* tower = TowerToUse(ownerNetId, position, rotation);
    if (tower == nullptr) {
        return false;
    }
    // The arguments are written in the order in which RpcBegin takes them.
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, position, rotation);
    tower->SendRpc("RpcBegin", *writer, 0);
    // With an active client in this process Begin is left to RpcBegin; a server without one has to
    // place its tower itself.
    if (!Netcode::NetworkClient::active()) {
        tower->Begin(position, rotation);
    }
    if (!IsHeadless) {
        StickAnimation();
    }
    return true;
}

// Position and rotation are used for a new copy only. A reused tower stays where it folded until
// Begin moves it.
HealTowerController* HealTower::TowerToUse(std::uint32_t ownerNetId, const Engine::Vector3& position,
                                           const Engine::Quaternion& rotation) {
    for (HealTowerController* tower : HealTowerController::Spawned) {
        if (!tower->IsActive() && tower->PlayerNetId() == ownerNetId) {
            return tower;
        }
    }
    HealTowerController* original = towerTemplate.Get();
    if (original == nullptr) {
        Engine::Debug::LogError(gameObject()->name() + ": no towerTemplate; no tower is placed");
        return nullptr;
    }
    // Made inactive, so that its creation already sees its owner.
    Engine::GameObject* source = original->gameObject();
    // The copy takes over the template's active flag, so the template is switched off for the
    // copying and then gets its former state back.
    const bool wasActive = source->activeSelf();
    source->SetActive(false);
    Engine::GameObject* copy = Engine::Instantiate(source, position, rotation);
    source->SetActive(wasActive);
    copy->SetName(source->name());
    auto* tower = copy->GetComponent<HealTowerController>();
    tower->SetPlayerNetId(ownerNetId);
    copy->SetActive(true);
    // Spawned after the owner id is set, because clients learn the owner from the state sent with
    // the spawn.
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Spawn(copy);
    }
    return tower;
}

} // namespace Vorn::Gameplay::Super
