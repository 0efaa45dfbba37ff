/*
 * Keeps mission sets, their trackers and the cloud save in step. Retrieve fills the containers
 * from stored bytes or has them generate a set; OnCollectionUpdated then matches the trackers to
 * the unfinished missions. A tracker reports through OnMissionProgressChanged, which sets a
 * deadline that Update watches and SaveModified serves by writing the sets whose bytes differ.
 * OnAwake must have run before the hooks deliver anything, and OnDestroy undoes them. Load answers
 * arrive later, perhaps after the manager is gone, so they reach it through a Ref.
 */
#include "missions/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/core/GameEvents.h"
#include "foundation/tools/ToolsInvoke.h"
#include "missions/MissionExtensions.h"
#include "missions/MissionTrackTable.h"
#include "missions/MissionsTitle.h"
#include "online/LumioManager.h"
#include "online/OnlineTeardown.h"

#include <algorithm>
#include <cstddef>

namespace Vorn::Gameplay::Missions {

namespace {

using Lumio::Shared::Queries::CloudSaveOptions;
using Lumio::Shared::Utility::CompressionType;

CloudSaveOptions Options(std::int32_t ttl) {
    CloudSaveOptions options;
    options.ttl = ttl;
    options.compression = CompressionType::Deflate;
    return options;
}

// The result holds a value even for zero bytes, whereas Retrieve takes an empty stored value as
// missing and generates a new set.
std::optional<std::vector<std::byte>> AsStored(const MissionContainer::Bytes& bytes) {
    std::vector<std::byte> stored(bytes.size());
    std::transform(bytes.begin(), bytes.end(), stored.begin(), [](std::uint8_t b) { return std::byte{b}; });
    return stored;
}

MissionContainer::Bytes AsBytes(const std::vector<std::byte>& stored) {
    MissionContainer::Bytes bytes(stored.size());
    std::transform(stored.begin(), stored.end(), bytes.begin(),
                   [](std::byte b) { return std::to_integer<std::uint8_t>(b); });
    return bytes;
}

// Null while there is no LumioManager, so callers test the result before they talk to the backend.
Lumio::Client::LumioClient* Client() {
    auto* lumio = Networking::LumioManager::Inst();
    return lumio != nullptr ? &lumio->Client : nullptr;
}

} // namespace

MissionManager::MissionManager() {
    // Two days and eight days: a set not saved again lapses on the backend a little after its period.
    containers_.push_back(std::make_unique<MissionContainer>(MissionContainer::DailyKey, Options(172800)));
    containers_.push_back(std::make_unique<MissionContainer>(MissionContainer::WeeklyKey, Options(691200)));
}

MissionManager::~MissionManager() = default;

// Carries over the two settings but not the containers, trackers, pending save time or loads under
// way, which stay with their own object.
MissionManager& MissionManager::operator=(const MissionManager& other) {
    MonoSingleton<MissionManager>::operator=(other);
    debug = other.debug;
    active_ = other.active_;
    return *this;
}

void MissionManager::OnAwake() {
    // Tells OnDestroy that there are hooks to undo.
    awake_ = true;
    // Hooked up before the containers are set up and the online listeners join, so that a
    // collection update they cause finds its handler in place.
    MissionContainer::OnCollectionUpdated.Add(
        Engine::Action<Lumio::Custom::MissionCollection&>::Bind<&MissionManager::OnCollectionUpdated>(this));
    for (auto& container : containers_) {
        container->SetUp(this);
    }
    IMissionsManager::Install(this);
    Networking::OnlineTeardown::Join(Networking::OnlineTeardown::Slot::MissionManager, gameObject());
    // Buckets and backend readiness can come in either order. Each handler also tests the other
    // condition, so the later of the two starts the load.
    MissionsTitle::Missions().AddListener(
        Engine::Action<const MissionBuckets&>::Bind<&MissionManager::OnBucketsUpdated>(this),
        Networking::ShouldRaise::IfNonDefaultValue);
    if (auto* lumio = Networking::LumioManager::Inst()) {
        lumio->IsReady.AddListener(Engine::Action<const bool&>::Bind<&MissionManager::OnLumioReady>(this),
                                   Networking::ShouldRaise::IfNonDefaultValue);
    }
}

void MissionManager::OnDestroy() {
    MonoSingleton<MissionManager>::OnDestroy();
    // An instance that never awoke has joined nothing, and undoing hooks here could disturb the
    // slot of another one.
    if (!awake_) {
        return;
    }
    awake_ = false;
    MissionContainer::OnCollectionUpdated.Remove(
        Engine::Action<Lumio::Custom::MissionCollection&>::Bind<&MissionManager::OnCollectionUpdated>(this));
    MissionsTitle::Missions().RemoveListener(
        Engine::Action<const MissionBuckets&>::Bind<&MissionManager::OnBucketsUpdated>(this));
    // Asked first so that Inst() is called during teardown only when an instance exists.
    if (Networking::LumioManager::HasInstance()) {
        Networking::LumioManager::Inst()->IsReady.RemoveListener(
            Engine::Action<const bool&>::Bind<&MissionManager::OnLumioReady>(this));
    }
    // Another manager may have been installed since; that one must stay.
    if (IMissionsManager::Installed() == this) {
        IMissionsManager::Install(nullptr);
    }
    Networking::OnlineTeardown::Leave(Networking::OnlineTeardown::Slot::MissionManager, gameObject());
    // The trackers go with their owner: none may call back into a destroyed manager.
    for (auto& tracker : trackers_) {
        tracker->Destroy();
    }
    trackers_.clear();
}

void MissionManager::Update() {
    // Trackers retired since the last frame are freed here, outside their own handlers.
    retired_.clear();
    // NoSavePending is the largest float, so this test stays false until a progress change sets a
    // nearer time. The initial 0 makes one early pass, which skips sets that are not loaded yet.
    if (Engine::Time::time() > nextSaveTime_) {
        SaveModified();
    }
}

void MissionManager::SetActive(bool value) {
    if (value == active_) {
        return;
    }
    active_ = value;
    OnActiveChanged();
}

MissionContainer* MissionManager::Container(const std::string& saveKey) const {
    for (const auto& container : containers_) {
        if (container->SaveKey == saveKey) {
            return container.get();
        }
    }
    return nullptr;
}

std::vector<std::string>
MissionManager::KeysOrAll(const std::vector<std::string>& saveKeys,
                          const std::vector<std::unique_ptr<MissionContainer>>& containers) {
    // An empty list stands for all containers, so a caller cannot use it to ask for none.
    if (!saveKeys.empty()) {
        return saveKeys;
    }
    std::vector<std::string> all;
    for (const auto& container : containers) {
        all.push_back(container->SaveKey);
    }
    return all;
}

// Writes without comparing against savedVersion, unlike SaveModified. Unknown keys are passed
// over, and if no known key is left an error is logged and nothing is sent.
void MissionManager::Save(const std::vector<std::string>& saveKeys) {
    Lumio::Shared::Queries::CloudSaveRequest request;
    request.data.emplace();
    request.options.emplace();
    for (const auto& key : KeysOrAll(saveKeys, containers_)) {
        MissionContainer* container = Container(key);
        if (container == nullptr) {
            continue;
        }
        auto value = container->Serialize();
        request.data->insert_or_assign(key, AsStored(value));
        request.options->insert_or_assign(key, container->Options);
        container->savedVersion = std::move(value);
    }
    if (request.data->empty()) {
        Engine::Debug::LogError("Save Data length == 0");
        return;
    }
    if (auto* client = Client()) {
        client->CloudSave.Save(std::move(request), {});
    }
}

void MissionManager::SaveModified() {
    // This pass covers the changes made so far, so the pending deadline is dropped, also when the
    // call comes from outside Update.
    nextSaveTime_ = NoSavePending;
    Lumio::Shared::Queries::CloudSaveRequest request;
    request.data.emplace();
    request.options.emplace();
    for (auto& container : containers_) {
        // No missions or no reset time means that the set has not been loaded or generated;
        // writing it would put an empty set over the stored one.
        if (container->Missions().empty() || container->collection.nextResetUTC <= 0) {
            continue;
        }
        auto value = container->Serialize();
        // Equal bytes need no write. A container without a savedVersion counts as changed.
        if (container->savedVersion && *container->savedVersion == value) {
            continue;
        }
        request.data->insert_or_assign(container->SaveKey, AsStored(value));
        request.options->insert_or_assign(container->SaveKey, container->Options);
        container->savedVersion = std::move(value);
    }
    if (request.data->empty()) {
        return;
    }
    if (auto* client = Client()) {
        client->CloudSave.Save(std::move(request), {});
    }
}

void MissionManager::Retrieve(const std::vector<std::string>& saveKeys) {
    // Checked before any key enters loading_: a key added without a request would never be taken
    // out and would block later loads of that set.
    auto* client = Client();
    if (client == nullptr) {
        return;
    }
    std::vector<std::string> keys;
    for (const auto& key : KeysOrAll(saveKeys, containers_)) {
        // A second load of a set already on its way would only draw a missing set twice.
        if (loading_.insert(key).second) {
            keys.push_back(key);
        }
    }
    if (keys.empty()) {
        return;
    }
    Lumio::Shared::Queries::LoadCloudSaveRequest request;
    request.keys = keys;
    Engine::Ref<MissionManager> self(this);
    // Runs on success and on failure alike, since a key left in loading_ keeps its set from being
    // loaded again. It does nothing once the manager is gone.
    const auto done = [self, keys] {
        if (MissionManager* manager = self.Get()) {
            for (const auto& key : keys) {
                manager->loading_.erase(key);
            }
        }
    };
    // The error callback just releases the keys. It generates nothing, so a failed request does
    // not replace a set that may still exist on the backend.
    client->CloudSave.Load(
        std::move(request),
        [self, keys, done](const Lumio::Shared::Queries::LoadCloudSaveResponse& response) {
            done();
            MissionManager* manager = self.Get();
            if (manager == nullptr) {
                return;
            }
            // Only the sets asked for: another load may be on its way for the rest.
            for (const auto& container : manager->containers_) {
                if (std::find(keys.begin(), keys.end(), container->SaveKey) == keys.end()) {
                    continue;
                }
                const std::optional<std::vector<std::byte>>* stored =
                    response.data ? response.data->Find(container->SaveKey) : nullptr;
                // No data in the response, no entry for the key, an entry without a value and an
                // entry of zero bytes all count as a missing set.
                if (stored != nullptr && *stored && !(*stored)->empty()) {
                    container->Deserialize(AsBytes(**stored));
                } else {
                    container->Generate();
                }
            }
        },
        [done](const Lumio::Shared::Queries::LoadCloudSaveRequest&,
               const Lumio::Messaging::InternalMessages::ErrorResponse&) { done(); });
}

MissionContainer* MissionManager::FindContainer(std::int32_t missionId) const {
    for (const auto& container : containers_) {
        if (container->Find(missionId) != nullptr) {
            return container.get();
        }
    }
    return nullptr;
}

void MissionManager::DestroyTracker(std::size_t index) {
    // Taken out of the list before Destroy, so code that Destroy triggers no longer finds this
    // tracker. It then waits in retired_ because the caller may be one of its own methods.
    auto tracker = std::move(trackers_[index]);
    trackers_.erase(trackers_.begin() + static_cast<std::ptrdiff_t>(index));
    tracker->Destroy();
    retired_.push_back(std::move(tracker));
}

void MissionManager::OnMissionProgressChanged(Lumio::Custom::Mission& mission) {
    // Copied first: destroying the reporting tracker must not take the values with it.
    const std::int32_t id = mission.id;
    const std::string tracker = mission.tracker.value_or(std::string());
    const bool finished = MissionExtensions::IsFinished(mission);
    const std::int32_t progress = mission.progress;
    const std::int32_t target = mission.target;
    if (finished) {
        // A finished mission needs no more tracking. One match is enough, as OnCollectionUpdated
        // keeps a single tracker per mission id.
        for (std::size_t i = 0; i < trackers_.size(); ++i) {
            if (trackers_[i]->MissionId() == id) {
                DestroyTracker(i);
                break;
            }
        }
    }
    MissionContainer* container = FindContainer(id);
    if (container != nullptr) {
        container->RaiseOnUpdated();
    }
    const float delay = finished ? FinishSaveDelay : ProgressSaveDelay;
    // The nearest deadline wins. Progress at 100 s sets 140; more progress at 120 s would give 160
    // and leaves 140, so steady play cannot put the save off; a finish at 130 s pulls it to 135.
    nextSaveTime_ = std::min(nextSaveTime_, Engine::Time::time() + delay);
    if (debug) {
        Engine::Debug::Log("Mission progress changed: " + tracker + " " + std::to_string(progress) + "/" +
                           std::to_string(target));
    }
    // Raised last, when the tracker is gone, the container has announced the update and the save
    // is due. A mission that no container holds raises no event, as there is no save key to pass.
    if (finished && container != nullptr) {
        SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMissionFinished, container->SaveKey, tracker);
    }
}

