/*
 * Runs a real backend beside the client code and steps it through the base fixture's pump, so
 * tests can wait for sign-in, lost connections and reconnection inside one process. The
 * constructor starts the backend; StoreEndpoint then records its address for a manager to find,
 * and MakeSigningInManager supplies the log-in. Count collects what the manager and the game
 * events report. Administer opens a second connection to edit a stored player, and adds that
 * connection to the pump while it works.
 */
#pragma once
// The whole road as the game meets it: the stand-in backend in this process on a database file and a
// backend manager signing in by device id.

#include "ManagerFixture.h"
#include "backend/core/testing/BackendFixture.h"
#include "backend/server/LumioBackend.h"
#include "foundation/core/GameEvents.h"
#include "lumio/messaging/TcpClientTransport.h"
#include "lumio/schema/AdminMessages.h"
#include "lumio/schema/SignInMessages.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Networking::Testing {

class EndToEndFixture : public ManagerFixture {
protected:
    EndToEndFixture() {
        // Port 0 lets the system pick a free port, so parallel runs do not collide; StoreEndpoint
        // asks the backend which one it got.
        StartBackend(0);
        pump = [this] {
            // StopBackend leaves the pointer empty while the manager is still being stepped, as in
            // a test of a lost connection.
            if (backend) {
                backend->Update();
            }
        };
    }

    // The manager goes first: its last raises reach the counters below while they still exist.
    ~EndToEndFixture() override {
        Engine::Application::Shutdown();
        // The game events are static and would otherwise keep actions that point into this
        // destroyed fixture.
        Vorn::Game::GameEvents::OnLumioDisconnected.Remove(countDisconnected);
        Vorn::Game::GameEvents::OnLumioReconnected.Remove(countReconnected);
    }

    /// Counts the readiness raises and the states they came in, and the lost and regained connections.
    void Count(LumioManager* manager) {
        // The state is read during the raise itself, so the entries at one index of statesAtReady
        // and readyValues belong together.
        manager->IsReady.AddListener(Engine::Action<const bool&>([this, manager](const bool& value) {
                                         statesAtReady.push_back(manager->Auth.State.Value);
                                         readyValues.push_back(value);
                                     }),
                                     ShouldRaise::False);
        Vorn::Game::GameEvents::OnLumioDisconnected.Add(countDisconnected);
        Vorn::Game::GameEvents::OnLumioReconnected.Add(countReconnected);
    }

    // The administrators' proof constants of these tests only.
    static constexpr char16_t kAdminSecret[] = u"administration secret of the online tests";
    static constexpr char16_t kAdminAlphabet[] = u"ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

    static Lumio::Backend::BackendSettings Settings() {
        auto settings = Lumio::Backend::Testing::TestSettings();
        // Administer builds its proof from the same secret, alphabet and rolling value, so a
        // change here has to be made there as well.
        Lumio::Utility::SignInHashSettings admin;
        admin.rolling = settings.signIn.rolling;
        admin.secret = kAdminSecret;
        admin.alphabet = kAdminAlphabet;
        settings.adminSignIn = admin;
        return settings;
    }

    void StartBackend(std::uint16_t port) {
        // The path does not change between calls, so a backend started again after StopBackend
        // opens the same database file.
        Lumio::Backend::LumioBackendConfig config{folder.Path() + "/backend.sqlite", Settings()};
        // The constructor has already used the default folder; a test that sets contentDir has to
        // stop and start the backend for it to count.
        config.settings.contentDir = contentDir;
        auto created = Lumio::Backend::LumioBackend::Create(config);
        // A failed assertion returns from this function alone, and the calling test goes on unless
        // it checks for the failure.
        ASSERT_TRUE(created) << created.GetError().message;
        backend = std::move(created).Value();
        ASSERT_TRUE(backend->Start(port, "127.0.0.1"));
    }

    // Coming back on the same port means reading Port() before this call and passing it to
    // StartBackend.
    void StopBackend() { backend.reset(); }

    /// The stored connection settings name the backend (as a previous fetch left them).
    void StoreEndpoint() {
        // Needs a started backend, because the port is not known earlier.
        Engine::PlayerPrefs::SetString(LumioAuth::ConnectionSettingsKey,
                                       "{\"endpoints\":[\"127.0.0.1:" + std::to_string(backend->Port()) +
                                           "\"],\"parameters\":{}}");
    }

