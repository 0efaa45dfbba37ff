// The backend as the game meets it: the whole service on a database file, two game clients over TCP
// doing what players do, and a restart in the middle.

#include "backend/server/LumioBackend.h"
#include "lumio/client/LumioClient.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/CloudSaveQueries.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/FriendQueries.h"
#include "lumio/schema/GamePayloadMessages.h"
#include "lumio/schema/ItemClaimMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "lumio/schema/TypeIdProvider.h"
#include "models/utility/Time.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <list>
#include <thread>
#include <unistd.h>

namespace Lumio::Backend {
namespace {

namespace Queries = Shared::Queries;
using Messaging::InternalMessages::ErrorResponse;

// A code the inventory has no entry for counts as 0, so the balance checks can subtract and
// compare without first asking whether the player ever held that currency.
std::int32_t Currency(const Shared::Models::UserInventoryModel& inventory, const std::string& code) {
    const auto found = inventory.currency.find(code);
    return found == inventory.currency.end() ? 0 : found->second;
}

// One game client. The client is built from the transport, and members are initialised in
// declaration order, so transport has to stay declared above client.
struct Player {
    explicit Player(const Utility::SignInHashSettings& signIn, std::string device)
        : client(transport, signIn), deviceId(std::move(device)) {}

    Messaging::TcpClientTransport transport;
    Client::LumioClient client;
    std::string deviceId;
    // Both are empty while a sign-in is under way. The success callback fills signedIn and the
    // error callback signInError, so a wait on either one ends with the answer, whichever it is.
    std::optional<Queries::LogInResponse> signedIn;
    std::optional<std::int32_t> signInError;
};

// Runs clients and backend on the test's own thread. Nothing moves unless Pump is called, so a
// test has to wait through PumpUntil or Await; a plain sleep would see no progress.
class BackendTest : public ::testing::Test {
protected:
    BackendTest() {
        // The directory is named after the process id, which the system can hand out again, so
        // leftovers of an earlier run are cleared before the first Open. Otherwise accounts from
        // that run would already exist.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        config.database = dir / "backend.sqlite";
        auto signIn = Utility::SignInHashSettings::Load(Utility::SignInHashSettings::DefaultPath);
        EXPECT_TRUE(signIn);
        if (signIn) {
            config.settings.signIn = signIn.Value();
        }
        Open();
    }
    // Clients go first, then the backend with its database, and the directory last, so that no
    // file is deleted while the backend still has it open.
    ~BackendTest() override {
        players.clear();
        backend.reset();
        std::filesystem::remove_all(dir);
    }

    // Kept out of the constructor because a fatal gtest assertion returns from its function and
    // needs one that returns void. When Create fails, backend stays as it was, which is null here.
    void Open() {
        auto created = LumioBackend::Create(config);
        ASSERT_TRUE(created) << created.GetError().message;
        backend = std::move(created).Value();
        // Port 0 lets the system pick a free port, so the number can differ after every Open and
        // SignIn reads it from the backend each time.
        ASSERT_TRUE(backend->Start(0, "127.0.0.1"));
    }

    // The process goes away and comes back on the same file.
    void Restart() {
        for (Player& player : players) {
            player.transport.Disconnect();
        }
        // One pass lets both sides take notice of the disconnects while the old backend still
        // exists.
        Pump();
        // The old backend has to be gone before Open. Open assigns the new one only after Create
        // has returned, so without this line two backends would have the same file open for a
        // while.
        backend.reset();
        Open();
    }

    void Pump() {
        for (Player& player : players) {
            player.client.Update();
        }
        // There is no backend when Create failed; the clients can still be pumped then.
        if (backend) {
            backend->Update();
        }
    }

    // Tests the condition before the first pass, so one that already holds returns true without
    // moving anything. Otherwise it pumps for about five seconds at most, and false means the time
    // ran out.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Pump();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // A timeout is recorded as a failure but doesn't stop the test: the caller gets T{}, for
    // example 0 for a number. The optional keeps its value, so awaiting it a second time returns
    // at once.
    template <class T>
    T Await(std::optional<T>& value) {
        EXPECT_TRUE(PumpUntil([&] { return value.has_value(); }));
        return value.value_or(T{});
    }

    // The returned reference stays valid when more players are added, because a std::list doesn't
    // move its elements. The tests rely on this by holding a while adding b.
    Player& AddPlayer(const std::string& deviceId) {
        return players.emplace_back(config.settings.signIn, deviceId);
    }