void MissionManager::OnCollectionUpdated(Lumio::Custom::MissionCollection& collection) {
    // While inactive no tracker is made or updated, but the clean-up below still runs.
    if (active_ && collection.missions) {
        for (auto& mission : *collection.missions) {
            if (MissionExtensions::IsFinished(mission)) {
                continue;
            }
            // A tracker for the same id is kept and pointed at the mission object in this
            // collection, so its identity survives a reload and no second one counts the same
            // progress.
            const auto existing = std::find_if(trackers_.begin(), trackers_.end(), [&](const auto& tracker) {
                return tracker->MissionId() == mission.id;
            });
            if (existing != trackers_.end()) {
                (*existing)->UpdateMission(&mission);
            } else if (auto tracker =
                           MissionTrackTable::Create(mission.tracker.value_or(std::string()), mission)) {
                trackers_.push_back(std::move(tracker));
            }
        }
    }
    // Backwards, because DestroyTracker erases the entry at i and shifts the later ones, which
    // have been visited already. With three trackers i runs 2, 1, 0; with none the loop is
    // skipped.
    for (std::size_t i = trackers_.size(); i-- > 0;) {
        const std::int32_t id = trackers_[i]->MissionId();
        MissionContainer* container = FindContainer(id);
        // All containers are searched, not just the updated one, so a daily update leaves the
        // weekly trackers alone. The null test must come first, as Find is called on the result.
        if (container == nullptr || MissionExtensions::IsFinished(*container->Find(id))) {
            DestroyTracker(i);
        }
    }
}

