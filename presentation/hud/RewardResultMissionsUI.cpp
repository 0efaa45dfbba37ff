/*
 * Compares a snapshot of the mission containers, taken in OnInitialize, with the manager's present
 * ones and lists what has advanced. UpdateUI pairs missions by container key and id, sorts the
 * pairs by completed share and fills rows from a template pool. Without a snapshot no container
 * matches and the list stays empty. UpdateUI does not renew the snapshot, so repeated calls
 * measure growth from the same start.
 */
#include "presentation/hud/RewardResultMissionsUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "presentation/IMissionsManager.h"
#include "presentation/MissionProgressVisualizer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Vorn::Gameplay::Hud {

using Lumio::Custom::Mission;

const Engine::FieldTable& RewardResultMissionsUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("missionsRect", &RewardResultMissionsUI::missionsRect)
                                  .Field("missionTemplate", &RewardResultMissionsUI::missionTemplate);
    return table;
}

// Written by hand because the unique_ptr in pool_ rules out a default copy assignment. The target
// keeps its own pool and its own mission snapshot.
RewardResultMissionsUI& RewardResultMissionsUI::operator=(const RewardResultMissionsUI& other) {
    Engine::Behaviour::operator=(other);
    missionsRect = other.missionsRect;
    missionTemplate = other.missionTemplate;
    return *this;
}

void RewardResultMissionsUI::OnInitialize() {
    UIModule::OnInitialize();
    pool_ = std::make_unique<TemplatePoolExtended<MissionProgressVisualizer>>(missionTemplate.Get());
    if (MissionProgressVisualizer* row = missionTemplate.Get()) {
        // The template itself is hidden; UpdateUI switches on each row it takes from the pool.
        row->gameObject()->SetActive(false);
    }
    InitialMissionContainers.clear();
    if (const IMissionsManager* manager = IMissionsManager::Installed()) {
        // The records are plain values: a copy is as deep as a serialised round trip.
        InitialMissionContainers = manager->Containers();
    }
}

namespace {

// Both numbers are cast before the division, so 3 of 4 gives 0.75, where whole-number division
// would give 0.
float Normalised(const Mission& mission) {
    // A mission without a target has made no progress.
    return mission.target != 0 ? static_cast<float>(mission.progress) / static_cast<float>(mission.target)
                               : 0.0f;
}

} // namespace

void RewardResultMissionsUI::UpdateUI() {
    IMissionsManager* manager = IMissionsManager::Installed();
    if (manager == nullptr) {
        return;
    }
    // Holds pointers into the snapshot and the manager's containers, not copies, so neither may
    // change until the rows are filled.
    std::vector<std::pair<const Mission*, const Mission*>> grown;
    for (const auto& [key, collection] : manager->Containers()) {
        const auto initial = InitialMissionContainers.find(key);
        // A container that appeared after the snapshot, or one without a mission list, is passed
        // over without a log entry.
        if (initial == InitialMissionContainers.end() || !collection.missions) {
            continue;
        }
        for (const Mission& current : *collection.missions) {
            const Mission* before = nullptr;
            if (initial->second.missions) {
                for (const Mission& mission : *initial->second.missions) {
                    if (mission.id == current.id) {
                        before = &mission;
                        break;
                    }
                }
            }
            // Without a starting value there is no growth to show, so the mission is logged and
            // left out.
            if (before == nullptr) {
                Engine::Debug::LogError("Unable to find the initially captured mission " +
                                        current.tracker.value_or(std::string()));
            } else if (before->progress < current.progress) {
                grown.emplace_back(before, &current);
            }
        }
    }
    Engine::GameObject* area = missionsRect ? missionsRect->gameObject() : nullptr;
    // With no growth the area is hidden, and the return comes before SaveModified, so no save is
    // requested.
    if (grown.empty()) {
        if (area != nullptr) {
            area->SetActive(false);
        }
        return;
    }
    if (area != nullptr) {
        area->SetActive(true);
    }
    // Ordered by share and not by raw progress: 9 of 10 (0.9) comes before 40 of 50 (0.8). Equal
    // shares keep the order in which they were found.
    std::stable_sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) {
        return Normalised(*a.second) > Normalised(*b.second);
    });
    if (pool_ != nullptr) {
        // Rows from an earlier showing go back first, otherwise they would stay on screen beside
        // the new ones.
        pool_->ReturnAll();
        for (const auto& [before, current] : grown) {
            MissionProgressVisualizer* row = pool_->Get();
            if (row == nullptr) {
                // A pool that yields no row ends the list early, but the save below still runs.
                break;
            }
            row->gameObject()->SetActive(true);
            // Moving each row to the end as it is filled makes the screen order follow the sort,
            // whatever order the pool hands rows out in.
            row->transform()->SetAsLastSibling();
            row->Visualize(*current, current->progress - before->progress);
        }
    }
    manager->SaveModified();
}

} // namespace Vorn::Gameplay::Hud
