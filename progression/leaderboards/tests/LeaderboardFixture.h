/*
 * Backs the leaderboard tests with one client whose traffic stops at an in-memory transport. A
 * test drives the client or a panel, reads the recorded request, then calls the stored callback
 * itself, so the moment and the content of each answer are in its hands. Requests and callbacks
 * sit in parallel vectors that grow in call order and are not emptied here, so an answer is picked
 * by the index of its request, or with back() for the latest. The fixture builds the manager
 * first, then the client, and sets the transport last, before a test body runs.
 */
#pragma once
// A backend manager with a signed-in look (player id, account, heroes), a leaderboard client on its own
// object and a transport that records what the client would send and answers when the test says.

#include "engine/core/GameObject.h"
#include "foundation/storage/LocalData.h"
#include "models/InventoryHero.h"
#include "models/UserAccountInfo.h"
#include "online/tests/ScreenFixture.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardsRegistration.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace Vorn::Game::Menu::Testing {

using Lumio::Shared::Queries::GetLeaderboardHistogramRequest;
using Lumio::Shared::Queries::GetLeaderboardHistogramResponse;
using Lumio::Shared::Queries::GetLeaderboardRequest;
using Lumio::Shared::Queries::GetLeaderboardResponse;

class RecordingTransport final : public ILeaderboardTransport {
public:
    using Post = std::tuple<std::string, std::string, std::string, float>;

    // Request and answer are pushed together, so boardAnswers[i] belongs to boards[i]. The error
    // callback is unnamed and dropped, which means a test can answer a board request or leave it
    // open but cannot fail it.
    void GetLeaderboard(GetLeaderboardRequest request,
                        Lumio::Client::ResponseCallback<GetLeaderboardResponse> callback,
                        Lumio::Client::RequestErrorCallback<GetLeaderboardRequest>) override {
        boards.push_back(std::move(request));
        boardAnswers.push_back(std::move(callback));
    }
    void
    GetLeaderboardHistogram(GetLeaderboardHistogramRequest request,
                            Lumio::Client::ResponseCallback<GetLeaderboardHistogramResponse> callback,
                            Lumio::Client::RequestErrorCallback<GetLeaderboardHistogramRequest>) override {
        histograms.push_back(std::move(request));
        histogramAnswers.push_back(std::move(callback));
    }
    void PostScore(const std::string& type, const std::string& name, const std::string& entityId,
                   float score) override {
        posts.emplace_back(type, name, entityId, score);
    }

    // Keeps both outcomes, unlike the two getters: in descriptionAnswers[i], first reports the
    // post of descriptions[i] as taken and second as failed. Until one is called the post counts
    // as in flight.
    void PostDescription(const std::string& entityId,
                         Lumio::Shared::Queries::LeaderboardDescription description,
                         std::function<void()> onPosted, std::function<void()> onFailed) override {
        descriptions.emplace_back(entityId, std::move(description));
        descriptionAnswers.emplace_back(std::move(onPosted), std::move(onFailed));
    }

    std::vector<std::pair<std::string, Lumio::Shared::Queries::LeaderboardDescription>> descriptions;
    std::vector<std::pair<std::function<void()>, std::function<void()>>> descriptionAnswers;
    std::vector<GetLeaderboardRequest> boards;
    std::vector<Lumio::Client::ResponseCallback<GetLeaderboardResponse>> boardAnswers;
    std::vector<GetLeaderboardHistogramRequest> histograms;
    std::vector<Lumio::Client::ResponseCallback<GetLeaderboardHistogramResponse>> histogramAnswers;
    std::vector<Post> posts;
};

class LeaderboardFixture : public Networking::Testing::ScreenFixture {
protected:
    LeaderboardFixture() : ScreenFixture({}) {
        RegisterLeaderboardTypes();
        // The local player's id. Tests that need an entry to be the player's own, such as the
        // row's background colour, use the same "P1".
        LocalData::SetPlayerID("P1");
        manager = MakeManager();
        client = Engine::GameObject::Create("Leaderboards")->AddComponent<LeaderboardClient>();
        transport = std::make_shared<RecordingTransport>();
        client->SetTransport(transport);
    }

    void SetCountry(Lumio::Shared::Models::CountryCode country) {
        auto account = std::make_shared<Lumio::Shared::Models::UserAccountInfo>();
        account->country = country;
        manager->User.Account.UpdateValue(account);
    }

    // FindOrAdd lets a test name a hero that the inventory does not hold yet; a second call for
    // the same hero overwrites its trophies.
    void SetHeroTrophies(const std::string& heroId, std::int32_t trophies) {
        manager->Inventory.Heroes.FindOrAdd(heroId)->trophy = trophies;
    }

    Networking::LumioManager* manager = nullptr;
    LeaderboardClient* client = nullptr;
    std::shared_ptr<RecordingTransport> transport;
};

} // namespace Vorn::Game::Menu::Testing