    // Connects (again) and signs in by device id, as the game does after every connect.
    void SignIn(Player& player) {
        // Without these resets, a second sign-in would find the answer of the first one and end
        // its wait before the new request was answered.
        player.signedIn.reset();
        player.signInError.reset();
        player.client.Start("127.0.0.1", backend->Port());
        ASSERT_TRUE(PumpUntil([&] { return player.transport.Connected(); }));
        Queries::LogInWithDeviceIDRequest request;
        request.deviceId = player.deviceId;
        request.createAccount = true;
        request.dataRequest = Queries::CombinedDataParams(true);
        // The callbacks capture only the player, which lives until the fixture ends, and no local
        // of this method.
        player.client.Auth.LogIn(
            std::move(request), [&player](const Queries::LogInResponse& answer) { player.signedIn = answer; },
            [&player](const ErrorResponse& error) { player.signInError = error.code; });
        ASSERT_TRUE(PumpUntil([&] { return player.signedIn || player.signInError; }));
        ASSERT_TRUE(player.signedIn) << "sign-in refused with " << player.signInError.value_or(0);
    }

    // Needs a successful SignIn before it. The reference points into signedIn, which the next
    // SignIn resets, so a caller that wants the id beyond that has to copy it.
    const std::string& IdOf(const Player& player) const { return *player.signedIn->userId; }

    // Queries the backend anew on each call, so the balances compared in the tests are the ones
    // the backend holds at that moment. On a timeout the result is an empty inventory, in which
    // Currency finds 0.
    Shared::Models::UserInventoryModel Inventory(Player& player) {
        Queries::CombinedDataParams parts;
        parts.userInventory = true;
        std::optional<Shared::Models::UserInventoryModel> inventory;
        player.client.Data.GetCombined.Execute(Queries::GetCombinedDataRequest(parts),
                                               [&](const Queries::GetCombinedDataResponse& response) {
                                                   inventory = response.result.value().userInventory.value();
                                               });
        return Await(inventory);
    }

