#pragma once
// The main menu's Play button: builds, cancels or, during the first-time steps, replaces with a local
// match the matchmaking ticket; in a team it is the members' ready switch and the leader queues the whole
// team once everyone is ready. Main thread; ticket events arrive inside the backend client's pump.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lumio/client/Group.h"
#include "lumio/messaging/Listener.h"
#include "lumio/schema/MemberStatusMessages.h"
#include "lumio/schema/TicketMessages.h"
#include "social/matchmaking/SelectGameModesButton.h"
#include "ui/UIButton.h"
#include "ui/UITimerText.h"
#include "ui/localization/LocalizedText.h"
#include "ui/sound/SoundClipAction.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Social {

class PlayButton : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Social.PlayButton")
public:
    using Status = Lumio::Custom::TeamMemberStatusMessage;

    static constexpr const char* MatchingKey = "Matching...";
    static constexpr const char* ImReadyKey = "I'm Ready";
    static constexpr const char* CancelKey = "Cancel";
    static constexpr const char* StartKey = "Start";
    static constexpr const char* WaitAMoment = "Wait a moment";
    static constexpr const char* NotEveryoneReady = "Not everyone is ready";
    static constexpr const char* OnlyLeaderCanCancel = "Only the leader can cancel";
    static constexpr const char* TrophiesArg = "trophies";
    /// The stopwatch's run: longer than any search.
    static constexpr float StopwatchSeconds = 999.0f;

    Engine::Ref<UI::LocalizedText> label;
    /// Stopwatch of the seconds spent matchmaking, used with showSecondsElapsed.
    Engine::Ref<UI::UITimerText> timer;
    bool showSecondsElapsed = false;
    /// Played after a ticket request was sent.
    UI::SoundClipAction matchmakingStartedSFX;
    /// The menu's mode button, refreshed with this one.
    Engine::Ref<SelectGameModesButton> selectModeButton;
    Engine::Ref<Engine::UI::Image> buttonImage;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> enableOnMatchmaking;
    /// The two faces; set by the screen (sprites are no designer value).
    std::shared_ptr<Engine::Sprite> buttonYellow;
    std::shared_ptr<Engine::Sprite> buttonRed;

    PlayButton() = default;
    PlayButton& operator=(const PlayButton& other);

    /// While set (first-time steps), a solo start hosts a local match instead of sending a ticket.
    bool CreateLocalMatch() const { return createLocalMatch_; }
    void SetCreateLocalMatch(bool value) { createLocalMatch_ = value; }

    static bool InTeam();
    static bool IsLeader();
    static bool IsMatchmaking();

    void OnClicked();
    void TryCancelTicket();
    void Refresh();

    /// The search fields of a ticket: tags = the selected modes in set order; "trophies" and the
    /// matchmaker arguments of the own status when solo, else the truncated means over `statuses` of
    /// the keys every status has.
    static Lumio::Shared::Queries::SearchFields BuildSearchFields(const std::vector<const Status*>& statuses,
                                                                  bool solo);

    static const Engine::FieldTable& DesignerFields();
    /// A ticket was paid after its Play button went; the next solo Play button to start queues.
    static bool QueueOnArrival() { return queueOnArrival_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClickedInTeam();
    /// The solo start once the player may queue: a local match or a ticket.
    void ContinueSolo();
    /// Also forgotten when the engine shuts down (tests).
    static void SetQueueOnArrival(bool value);
    void CreateTicket(const std::optional<std::vector<std::string>>& checkedMembers,
                      const std::vector<const Status*>& statuses);
    void CopySelectedHero();
    void SetReady(bool ready);
    void OnTicketFailed();
    void OnTicketAssigned(const Lumio::Shared::Queries::Ticket&) { Refresh(); }
    void OnTicketUnassigned(const Lumio::Shared::Queries::Ticket&);
    void OnLeaderChanged(const std::string& leader, const std::string& previous);
    void OnTeamLeft(const std::shared_ptr<Lumio::Client::Modules::Group>&);

    /// A paid ticket whose button went before it could queue; the next solo button queues at start.
    static inline bool queueOnArrival_ = false;
    bool createLocalMatch_ = false;
    bool subscribed_ = false;
    Lumio::Messaging::Listener<void(const Lumio::Shared::Queries::Ticket&)> onAssigned_;
    Lumio::Messaging::Listener<void(const Lumio::Shared::Queries::Ticket&)> onUnassigned_;
    Engine::Action<const std::string&, const std::string&> onLeader_;
    Engine::Action<const std::shared_ptr<Lumio::Client::Modules::Group>&> onLeft_;
};

} // namespace Vorn::Game::Social
