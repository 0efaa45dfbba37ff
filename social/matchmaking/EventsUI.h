#pragma once
// The mode-selection screen: one toggle per game mode, locked by trophy-road progress, and the
// process-wide sets of selected and locked mode ids that the ticket and the local match read. The sets
// live for the app run only. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "models/TrophyRoad.h"
#include "models/UserDataModel.h"
#include "social/matchmaking/SelectGameModeVisualizer.h"
#include "ui/UIToggleGroup.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Game::Social {

class EventsUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.EventsUI")
public:
    static constexpr const char* GameEventPrefix = "game_event_";

    /// Selected mode ids, in set order.
    static inline std::set<std::string> SelectedGameEvents;
    /// Mode ids locked by trophy-road progress; cleared when the screen's scene ends.
    static inline std::set<std::string> LockedGameEvents;
    /// False until the first lock evaluation of the run, which selects every unlocked mode.
    static inline bool isSelectedEventsInited = false;
    /// Tests: back to a fresh run.
    static void ResetStatics();

    std::vector<Engine::Ref<SelectGameModeVisualizer>> visualizers;
    /// Must allow several active toggles.
    Engine::Ref<UI::UIToggleGroup> toggleGroup;
    /// After the selection or the locks changed.
    Engine::Event<> OnUpdated;

    EventsUI() = default;
    EventsUI& operator=(const EventsUI& other);

    /// The lock evaluation: locks by the claimed trophy-road progress, sorts unlocked modes first by
    /// requirement, then locked ones, publishes the selection.
    void OnUserDataUpdated();
    /// Follows the toggles into SelectedGameEvents.
    void OnGroupValueChanged();
    /// A claimed "game_event_" item leaves its mode alone selected.
    void OnTrophyRoadItemClaimed(const Lumio::Shared::Models::TrophyRoadRewardItem& item);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSelectedGameEventsUpdated();
    void OnUserData(const std::shared_ptr<Lumio::Shared::Models::UserDataModel>&) { OnUserDataUpdated(); }

    Engine::Action<const std::shared_ptr<Lumio::Shared::Models::UserDataModel>&> onUserData_;
    Engine::Action<Lumio::Shared::Models::TrophyRoadRewardItem> onClaimed_;
    Engine::Action<> onGroupChanged_;
    bool started_ = false;
    bool listeningUserData_ = false;
};

} // namespace Vorn::Game::Social
