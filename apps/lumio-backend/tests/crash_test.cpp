// The lumio-backend program killed (SIGKILL) in the middle of a load and started again on the same
// database: the clients reconnect, sign in again and resend every spend they had no answer to, with its
// query id and bytes. No acknowledged spend may be lost and none applied twice: every stored inventory
// ends at its starting coins minus the spends its client was told of.

#include "lumio/client/LumioClient.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/CurrencyMessages.h"
#include "lumio/schema/SignInMessages.h"
#include "lumio/schema/TypeIdProvider.h"
#include "models/utility/Logger.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <list>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program. It is passed on so that the child runs with the
// test's own environment.
extern char** environ;

namespace Lumio {
namespace {

using Clock = std::chrono::steady_clock;
namespace Q = Shared::Queries;

// The program on a database file, listening on a free loopback port.
class BackendProcess {
public:
    // Starts the program with its standard output on a pipe and returns once the port line is read
    // or the wait is over. It does not throw for a failed start: the port stays 0, and the test
    // has to check that.
    explicit BackendProcess(const std::filesystem::path& database) {
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child writes its port line into the pipe through its standard output; the reading
        // end is of no use to it and is closed there.
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string program = LUMIO_BACKEND_PROGRAM;
        const std::string db = database.string();
        // posix_spawn wants an array of char pointers that ends in null. The pointers refer into
        // program and db, so both strings must live until the spawn has returned.
        std::vector<char*> args{const_cast<char*>(program.c_str()),
                                const_cast<char*>("--db"),
                                const_cast<char*>(db.c_str()),
                                const_cast<char*>("--port"),
                                const_cast<char*>("0"),
                                const_cast<char*>("--bind"),
                                const_cast<char*>("127.0.0.1"),
                                nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, args.data(), environ) != 0) {
            // Marks that there is no process, so that ReadPort does not wait and Kill does not
            // signal anything.
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The parent's writing end is closed just above, so a child that dies early shows up as
        // end of file instead of costing the full wait. The pipe can be closed afterwards because
        // the program prints nothing more to standard output once the port line is out.
        ReadPort(out[0]);
        ::close(out[0]);
    }
    ~BackendProcess() { Kill(); }
    // A copy would hold the same process id, and both destructors would try to kill it.
    BackendProcess(const BackendProcess&) = delete;
    BackendProcess& operator=(const BackendProcess&) = delete;

    // 0 when it did not come up.
    std::uint16_t Port() const { return port_; }
    // SIGKILL cannot be caught, so the program gets no chance to close its database in order.
    // Waiting for it reaps the process and makes sure it is gone before another one opens the same
    // file. Resetting the id lets the destructor call this again without effect.
    void Kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

private:
    void ReadPort(int out) {
        static constexpr std::string_view kListening = "lumio-backend: listening on port ";
        std::string text;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        // Output may arrive in pieces, so the text grows until a newline shows that the line is
        // complete. The poll of 100 ms keeps the 20 second deadline in view even when nothing is
        // written.
        while (pid_ > 0 && Clock::now() < deadline && text.find('\n') == std::string::npos) {
            pollfd ready{out, POLLIN, 0};
            if (::poll(&ready, 1, 100) > 0) {
                char chunk[256];
                const ssize_t read = ::read(out, chunk, sizeof(chunk));
                // End of file or an error: the child can no longer name a port, so it stays 0.
                if (read <= 0) {
                    return;
                }
                text.append(chunk, static_cast<std::size_t>(read));
            }
        }
        if (const auto at = text.find(kListening); at != std::string::npos) {
            // stoi stops at the first character that is not a digit, so "port 40123\n" gives
            // 40123.
            port_ = static_cast<std::uint16_t>(std::stoi(text.substr(at + kListening.size())));
        }
    }

