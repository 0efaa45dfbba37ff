#pragma once
// What the end-to-end tests' window-less player shares: the backend content that gives its hero another
// hero's Super, joining its own server, its hero and Super as this client sees them, and the stick and
// Hit button it plays with (the camera looks along +Z).

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "hero/Superpower.h"
#include "match/PlayerData.h"
#include "netplay/GameServerConnector.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkPlayer.h"
#include "netplay/NetworkSteeringAssist.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Vorn::Server::Testing {

// Whether this build runs under the address sanitizer: real-time matches run several times slower there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool AddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool AddressSanitized = true;
#else
inline constexpr bool AddressSanitized = false;
#endif
#else
inline constexpr bool AddressSanitized = false;
#endif

/// The game's backend content with the panda (the new player's hero) given the Super that `from` carries
/// first, as `tune` edits it; `tunePanda` may edit the rest of the panda's data (its stats).
inline void WriteContentWithPandaSuper(const std::filesystem::path& to, const std::string& from,
                                       const std::function<void(nlohmann::json& super)>& tune,
                                       const std::function<void(nlohmann::json& panda)>& tunePanda = {}) {
    std::filesystem::copy("assets/backend", to, std::filesystem::copy_options::recursive);
    std::ifstream in(to / "catalog.json");
    nlohmann::json catalog = nlohmann::json::parse(in);
    in.close();
    nlohmann::json super;
    for (const auto& item : catalog) {
        if (item.at("id") == from) {
            super = nlohmann::json::parse(item.at("customData").get<std::string>()).at("superpower").at(0);
        }
    }
    ASSERT_FALSE(super.is_null()) << from;
    tune(super);
    for (auto& item : catalog) {
        if (item.at("id") == "h_panda") {
            auto data = nlohmann::json::parse(item.at("customData").get<std::string>());
            data["superpower"] = nlohmann::json::array({super});
            if (tunePanda) {
                tunePanda(data);
            }
            item["customData"] = data.dump();
        }
    }
    std::ofstream(to / "catalog.json") << catalog.dump();
}

/// Energy for a quick test: every blow landed or taken gives half a bar, a use (or a second) costs one.
inline nlohmann::json CheapEnergy() {
    return {{"energyConsumption", 1},
            {"punchValue", 50},
            {"headbuttValue", 50},
            {"kickValue", 50},
            {"damageReceivedValue", 50}};
}

/// Joins the game server on this machine's `port` as the game does.
inline void ConnectTo(int port) {
    auto* connector =
        Engine::GameObject::Create("GameServerConnector")->AddComponent<Networking::GameServerConnector>();
    connector->networkManagerTemplate = Engine::Resources::Load<Engine::GameObject>("Prefabs/NetworkManager");
    connector->Connect("127.0.0.1:" + std::to_string(port));
}

inline Character::Hero* HeroOf(const Networking::IPlayerData* record) {
    Networking::NetworkCharacter* character =
        record != nullptr ? Networking::NetworkCharacter::OfRecord(record) : nullptr;
    return character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
}

/// This client's copy of its own hero; null between two of its lives.
inline Character::Hero* OwnHero() {
    Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
    return player != nullptr ? HeroOf(player->Data()) : nullptr;
}

/// This client's copy of its own Super once it has started, as `T`.
template <class T = Character::Superpower>
T* OwnSuper() {
    Character::Hero* hero = OwnHero();
    return hero != nullptr && hero->Status() != nullptr ? dynamic_cast<T*>(hero->Status()->superpower.Get())
                                                        : nullptr;
}

/// Takes the stick from the steering assist, with a camera for it to steer by; null without an input.
inline Networking::NetworkInput* SteerByHand() {
    Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local();
    auto* input = player != nullptr ? player->GetComponent<Networking::NetworkInput>() : nullptr;
    if (input == nullptr || input->steering() == nullptr) {
        return nullptr;
    }
    input->SetSteeringAssist(false);
    input->steering()->cameraTrans = Engine::GameObject::Create("Camera")->transform();
    return input;
}

/// The stick from `from` towards `to` on the ground plane; centred within `deadZone` or without a goal.
inline void SteerTowards(const Engine::Vector3& from, const std::optional<Engine::Vector3>& to,
                         float deadZone) {
    Engine::Vector3 towards = to ? *to - from : Engine::Vector3();
    towards.y = 0.0f;
    towards = towards.Magnitude() > deadZone ? towards.Normalized() : Engine::Vector3();
    Engine::VirtualInput::SetAxis("horizontal", towards.x);
    Engine::VirtualInput::SetAxis("vertical", towards.z);
}

/// The stick at the nearest other hero.
inline void SteerAtNearest(float deadZone) {
    const Character::Hero* self = OwnHero();
    const std::optional<Engine::Vector3> own = self != nullptr ? self->PelvisPosition() : std::nullopt;
    std::optional<Engine::Vector3> nearest;
    for (const Character::Hero* other : Character::Hero::Spawned) {
        const std::optional<Engine::Vector3> at = other != self ? other->PelvisPosition() : std::nullopt;
        if (own && at && (!nearest || (*at - *own).SqrMagnitude() < (*nearest - *own).SqrMagnitude())) {
            nearest = at;
        }
    }
    SteerTowards(own.value_or(Engine::Vector3()), own ? nearest : std::nullopt, deadZone);
}

inline void CentreStick() {
    Engine::VirtualInput::SetAxis("horizontal", 0.0f);
    Engine::VirtualInput::SetAxis("vertical", 0.0f);
}

/// Called each frame: taps Hit (down a quarter second in each half) and walks at the nearest hero.
struct HitTapper {
    float deadZone = 1.0f;
    int frame = 0;
    void operator()() {
        if (frame++ % 30 == 0) {
            Engine::VirtualInput::SetButtonDown("hit");
        } else if (frame % 30 == 15) {
            Engine::VirtualInput::SetButtonUp("hit");
        }
        SteerAtNearest(deadZone);
    }
};

} // namespace Vorn::Server::Testing
