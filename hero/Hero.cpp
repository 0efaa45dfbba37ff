#include "hero/Hero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/StatusHandler.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

#include <string>

namespace Vorn::Character {

Hero& Hero::operator=(const Hero& other) {
    MonoSpawnable::operator=(other);
    return *this;
}

void Hero::Awake() {
    isActive_ = Netcode::NetworkServer::Active() != nullptr;
    MonoSpawnable::Awake();
}

void Hero::Update() {
    input_.Update();
}

Networking::NetworkCharacter* Hero::Character() const {
    return GetComponent<Networking::NetworkCharacter>();
}

StatusHandler* Hero::Status() const {
    return GetComponent<StatusHandler>();
}

std::optional<Engine::Vector3> Hero::BonePosition(std::string_view bone) const {
    Engine::Transform* bones = transform()->Find("bones");
    if (bones == nullptr) {
        return std::nullopt;
    }
    // Bones nest (pelvis, middle, breast ...): search the whole skeleton.
    std::vector<Engine::Transform*> pending{bones};
    while (!pending.empty()) {
        Engine::Transform* node = pending.back();
        pending.pop_back();
        if (node->gameObject()->name() == bone) {
            return node->position();
        }
        for (int i = node->childCount() - 1; i >= 0; --i) {
            pending.push_back(node->GetChild(i));
        }
    }
    return std::nullopt;
}

} // namespace Vorn::Character
