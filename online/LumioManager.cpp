/*
 * Wires the backend client to the game-side modules and drives both from the engine's callbacks.
 * OnAwake sets up the modules and shares their state with LumioLinker and the local data readers,
 * Start begins signing in, and Update pumps the client each frame. The query operator is shared by
 * the whole process, so each start and frame checks that it serves this manager's queries. The
 * initialized_ flag gates the callbacks, which keeps a refused second instance from touching
 * shared state.
 */
#include "online/LumioManager.h"

#include "engine/core/Object.h"
#include "foundation/storage/GraphicsSettings.h"
#include "foundation/storage/LocalData.h"
#include "lumio/messaging/NetworkKeepAlive.h"
#include "models/SharedCatalog.h"
#include "models/utility/SignInHashSettings.h"
#include "models/utility/Time.h"
#include "online/LumioLinker.h"
#include "online/containers/Title.h"
#include "ui/localization/LocalizationEvents.h"

namespace Vorn::Networking {

namespace {

// A file that can't be loaded gives default settings instead of stopping construction.
Lumio::Utility::SignInHashSettings LoadSignIn() {
    auto settings = Lumio::Utility::SignInHashSettings::Load(Lumio::Utility::SignInHashSettings::DefaultPath);
    return settings ? settings.Value() : Lumio::Utility::SignInHashSettings{};
}

// Start and OnDestroy both build the listener here, so the one removed is bound exactly like the
// one added.
Engine::Action<Vorn::UI::FontPreset*> FontListener(LumioManager* manager) {
    return Engine::Action<Vorn::UI::FontPreset*>::Bind<&LumioManager::OnFontChanged>(manager);
}

// The local player record reads the signed-in user data and the trophy road through these, e.g. for the
// actions the player has unlocked, which its match record carries. They look the manager up on every
// read, so they outlive any one manager.
void InstallLocalDataReaders() {
    auto& sources = Vorn::Game::LocalData::Sources();
    // Null stands for "no manager" as well as "no user data yet". The pointer leads into the
    // container's current value, so readers should use it at once and not keep it.
    sources.userData = []() -> const Lumio::Shared::Models::UserDataModel* {
        const LumioManager* manager = LumioManager::HasInstanceCheck() ? LumioManager::Inst() : nullptr;
        return manager != nullptr ? manager->User.Data.Value.get() : nullptr;
    };
    sources.trophyRoadItems = []() -> const std::vector<Lumio::Shared::Models::TrophyRoadRewardItem>* {
        const auto& trophyRoad = Title::TrophyRoad();
        return trophyRoad.HasNonDefaultValue() ? &trophyRoad.Value.items : nullptr;
    };
    Vorn::Game::GraphicsSettings::Source() = []() -> const Lumio::Shared::Models::GraphicsSettings* {
        const auto& graphics = Title::Settings::Graphics();
        return graphics.HasNonDefaultValue() ? &graphics.Value : nullptr;
    };
}

} // namespace

const std::shared_ptr<LumioClientNetworkQueryOperator>& LumioManager::QueryOperator() {
    static const auto queryOperator = std::make_shared<LumioClientNetworkQueryOperator>();
    return queryOperator;
}

// Client uses *transport_ while being built. That works because transport_ is declared before
// Client, which also means the client is destroyed before its transport.
LumioManager::LumioManager()
    : transport_(std::make_unique<Lumio::Messaging::TcpClientTransport>(QueryOperator())),
      Client(*transport_, LoadSignIn()) {}

LumioManager::~LumioManager() = default;

void LumioManager::OnAwake() {
    // Bind now: a second manager made before anyone asked for the instance must not start too.
    if (Inst() != this) {
        Engine::Object::Destroy(gameObject());
        // Since initialized_ stays false, later callbacks on this refused instance return at once
        // and its OnDestroy leaves the live manager's state alone.
        isBeingDestroyed = true;
        return;
    }
    initialized_ = true;
    // The sign-in module first: it must hear the connection events before any other module.
    Auth.SetUp(this);
    User.SetUp(this);
    Inventory.SetUp(this);
    Friends.SetUp(this);
    Teams.SetUp(this);
    Rooms.SetUp(this);
    Error.SetUp(this);
    LinkGroups(true);
    InstallLocalDataReaders();
    Lumio::Utility::Time::SetTimeProvider(std::make_shared<RealtimeSinceStartupTimeProvider>());
}

// Every client hands the shared operator its own queries when built, so a refused second manager would
// leave the operator on its queries; the live one takes it back.
void LumioManager::AttachQueryOperator() {
    Lumio::Messaging::NetworkQueryOperator& current = *QueryOperator();
    Lumio::Messaging::NetworkQueries* queries = &Client.Client.Queries();
    if (current.Queries() != queries) {
        // The qualified name calls the base class's SetUp without virtual dispatch, so just the
        // queries are replaced.
        current.Lumio::Messaging::NetworkQueryOperator::SetUp(queries);
    }
}

// The hooks capture this manager's raw pointer, so they must be emptied before it goes away. Their
// order is status, publish, membership test, join.
void LumioManager::LinkGroups(bool link) {
    if (!link) {
        LumioLinker::Team = {};
        LumioLinker::Room = {};
        return;
    }
    LumioLinker::Team = {[this] { return &Teams.MyStatus; }, [this] { Teams.PublishMyStatus(); },
                         [this] { return Teams.Current != nullptr; },
                         [this](const std::string& id) { Teams.Join(id); }};
    LumioLinker::Room = {[this] { return &Rooms.MyStatus; }, [this] { Rooms.PublishMyStatus(); },
                         [this] { return Rooms.Current != nullptr; },
                         [this](const std::string& id) { Rooms.Join(id); }};
}

void LumioManager::Start() {
    if (!initialized_) {
        return;
    }
    // Tells OnDestroy that the operator set-up and the font listener exist and need undoing; a
    // manager destroyed before Start has neither.
    started_ = true;
    AttachQueryOperator();
    QueryOperator()->SetUp(this);
    Vorn::UI::LocalizationEvents::OnFontChanged.Add(FontListener(this));
    Auth.Start();
}

void LumioManager::Update() {
    if (!initialized_) {
        return;
    }
    AttachQueryOperator();
    Client.Update();
}

void LumioManager::OnApplicationPause(bool paused) {
    if (!initialized_) {
        return;
    }
    // There is nothing to pause without a live connection. Going to the background passes 120
    // seconds to the keep-alive, coming back passes 1.
    if (Lumio::Messaging::NetworkConnection* connection = Client.Client.Connection();
        connection != nullptr && Client.Client.Connected()) {
        Client.Client.KeepAlive().Pause(*connection, paused ? PauseSeconds : ResumeSeconds);
    }
}

// Readiness latches: once it is true the four sources are not checked again, and it drops back in
// OnDestroy.
void LumioManager::CheckReady() {
    if (IsReady.Value) {
        return;
    }
    const bool ready = Lumio::Shared::Models::SharedCatalog::IsFetched() && Title::IsFetched &&
                       User.IsFetched() && Inventory.IsFetched();
    if (ready) {
        IsReady.UpdateValue(true);
    }
}

// The data is unchanged, so listeners must tolerate hearing the same values again.
void LumioManager::OnFontChanged(Vorn::UI::FontPreset*) {
    User.RaiseAllOnUpdated();
    Inventory.RaiseAllOnUpdated();
}

void LumioManager::OnDestroy() {
    MonoSingleton<LumioManager>::OnDestroy();
    if (!initialized_) {
        return;
    }
    initialized_ = false;
    // The linker loses its hooks first, so it can't write to modules that are being torn down. The
    // modules then go before the connection closes, and IsReady falls last, when catalog and title
    // data are already gone.
    LinkGroups(false);
    if (started_) {
        QueryOperator()->Destroy(this);
        Vorn::UI::LocalizationEvents::OnFontChanged.Remove(FontListener(this));
    }
    Auth.Destroy();
    User.Destroy();
    Inventory.Destroy();
    Friends.Destroy();
    Teams.Destroy();
    Rooms.Destroy();
    Error.Destroy();
    Client.Client.Disconnect();
    Lumio::Shared::Models::SharedCatalog::Destroy();
    Title::Destroy();
    IsReady.TryUpdateValue(false);
}

} // namespace Vorn::Networking