void MissionManager::OnBucketsUpdated(const MissionBuckets& buckets) {
    auto* client = Client();
    if (!buckets.empty() && client != nullptr && client->Auth.IsLoggedIn()) {
        Retrieve({});
    }
}

void MissionManager::OnLumioReady(const bool& ready) {
    const auto& buckets = MissionsTitle::Missions();
    if (ready && buckets.HasNonDefaultValue() && !buckets.Value.empty()) {
        Retrieve({});
    }
}

void MissionManager::OnActiveChanged() {
    // Announcing each container's set leads to OnCollectionUpdated, which creates the missing
    // trackers.
    if (active_) {
        for (auto& container : containers_) {
            container->RaiseOnUpdated();
        }
        return;
    }
    // Taken from the end, so no remaining tracker has to move.
    while (!trackers_.empty()) {
        DestroyTracker(trackers_.size() - 1);
    }
}

const std::map<std::string, Lumio::Custom::MissionCollection>& MissionManager::Containers() const {
    // The view is rebuilt with copies on each call: changes to it do not reach the containers, and
    // references into an earlier result become invalid.
    view_.clear();
    for (const auto& container : containers_) {
        view_.emplace(container->SaveKey, container->collection);
    }
    return view_;
}

} // namespace Vorn::Gameplay::Missions