    /// A manager whose stored log-in is the device-id one.
    LumioManager* MakeSigningInManager(const std::string& deviceId) {
        LumioManager* manager = MakeManager();
        // The action outlives this call, so it holds its own copy of the device id and builds a
        // new request on each run.
        manager->Auth.SetLogInMethod(Engine::Action<>([manager, deviceId] {
            Lumio::Shared::Queries::LogInWithDeviceIDRequest request;
            request.deviceId = deviceId;
            request.createAccount = true;
            request.dataRequest = Lumio::Shared::Queries::CombinedDataParams(true);
            manager->Client.Auth.LogIn(std::move(request));
        }));
        return manager;
    }

    /// Changes the player's stored record through the administration requests.
    void Administer(const std::string& userId, const std::function<void(Lumio::Admin::UserExport&)>& change) {
        Lumio::Messaging::TcpClientTransport admin;
        admin.Connect("127.0.0.1", backend->Port());
        // The wait needs both ends to move: the backend has to accept the connection and the admin
        // transport has to notice it.
        pump = [&] {
            backend->Update();
            admin.Update();
        };
        ASSERT_TRUE(StepUntil([&] { return admin.Connected(); }));
        // Turns a request with callbacks into a plain call that returns the answer. The response
        // type cannot be deduced from the argument, so callers name it through the template
        // operator() syntax.
        const auto ask = [&]<class TResponse, class TRequest>(TRequest request) {
            std::optional<TResponse> answer;
            bool done = false;
            admin.Queries().Request<TRequest, TResponse>(
                std::move(request),
                [&](const TResponse& response) {
                    answer = response;
                    done = true;
                },
                [&](const TRequest&, const Lumio::Messaging::InternalMessages::ErrorResponse&) {
                    // An error ends the wait but leaves the answer empty, which the assertions
                    // around the calls then report.
                    done = true;
                });
            EXPECT_TRUE(StepUntil([&] { return done; }));
            return answer;
        };
        auto proof =
            Lumio::Admin::AdminLogInRequest::Create(kAdminSecret, kAdminAlphabet, Settings().signIn.rolling);
        ASSERT_TRUE(proof);
        // The log-in goes first because the requests after it are administration requests on this
        // same connection.
        ASSERT_TRUE((ask.template operator()<Lumio::Admin::AdminLogInResponse>(proof.Value())));
        Lumio::Admin::AdminGetUsersRequest get;
        get.filter = "id = \"" + userId + "\"";
        const auto users = ask.template operator()<Lumio::Admin::AdminGetUsersResponse>(get);
        // Exactly one match is required before front() is read, so an unknown id fails here and
        // not in the copy below.
        ASSERT_TRUE(users && users->users && users->users->size() == 1u);
        Lumio::Admin::UserExport user = users->users->front();
        // The inventory is optional in the export; this check lets the change function use it
        // directly.
        ASSERT_TRUE(user.inventory);
        change(user);
        Lumio::Admin::AdminSetUsersRequest set;
        // The whole record goes back under its id, so fields that the change left alone are sent
        // as they were read.
        set.users = std::map<std::string, Lumio::Admin::UserExport>{{userId, user}};
        ASSERT_TRUE((ask.template operator()<Lumio::Admin::AdminSetUsersResponse>(set)));
        pump = [this] { backend->Update(); };
    }

    bool SignedIn(const LumioManager* manager) const {
        return manager->Auth.State.Value == State::Authenticated;
    }

    std::string contentDir = "assets/backend";
    std::unique_ptr<Lumio::Backend::LumioBackend> backend;
    std::vector<State> statesAtReady;
    std::vector<bool> readyValues;
    int disconnected = 0;
    int reconnected = 0;
    // Kept as members because Remove has to be given an action equal to the one that Add received.
    Engine::Action<> countDisconnected{[this] { ++disconnected; }};
    Engine::Action<> countReconnected{[this] { ++reconnected; }};
};

} // namespace Vorn::Networking::Testing