    pid_t pid_ = -1;
    std::uint16_t port_ = 0;
};

// Answers -1 both without an inventory and without a "CO" entry, so neither can be mistaken for a
// balance of 0.
std::int32_t CoinsOf(const std::optional<Shared::Models::UserInventoryModel>& inventory) {
    if (!inventory) {
        return -1;
    }
    const auto coins = inventory->currency.find("CO");
    return coins == inventory->currency.end() ? -1 : coins->second;
}

// One phone: signs in by device id on every connect, spends one coin at a time with ids of its own
// choosing, and resends the spend it had no answer to after signing in again.
struct Phone {
    // The callbacks capture this, so a Phone must stay at the address where it was built.
    Phone(const Utility::SignInHashSettings& signIn, int n)
        : client(transport, signIn), deviceId("crash-" + std::to_string(n)) {
        // Runs on each connect, so after the restart the same device id leads back to the same
        // account and its stored coins.
        client.Client.OnConnected.Add([this] {
            Q::LogInWithDeviceIDRequest request;
            request.deviceId = deviceId;
            request.createAccount = true;
            request.dataRequest = Q::CombinedDataParams(true);
            client.Auth.LogIn(std::move(request));
        });
        client.Auth.OnLogInResponse.Add([this](const Q::LogInResponse& response) {
            signedIn = true;
            // Answers count again from here on, in time for the one to the resend below.
            deaf = false;
            coinsAtSignIn = CoinsOf(response.data ? response.data->userInventory : std::nullopt);
            // Taken from the first sign-in only. The balance at the second already has spends
            // taken off, and using it would hide a lost or doubled one.
            if (startingCoins < 0) {
                startingCoins = coinsAtSignIn;
            }
            // Sends the stored request itself, with its old query id, so the backend can recognise
            // a spend it has already applied. At the first sign-in nothing is pending, so resent
            // stays 0.
            if (pending) {
                ++resent;
                client.Client.Send(*pending);
            }
        });
        client.Client.OnDisconnected.Add([this] { signedIn = false; });
        client.Client.Messages().AddListener<Q::ConsumeCurrencyResponse>(
            [this](const std::int32_t&, const Q::ConsumeCurrencyResponse& response) {
                // While deaf, the answer is ignored and pending stays set, just as if the
                // connection had broken before it arrived. The id check keeps an answer to another
                // query from settling this spend.
                if (pending && response.QueryId == pending->QueryId && !deaf) {
                    // A refused spend counts as answered but not as spent, since it should have
                    // taken no coin.
                    spent += response.isSuccess ? 1 : 0;
                    ++answered;
                    pending.reset();
                }
            });
    }

    // Call it only with nothing pending: a second call would overwrite the unanswered spend, which
    // could then be neither matched nor resent.
    void SpendOne() {
        Q::ConsumeCurrencyRequest spend;
        spend.currency = "CO";
        spend.amount = 1;
        spend.QueryId = Messaging::TypeIdProvider::GetNextQueryId();
        pending = spend;
        client.Client.Send(spend);
    }

    // Declared before client, which is constructed with it; members are destroyed in reverse, so
    // the transport outlives its user.
    Messaging::TcpClientTransport transport;
    Client::LumioClient client;
    std::string deviceId;
    bool signedIn = false;
    // Answers that arrive now are lost with the connection (the phone never reads them).
    bool deaf = false;
    std::int32_t startingCoins = -1;
    std::int32_t coinsAtSignIn = -1;
    std::optional<Q::ConsumeCurrencyRequest> pending;
    int spent = 0;
    int answered = 0;
    int resent = 0;
};

class CrashTest : public ::testing::Test {
protected:
    CrashTest() { Utility::Logger::PushInfo = false; }
    ~CrashTest() override {
        // The clients go before their files. The backend processes are locals of the test body, so
        // they have already been killed when the folder is removed.
        phones.clear();
        std::filesystem::remove_all(dir);
    }