    // The process id keeps two runs of the test program at the same time out of each other's
    // database.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorn-backend-test-" + std::to_string(::getpid()));
    LumioBackendConfig config;
    std::unique_ptr<LumioBackend> backend;
    std::list<Player> players;
};

// Builds up state in steps, then restarts and checks what was stored: ids, gems, the hero, the
// friendship and the save. The team and the direct message are checked live only and not looked up
// after the restart.
TEST_F(BackendTest, TwoPlayersMeetAndARestartKeepsEverything) {
    Player& a = AddPlayer("device-a");
    Player& b = AddPlayer("device-b");
    SignIn(a);
    SignIn(b);
    ASSERT_NE(IdOf(a), IdOf(b));
    // Everything the sign-in asked for.
    const auto& data = a.signedIn->data.value();
    EXPECT_GT(data.serverUtc, 0);
    EXPECT_FALSE(data.catalog.value_or(std::vector<Shared::Models::CatalogItem>{}).empty());
    EXPECT_FALSE(data.titleData.value_or(Shared::Messages::TitleData{}).empty());
    // Fatal, because the lines below dereference several of these parts.
    ASSERT_TRUE(data.userAccount && data.userData && data.userInventory && data.remoteSettings &&
                data.shopStorefront);
    EXPECT_EQ(data.userAccount->id, IdOf(a));

    // A hero bought with gems: paid once, owned.
    const std::int32_t gems = Currency(*data.userInventory, "GE");
    Queries::UnlockItemRequest unlock;
    unlock.itemId = "h_shark";
    unlock.itemClass = "hero";
    unlock.currency = Shared::Models::StoreCurrency::GE;
    std::optional<Queries::UnlockItemResponse> unlocked;
    a.client.Inventory.UnlockItem.Execute(unlock, [&](const Queries::UnlockItemResponse& answer) { unlocked = answer; });
    Await(unlocked);
    const std::int32_t gemsAfter = Currency(Inventory(a), "GE");
    // The price comes from the loaded content, so the test asks only that the balance fell and
    // keeps gemsAfter as the reference for the later checks.
    EXPECT_LT(gemsAfter, gems);
    std::optional<std::int32_t> again;
    // The same unlock once more. Success would store 0 and a refusal stores its code, so the wait
    // ends either way and 409 shows that the hero is already owned. The balance after it shows
    // that the refusal cost nothing.
    a.client.Inventory.UnlockItem.Execute(
        unlock, [&](const Queries::UnlockItemResponse&) { again = 0; },
        [&](const Queries::UnlockItemRequest&, const ErrorResponse& error) { again = error.code; });
    EXPECT_EQ(Await(again), 409);
    EXPECT_EQ(Currency(Inventory(a), "GE"), gemsAfter);

    // A team of two with a chat line.
    std::shared_ptr<Client::Modules::Group> teamA;
    a.client.Groups.Create("T:", Queries::CreateGroupOptions::UseNameAsGenerateIdPrefix, std::nullopt,
                           [&](const std::shared_ptr<Client::Modules::Group>& group) { teamA = group; });
    ASSERT_TRUE(PumpUntil([&] { return teamA != nullptr; }));
    // rfind with position 0 tries only the start of the string, so it gives 0 for an id that
    // begins with "T:" and npos for one that has it further in.
    EXPECT_EQ(teamA->GroupId.rfind("T:", 0), 0u);
    std::shared_ptr<Client::Modules::Group> teamB;
    b.client.Groups.Join(teamA->GroupId, [&](const std::shared_ptr<Client::Modules::Group>& group) { teamB = group; });
    ASSERT_TRUE(PumpUntil([&] { return teamB != nullptr; }));
    std::optional<std::string> heard;
    // Registered before A sends, since a line that arrives while nobody listens would not reach
    // heard and the wait would time out.
    teamB->Messages.AddListener<Custom::TeamChatTextMessage>(
        [&](const std::string& sender, const Custom::TeamChatTextMessage& message) {
            heard = sender + ": " + message.text.value_or("");
        });
    Custom::TeamChatTextMessage hello;
    hello.text = "ready?";
    a.client.Groups.PushToGroup(teamA->GroupId, hello, Queries::GroupMessageOptions::None);
    EXPECT_EQ(Await(heard), IdOf(a) + ": ready?");

    // A direct message, live.
    std::optional<std::string> invited;
    b.client.DirectMessages.Inbox.AddListener<Custom::FriendRequestMessage>(
        [&](const Client::DirectMessageInfo&, const Custom::FriendRequestMessage& message) {
            invited = message.displayName.value_or("");
        });
    Custom::FriendRequestMessage ask;
    ask.displayName = "A";
    a.client.DirectMessages.Send(IdOf(b), ask, Queries::DirectMessageOptions::None);
    EXPECT_EQ(Await(invited), "A");

    // Friends: asked, then asked back.
    const auto befriend = [&](Player& from, const Player& to) {
        Queries::AddFriendRequest request;
        request.friendId = IdOf(to);
        std::optional<bool> done;
        from.client.Friends.AddFriend.Execute(request, [&](const Queries::AddFriendResponse&) { done = true; });
        Await(done);
    };
    befriend(a, b);
    befriend(b, a);

    // A save of A's own.
    Queries::CloudSaveRequest save;
    // The data map is optional and starts empty, so it has to be created before a key can be put
    // in.
    save.data.emplace();
    save.data->insert_or_assign("progress", std::vector<std::byte>{std::byte{1}, std::byte{2}, std::byte{3}});
    std::optional<bool> saved;
    a.client.CloudSave.Save(save, [&](const Queries::OkResponse&) { saved = true; });
    Await(saved);

    Restart();
    // Copies, not references: the SignIn calls below reset the answers that IdOf points into.
    const std::string idA = IdOf(a);
    const std::string idB = IdOf(b);
    SignIn(a);
    SignIn(b);
    EXPECT_EQ(IdOf(a), idA);
    EXPECT_EQ(IdOf(b), idB);
    // SignIn still asks for an account to be created if needed, so this shows that the device id
    // was found in the reopened file.
    EXPECT_FALSE(a.signedIn->newlyCreated);
    const auto& kept = a.signedIn->data.value();
    EXPECT_EQ(Currency(*kept.userInventory, "GE"), gemsAfter);
    bool ownsShark = false;
    for (const auto& hero : kept.userInventory->heroes) {
        ownsShark = ownsShark || hero.id == "h_shark";
    }
    EXPECT_TRUE(ownsShark);
    // Compares the whole list, so a friend stored twice would fail as well as a missing one.
    EXPECT_EQ(kept.userData->friends, std::vector<std::string>{idB});
    ASSERT_TRUE(kept.friendProfiles && kept.friendProfiles->size() == 1);
    EXPECT_EQ(kept.friendProfiles->front().id, idB);

    Queries::LoadCloudSaveRequest load;
    load.keys = std::vector<std::string>{"progress"};
    std::optional<Queries::LoadCloudSaveResponse> loaded;
    a.client.CloudSave.Load(load, [&](const Queries::LoadCloudSaveResponse& answer) { loaded = answer; });
    // Await returns a temporary, so data is copied out of it here; Find below then points into a
    // value that outlives this statement.
    const auto values = Await(loaded).data;
    ASSERT_TRUE(values.has_value());
    const auto* progress = values->Find("progress");
    // Find gives a pointer to an optional: null when the key is absent, an empty optional when the
    // key came without a value. Both must be ruled out before the double dereference.
    ASSERT_TRUE(progress != nullptr && progress->has_value());
    EXPECT_EQ(**progress, (std::vector<std::byte>{std::byte{1}, std::byte{2}, std::byte{3}}));
}

TEST_F(BackendTest, APurchaseResentAfterALostConnectionIsChargedOnce) {
    Player& a = AddPlayer("device-a");
    SignIn(a);
    const std::int32_t gems = Currency(Inventory(a), "GE");

    // Listens on the transport itself, so every purchase answer is collected, including the second
    // one after the reconnect, which no pending client call would be waiting for.
    std::vector<Queries::PurchaseItemResponse> answers;
    a.transport.Messages().AddListener<Queries::PurchaseItemResponse>(
        [&](const std::int32_t&, const Queries::PurchaseItemResponse& answer) { answers.push_back(answer); });
    Queries::PurchaseItemRequest purchase;
    // Set once and kept for both sends. The unchanged id is what makes the second frame a resend
    // and not another purchase.
    purchase.QueryId = Messaging::TypeIdProvider::GetNextQueryId();
    purchase.storeShelf = "COINS";
    purchase.storeId = 30;
    ASSERT_TRUE(a.transport.Send(purchase));
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 1; }));
    const std::int32_t paid = gems - Currency(Inventory(a), "GE");
    // With a price of 0, the check after the resend would pass even if the purchase had been
    // charged twice.
    ASSERT_GT(paid, 0);

    // The connection drops before the phone saw the answer; it reconnects, signs in and resends.
    a.transport.Disconnect();
    // SignIn waits for Connected, which the old connection could still satisfy, so the drop has to
    // be seen first.
    ASSERT_TRUE(PumpUntil([&] { return !a.transport.Connected(); }));
    SignIn(a);
    ASSERT_TRUE(a.transport.Send(purchase));
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    // With 100 gems and a price of 40, paid is 40 and the balance must still be 60 after the
    // resend; a second charge would leave 20.
    EXPECT_EQ(Currency(Inventory(a), "GE"), gems - paid);
    ASSERT_TRUE(answers[0].claimedItems && answers[1].claimedItems);
    EXPECT_EQ(answers[0].claimedItems->size(), answers[1].claimedItems->size());
}

