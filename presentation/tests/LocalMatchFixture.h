#pragma once
// A whole local match against the stand-in backend: the game's types and content prepared, the network
// clock scripted, and frames played with the backend pumped, until a condition holds.

#include "LocalMatchWorld.h"
#include "bots/AI_Controller.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Testing.h"
#include "foundation/storage/LocalData.h"
#include "match/MatchBackendManager.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "online/tests/EndToEndFixture.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Vorn::Gameplay::Testing {

class LocalMatchFixture : public Networking::Testing::EndToEndFixture {
protected:
    LocalMatchFixture() {
        PrepareLocalMatch();
        Netcode::NetworkTime::SetLocalClock([this] { return clock; });
    }
    ~LocalMatchFixture() override {
        Engine::Application::Shutdown();
        Netcode::NetworkTime::SetLocalClock({});
        Networking::ResetMatchHandoffSeams();
        Game::LocalData::MatchID.reset();
        MatchBackendManager::LatestSetMatchFinishedResponse.Destroy();
        ResetLocalMatchStatics();
    }
    /// Frames on the scripted clock, the backend pumped before each; `each` runs before every frame.
    bool Play(const std::function<bool()>& done, int frames, const std::function<void()>& each = {}) {
        for (int i = 0; i < frames && !done(); ++i) {
            if (each) {
                each();
            }
            clock += Delta;
            Frame(Delta);
            if (i % 20 == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
        return done();
    }
    /// Until `done` holds or a real-time allowance passes (5 s, three times that under CI=true), for what
    /// travels over a socket and so arrives on the machine's time, not the frames': each round plays one
    /// frame, or with `frames` false only pumps the backend, so that nothing more is sent meanwhile.
    bool WaitInRealTime(const std::function<bool()>& done, bool frames = true) {
        const auto deadline =
            std::chrono::steady_clock::now() + Engine::Testing::RealTimeAllowance(std::chrono::seconds(5));
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            if (frames) {
                Play([] { return false; }, 1);
            } else {
                pump();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// The records played by bots, in their creation order.
    static std::vector<AI_Controller*> Bots() {
        std::vector<AI_Controller*> bots;
        for (PlayerData* record : PlayerData::Created) {
            if (auto* bot = record->GetComponent<AI_Controller>(); bot != nullptr) {
                bots.push_back(bot);
            }
        }
        return bots;
    }
    /// The first record a human plays; none when every player is a bot.
    static PlayerData* Human() {
        for (PlayerData* record : PlayerData::Created) {
            if (!record->IsBot()) {
                return record;
            }
        }
        return nullptr;
    }

    std::string Dump() const {
        std::string text = "scene " + Engine::SceneManager::GetActiveScene().name() + " server " +
                           std::to_string(Netcode::NetworkServer::active()) + " records " +
                           std::to_string(PlayerData::Created.size()) + " manager " +
                           std::to_string(ModeManagerBase::Inst() != nullptr) + "\n";
        for (const std::string& line : log.Lines()) {
            if (!line.starts_with("Error: SharedCatalog does not contain")) {
                text += line + "\n";
            }
        }
        return text;
    }

    static constexpr float Delta = 0.05f;
    double clock = 10.0;
};

} // namespace Vorn::Gameplay::Testing