    // Drives all the phones from the test's own thread; nothing else updates the clients, so
    // outside this loop arriving answers lie unread. The condition is tested first, then the
    // optional step runs and each client is updated. It returns false after 20 seconds, so a hang
    // becomes a failed assertion.
    bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step = {}) {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (Clock::now() > deadline) {
                return false;
            }
            if (step) {
                step();
            }
            for (Phone& phone : phones) {
                phone.client.Update();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }

    bool All(const std::function<bool(const Phone&)>& holds) const {
        for (const Phone& phone : phones) {
            if (!holds(phone)) {
                return false;
            }
        }
        return true;
    }

    int Answered() const {
        int answered = 0;
        for (const Phone& phone : phones) {
            answered += phone.answered;
        }
        return answered;
    }

    void StartAll(std::uint16_t port) {
        for (Phone& phone : phones) {
            phone.client.Start("127.0.0.1", port);
        }
    }

    // The process id in the name keeps test runs at the same time out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorn-crash-" + std::to_string(::getpid()));
    // A list, because it does not move its elements when it grows, and the callbacks hold their
    // phone's address.
    std::list<Phone> phones;
};

TEST_F(CrashTest, AKilledBackendLosesNoAnsweredSpendAndAppliesNoResendTwice) {
    static constexpr int kPhones = 16;
    static constexpr int kAnswersBeforeTheKill = 400;
    std::filesystem::create_directories(dir);
    const auto database = dir / "backend.sqlite";
    // The program is started without --sign-in and inherits the working directory, so both sides
    // read their constants from the same default file.
    auto signIn = Utility::SignInHashSettings::Load(Utility::SignInHashSettings::DefaultPath);
    ASSERT_TRUE(signIn.IsOk()) << signIn.GetError().message;
    for (int i = 0; i < kPhones; ++i) {
        phones.emplace_back(signIn.Value(), i);
    }

    auto first = std::make_unique<BackendProcess>(database);
    ASSERT_NE(first->Port(), 0) << "the backend did not start";
    StartAll(first->Port());
    ASSERT_TRUE(PumpUntil([&] { return All([](const Phone& p) { return p.signedIn; }); }));
    // Even a phone that received all 400 answers would have a coin left, so spends are not refused
    // for want of coins.
    ASSERT_TRUE(All([](const Phone& p) { return p.startingCoins > kAnswersBeforeTheKill; }));

    // Every phone keeps one spend on its way.
    const auto sendRound = [&](int parity) {
        // n counts every phone, including those skipped, so a phone keeps its parity from round to
        // round. A negative parity takes all phones, 0 the even places and 1 the odd ones.
        int n = 0;
        for (Phone& phone : phones) {
            if (!phone.pending && (parity < 0 || n % 2 == parity)) {
                phone.SpendOne();
            }
            ++n;
        }
    };
    // With 16 phones this comes to about 25 answered spends each before the kill.
    ASSERT_TRUE(PumpUntil([&] { return Answered() >= kAnswersBeforeTheKill; }, [&] { sendRound(-1); }));
    // Then every phone has one without an answer: half of them sent it well before the kill, so the
    // backend has most likely committed it and the answer is lost; the other half right before it.
    for (Phone& phone : phones) {
        // Set before the last rounds, so that no answer can settle a spend from now on. Phones
        // that still have a spend on its way are skipped by sendRound and keep that one.
        phone.deaf = true;
    }
    sendRound(0);
    // Gives the backend time to handle the first half. The clients are not updated meanwhile, so
    // what it answers stays unread.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sendRound(1);
    first->Kill();
    // Lets each client notice the broken connection before it is started again. Answers still
    // delivered during this wait are ignored, because the phones are deaf.
    ASSERT_TRUE(PumpUntil([&] { return All([](const Phone& p) { return !p.signedIn; }); }));
    ASSERT_TRUE(All([](const Phone& p) { return p.pending.has_value(); }));

    // The same database file, but a newly chosen port, which is why the clients are started again
    // with second.Port().
    BackendProcess second(database);
    ASSERT_NE(second.Port(), 0) << "the backend did not start again";
    StartAll(second.Port());
    // Being signed in is not enough: the resend goes out at sign-in, and its answer has to be in
    // before the totals mean anything.
    ASSERT_TRUE(PumpUntil([&] { return All([](const Phone& p) { return p.signedIn && !p.pending; }); }));

    // What each phone was told against what is stored.
    int read = 0;
    for (Phone& phone : phones) {
        // Exactly one sign-in found a pending spend, the one after the restart; a higher number
        // would mean another reconnect on the way.
        EXPECT_EQ(phone.resent, 1) << phone.deviceId;
        Q::CombinedDataParams parts;
        parts.userInventory = true;
        // Reads the stored inventory anew, because the balance that came with the second sign-in
        // may predate the resent spend.
        phone.client.Data.GetCombined.Execute(
            Q::GetCombinedDataRequest(parts),
            [&read, &phone](const Q::GetCombinedDataResponse& response) {
                // With 1000 coins at the start and 26 spends confirmed, 974 must be stored; 975
                // would mean a confirmed spend was lost, 973 that one was applied twice.
                EXPECT_EQ(CoinsOf(response.result ? response.result->userInventory : std::nullopt),
                          phone.startingCoins - phone.spent)
                    << phone.deviceId;
                ++read;
            },
            [&read, &phone](const auto&, const Messaging::InternalMessages::ErrorResponse& error) {
                // A refused read is a failure but is counted too, so the wait below ends at once
                // instead of running into its deadline.
                ADD_FAILURE() << phone.deviceId << " read refused: " << error.code;
                ++read;
            });
    }
    // The callbacks write to read by reference, so the test waits here for all 16 answers, good or
    // bad, before that variable goes away.
    ASSERT_TRUE(PumpUntil([&] { return read == kPhones; }));
}

} // namespace
} // namespace Lumio