TEST_F(BackendTest, ForgedStaleAndReplayedProofsAreRefused) {
    // A bare transport, because the test has to choose the proof itself. It isn't among the
    // players, so Pump doesn't update it and each wait below calls raw.Update on its own.
    Messaging::TcpClientTransport raw;
    std::vector<std::int32_t> outcomes;
    raw.Messages().AddListener<Queries::LogInResponse>(
        [&](const std::int32_t&, const Queries::LogInResponse&) { outcomes.push_back(0); });
    raw.Messages().AddListener<ErrorResponse>(
        [&](const std::int32_t&, const ErrorResponse& error) { outcomes.push_back(error.code); });
    const auto connect = [&] {
        raw.Connect("127.0.0.1", backend->Port());
        ASSERT_TRUE(PumpUntil([&] {
            raw.Update();
            return raw.Connected();
        }));
    };
    // Takes a copy and gives it a new query id, so sending one proof twice makes two distinct
    // requests, and the refusal at the end is due to the proof and not to a repeated id.
    const auto send = [&](Queries::LogInWithDeviceIDRequest request) {
        request.QueryId = Messaging::TypeIdProvider::GetNextQueryId();
        // Waiting for the list to grow keeps an earlier outcome from being taken for this one.
        const std::size_t before = outcomes.size();
        EXPECT_TRUE(raw.Send(request));
        EXPECT_TRUE(PumpUntil([&] {
            raw.Update();
            return outcomes.size() > before;
        }));
        return outcomes.empty() ? -1 : outcomes.back();
    };
    const auto& proof = config.settings.signIn;
    // Makes a valid proof for the given moment, so a case can pick its age without touching the
    // clock.
    const auto signed_ = [&](std::int64_t atMs) {
        Queries::LogInWithDeviceIDRequest request;
        request.deviceId = "device-raw";
        request.createAccount = true;
        EXPECT_TRUE(request.GenerateHash(proof.secret, proof.alphabet, proof.rolling, atMs).IsOk());
        return request;
    };
    connect();

    // Correct in all but the first character of the hash, which becomes 'B' if it was 'A' and 'A'
    // otherwise, so it is sure to differ from the real one.
    auto forged = signed_(Utility::Time::UtcNow());
    (*forged.hash)[0] = (*forged.hash)[0] == 'A' ? 'B' : 'A';
    EXPECT_NE(send(forged), 0);
    EXPECT_NE(send(signed_(Utility::Time::UtcNow() - 60 * 60 * 1000)), 0) << "an hour old";

    const auto fresh = signed_(Utility::Time::UtcNow());
    // This acceptance shows that the two refusals above came from the proofs and not from the
    // setup.
    EXPECT_EQ(send(fresh), 0);
    raw.Disconnect();
    ASSERT_TRUE(PumpUntil([&] {
        raw.Update();
        return !raw.Connected();
    }));
    // The replay goes over a new connection, so that its refusal can't be put down to the old one
    // being signed in already.
    connect();
    EXPECT_NE(send(fresh), 0) << "the same proof on a new connection";
}

} // namespace
} // namespace Lumio::Backend
