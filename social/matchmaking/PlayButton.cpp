/*
 * Turns clicks on the menu's Play button into matchmaking tickets and keeps the button's face in
 * step with the ticket and the player's ready flag. A click passes the ping check, then goes to
 * cancelling, to the team branch or to the solo branch; both kinds of start run through
 * ITicketLimitGate before CreateTicket sends the request. The ready flag in Teams.MyStatus has two
 * meanings: a member's own choice, or, for a solo player or leader, that a start was made. Ticket,
 * leader and team events correct that flag, and Refresh redraws from the current state.
 */
#include "social/matchmaking/PlayButton.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/storage/LocalData.h"
#include "netplay/GameServerConnector.h"
#include "netplay/PingRegionManager.h"
#include "online/LumioManager.h"
#include "social/matchmaking/EventsUI.h"
#include "social/matchmaking/SelectGameModesButton.h"
#include "social/matchmaking/TicketLimitGate.h"
#include "ui/UIPopup.h"

#include <set>

namespace Vorn::Game::Social {

namespace {

using Lumio::Shared::Queries::SearchFields;
using Lumio::Shared::Queries::Ticket;
using Lumio::Shared::Queries::UserProfile;
using Networking::LumioManager;

// Without a notification popup the message is dropped and the caller carries on.
void Notify(const char* key) {
    if (UI::UIPopup* popup = UI::UIPopup::Notification()) {
        popup->Clear().SetTitle(std::string(key)).Open();
    }
}

// The mean truncated toward zero, as the matchmaker compares whole numbers.
double TruncatedMean(double sum, std::size_t count) {
    // A count of 0 gives 0 instead of a division by zero. The cast cuts off the fraction: 502 / 3
    // = 167.33 becomes 167.
    return count == 0 ? 0.0
                      : static_cast<double>(static_cast<std::int64_t>(sum / static_cast<double>(count)));
}

} // namespace

// Copies the designer fields and the two sprites. The listeners, subscribed_ and createLocalMatch_
// stay those of the target: a copied subscribed_ would make OnDestroy remove listeners this button
// never added.
PlayButton& PlayButton::operator=(const PlayButton& other) {
    Engine::Behaviour::operator=(other);
    label = other.label;
    timer = other.timer;
    showSecondsElapsed = other.showSecondsElapsed;
    matchmakingStartedSFX = other.matchmakingStartedSFX;
    selectModeButton = other.selectModeButton;
    buttonImage = other.buttonImage;
    enableOnMatchmaking = other.enableOnMatchmaking;
    buttonYellow = other.buttonYellow;
    buttonRed = other.buttonRed;
    return *this;
}

// The table is built on the first call and reused. A new designer field has to be entered here and
// in operator=, which keep separate lists.
const Engine::FieldTable& PlayButton::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("label", &PlayButton::label)
                                  .Field("timer", &PlayButton::timer)
                                  .Field("showSecondsElapsed", &PlayButton::showSecondsElapsed)
                                  .Field("matchmakingStartedSFX", &PlayButton::matchmakingStartedSFX)
                                  .Field("selectModeButton", &PlayButton::selectModeButton)
                                  .Field("buttonImage", &PlayButton::buttonImage)
                                  .Field("enableOnMatchmaking", &PlayButton::enableOnMatchmaking);
    return table;
}

bool PlayButton::InTeam() {
    LumioManager* manager = LumioManager::Inst();
    return manager != nullptr && manager->Teams.Current != nullptr;
}

// A player without a team counts as leader, so a plain member has to be tested as InTeam() &&
// !IsLeader().
bool PlayButton::IsLeader() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || manager->Teams.Current == nullptr) {
        return true;
    }
    return manager->Teams.Current->Leader() == LocalData::PlayerID();
}

// A ticket that already has an assigned match no longer counts as searching, although GetTicket
// still returns it.
bool PlayButton::IsMatchmaking() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return false;
    }
    const std::optional<Ticket>& ticket = manager->Client.Matchmaker.GetTicket();
    return ticket.has_value() && !ticket->assignedMatch.has_value();
}

void PlayButton::Start() {
    LumioManager* manager = LumioManager::Inst();
    if (manager != nullptr) {
        // A member enters the menu ready. A solo player or leader enters not ready, because for
        // them the flag says that a start was made.
        manager->Teams.MyStatus.SetReady(InTeam() && !IsLeader());
        // Comes before publishing so that the team receives the hero's current level and trophies.
        CopySelectedHero();
        manager->Teams.PublishMyStatus(false);
    }
    if (UI::UITimerText* stopwatch = timer.Get()) {
        stopwatch->gameObject()->SetActive(false);
    }
    if (auto* button = gameObject()->GetComponent<UI::UIButton>()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&PlayButton::OnClicked>(this));
    }
    if (manager != nullptr) {
        using TicketListener = Lumio::Messaging::Listener<void(const Ticket&)>;
        // The listeners are kept in fields because OnDestroy needs the same ones to remove them.
        onAssigned_ = TicketListener::Bind<&PlayButton::OnTicketAssigned>(this);
        onUnassigned_ = TicketListener::Bind<&PlayButton::OnTicketUnassigned>(this);
        manager->Client.Matchmaker.OnTicketAssigned.Add(onAssigned_);
        manager->Client.Matchmaker.OnTicketUnassigned.Add(onUnassigned_);
        onLeader_ =
            Engine::Action<const std::string&, const std::string&>::Bind<&PlayButton::OnLeaderChanged>(this);
        manager->Teams.OnCurrentLeaderChanged.Add(onLeader_);
        onLeft_ = Engine::Action<const std::shared_ptr<Lumio::Client::Modules::Group>&>::Bind<
            &PlayButton::OnTeamLeft>(this);
        manager->Teams.OnLeft.Add(onLeft_);
        subscribed_ = true;
    }
    Refresh();
    // Takes up a start whose button was destroyed while the gate was open. A player who is in a
    // team by now does not queue, and the flag stays set for a later solo button.
    if (queueOnArrival_ && manager != nullptr && !InTeam()) {
        // Cleared before queuing, so one passed gate starts one search.
        SetQueueOnArrival(false);
        ContinueSolo();
    }
}

// Does nothing if Start never subscribed or the manager is already gone, since its events can then
// no longer be reached.
void PlayButton::OnDestroy() {
    if (!subscribed_ || !LumioManager::HasInstanceCheck()) {
        return;
    }
    subscribed_ = false;
    LumioManager* manager = LumioManager::Inst();
    manager->Client.Matchmaker.OnTicketAssigned.Remove(onAssigned_);
    manager->Client.Matchmaker.OnTicketUnassigned.Remove(onUnassigned_);
    manager->Teams.OnCurrentLeaderChanged.Remove(onLeader_);
    manager->Teams.OnLeft.Remove(onLeft_);
}

// Brings level and trophies from the inventory into the own status, where a solo BuildSearchFields
// reads the trophies. With no hero chosen, or one not found in the inventory, the earlier values
// stay.
void PlayButton::CopySelectedHero() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !manager->Teams.MyStatus.heroId) {
        return;
    }
    if (auto hero = manager->Inventory.Heroes.Find(*manager->Teams.MyStatus.heroId)) {
        manager->Teams.MyStatus.SetHeroLevel(hero->lvl);
        manager->Teams.MyStatus.SetHeroTrophies(hero->trophy);
    }
}

// Changes the own status only; a caller that wants the team to see it calls PublishMyStatus
// afterwards.
void PlayButton::SetReady(bool ready) {
    if (LumioManager* manager = LumioManager::Inst()) {
        manager->Teams.MyStatus.SetReady(ready);
    }
}

void PlayButton::OnClicked() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // Until the region pings are ready, a click only shows the notice; cancelling and the ready
    // switch wait as well.
    auto* pings = Networking::PingRegionManager::Inst();
    if (pings == nullptr || !pings->IsReady()) {
        Notify(WaitAMoment);
        return;
    }
    CopySelectedHero();
    manager->Teams.PublishMyStatus(false);
    // Tested before the team branch, so a running search is handled alike for solo and team: the
    // leader cancels, a member is only told why not.
    if (IsMatchmaking()) {
        if (IsLeader()) {
            TryCancelTicket();
        } else {
            Notify(OnlyLeaderCanCancel);
        }
        Refresh();
        return;
    }
    if (InTeam()) {
        OnClickedInTeam();
        return;
    }
    if (!manager->Teams.MyStatus.ImReady) {
        // The gate may run the action after this button is destroyed, so the action holds a Ref
        // and tests it instead of using a raw this.
        const Engine::Ref<PlayButton> self(this);
        ITicketLimitGate::Run(Engine::Action<>([self] {
            if (!self) {
                // The ticket was paid as the menu went: the next Play button queues when it starts.
                SetQueueOnArrival(true);
                return;
            }
            self->ContinueSolo();
        }));
        return;
    }
    // Reached when the ready flag is set but IsMatchmaking is false, for example with a ticket
    // whose match is already assigned.
    TryCancelTicket();
    Refresh();
}

void PlayButton::SetQueueOnArrival(bool value) {
    // The initializer of a function-local static runs once, so the shutdown handler is added a
    // single time however often the flag is set.
    static const bool registered = [] {
        Engine::Application::shuttingDown() += Engine::Action<>([] { queueOnArrival_ = false; });
        return true;
    }();
    (void)registered;
    queueOnArrival_ = value;
}

// Entered from the gate's action or from Start. The manager is looked up again because time may
// have passed since the click.
void PlayButton::ContinueSolo() {
    LumioManager* current = LumioManager::Inst();
    if (current == nullptr) {
        return;
    }
    // No ticket is sent in this case, but the ready flag is still set and published as for a real
    // search.
    if (createLocalMatch_) {
        if (auto* connector = Networking::GameServerConnector::Inst()) {
            connector->StartLocalMatch();
        }
        SetReady(true);
        current->Teams.PublishMyStatus(false);
        return;
    }
    // nullopt selects the solo path in CreateTicket: one user, with the search values of the own
    // status.
    CreateTicket(std::nullopt, {});
    SetReady(true);
    current->Teams.PublishMyStatus(false);
    Refresh();
}

// Expects a manager and a current team, both checked by OnClicked. A member's click flips the
// ready flag; a leader's click cancels or starts.
void PlayButton::OnClickedInTeam() {
    LumioManager* manager = LumioManager::Inst();
    auto& teams = manager->Teams;
    if (!IsLeader()) {
        teams.MyStatus.SetReady(!teams.MyStatus.ImReady);
        // For a leader the flag means the team was already queued, so this click is a cancel.
        teams.PublishMyStatus(false);
    } else if (teams.MyStatus.ImReady) {
        TryCancelTicket();
    } else {
        const std::string me = LocalData::PlayerID();
        std::vector<std::string> checked;
        std::vector<const Status*> statuses;
        bool everyoneReady = true;
        for (const std::string& member : teams.Current->Members) {
            const Status* status = teams.GetMemberStatus(member);
            // Both lists grow together: the same index names the same member, and CreateTicket
            // relies on that.
            checked.push_back(member);
            statuses.push_back(status);
            // The leader's own flag is left out because it is false at this point and only set
            // once the ticket is requested. A member whose status is unknown counts as not ready.
            if (member != me && (status == nullptr || !status->ImReady)) {
                everyoneReady = false;
                break;
            }
        }
        if (!everyoneReady) {
            Notify(NotEveryoneReady);
        } else {
            // The statuses are copied: the gate may wait, and the stored ones may change meanwhile.
            auto copies = std::make_shared<std::vector<Status>>();
            for (const Status* status : statuses) {
                // Only the leader's own entry can be null here, since a null status of another
                // member has already stopped the start.
                copies->push_back(status != nullptr ? *status : Status{});
            }
            const Engine::Ref<PlayButton> self(this);
            ITicketLimitGate::Run(Engine::Action<>([self, checked, copies] {
                // The button or the manager may be gone once the gate lets the action run; then no
                // ticket is requested.
                if (!self || LumioManager::Inst() == nullptr) {
                    return;
                }
                std::vector<const Status*> pointers;
                // The pointers lead into *copies, which the captured shared_ptr keeps alive for
                // the whole CreateTicket call.
                for (const Status& status : *copies) {
                    pointers.push_back(&status);
                }
                self->CreateTicket(checked, pointers);
                self->SetReady(true);
                LumioManager::Inst()->Teams.PublishMyStatus(false);
            }));
        }
    }
    Refresh();
}

SearchFields PlayButton::BuildSearchFields(const std::vector<const Status*>& statuses, bool solo) {
    SearchFields fields;
    // The map has to exist before the code below writes through the arrow operator.
    fields.doubleArgs = Lumio::Messaging::OrderedMap<std::string, double>{};
    fields.tags =
        std::vector<std::string>(EventsUI::SelectedGameEvents.begin(), EventsUI::SelectedGameEvents.end());
    // Without a first status there are no keys to go by, so the ticket carries only the mode tags
    // and not even a trophies value.
    if (statuses.empty() || statuses.front() == nullptr) {
        return fields;
    }
    if (solo) {
        const Status& mine = *statuses.front();
        fields.doubleArgs->insert_or_assign(TrophiesArg, static_cast<double>(mine.heroTrophies));
        // Entered after the trophies, so an argument with that same key would replace them. A
        // status without arguments adds nothing.
        for (const auto& [key, value] :
             mine.matchmakerIntArgs.value_or(Lumio::Custom::StatusDetail::IntMap{})) {
            fields.doubleArgs->insert_or_assign(key, static_cast<double>(value));
        }
        return fields;
    }
    double trophies = 0;
    for (const Status* status : statuses) {
        // A missing status adds 0 but still counts in the divisor: 300, 202 and a missing one give
        // 502 / 3, truncated to 167.
        trophies += status != nullptr ? status->heroTrophies : 0;
    }
    fields.doubleArgs->insert_or_assign(TrophiesArg, TruncatedMean(trophies, statuses.size()));
    // Trying the keys of the first status is enough, because a key must be in every status to be
    // kept.
    for (const auto& [key, first] :
         statuses.front()->matchmakerIntArgs.value_or(Lumio::Custom::StatusDetail::IntMap{})) {
        double sum = 0;
        bool everyone = true;
        for (const Status* status : statuses) {
            const auto* args =
                status != nullptr && status->matchmakerIntArgs ? &*status->matchmakerIntArgs : nullptr;
            const auto found = args != nullptr ? args->find(key) : decltype(args->end()){};
            // The null test has to come first: without a map, found is a default iterator that
            // must not be compared.
            if (args == nullptr || found == args->end()) {
                everyone = false;
                break;
            }
            sum += found->second;
        }
        // With two members, a key holding 10 and 15 is sent as 12 (12.5 truncated); a key that one
        // of them lacks is left out instead of counting as 0.
        if (everyone) {
            fields.doubleArgs->insert_or_assign(key, TruncatedMean(sum, statuses.size()));
        }
    }
    return fields;
}

void PlayButton::CreateTicket(const std::optional<std::vector<std::string>>& checkedMembers,
                              const std::vector<const Status*>& statuses) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    std::vector<UserProfile> users;
    SearchFields fields;
    // Also taken when the team was left while the gate was open: the ticket then holds this player
    // alone.
    if (!InTeam() || !checkedMembers) {
        UserProfile me;
        me.userId = LocalData::PlayerID();
        users.push_back(me);
        fields = BuildSearchFields({&manager->Teams.MyStatus}, true);
    } else {
        // Only the members whose readiness was checked and who are still in the team: one who joined
        // while the ticket offer was open is not queued unchecked.
        std::set<std::string> now;
        for (const std::string& member : manager->Teams.Current->Members) {
            now.insert(member);
        }
        std::vector<const Status*> kept;
        for (std::size_t i = 0; i < checkedMembers->size(); ++i) {
            // Users and statuses are filtered together. If A, B and C were checked and B has left,
            // A and C are queued and the means divide by 2.
            if (now.contains((*checkedMembers)[i])) {
                UserProfile user;
                user.userId = (*checkedMembers)[i];
                users.push_back(user);
                kept.push_back(i < statuses.size() ? statuses[i] : nullptr);
            }
        }
        fields = BuildSearchFields(kept, false);
    }
    // The error reply may come after the menu is gone, hence the tested Ref.
    const Engine::Ref<PlayButton> self(this);
    manager->Client.Matchmaker.CreateTicket(std::move(users), std::move(fields), {},
                                            [self](const Lumio::Shared::Queries::CreateTicketRequest&,
                                                   const Lumio::Messaging::InternalMessages::ErrorResponse&) {
                                                if (self) {
                                                    self->OnTicketFailed();
                                                }
                                            });
    // Plays once the request is handed over, without waiting for the reply.
    matchmakingStartedSFX.Play();
}

// A member's flag is left alone, since it is that player's own readiness and not a sign of a
// search.
void PlayButton::OnTicketFailed() {
    // A refused ticket would otherwise leave the button on "Matching..." with nothing to cancel.
    if (LumioManager* manager = LumioManager::Inst(); manager != nullptr && IsLeader()) {
        manager->Teams.MyStatus.SetReady(false);
        manager->Teams.PublishMyStatus(false);
    }
    Refresh();
}

// Only a ticket that has an id can be cancelled; otherwise a warning is logged. The ready flag is
// not touched here: OnTicketUnassigned clears it for a solo player or leader.
void PlayButton::TryCancelTicket() {
    LumioManager* manager = LumioManager::Inst();
    if (manager != nullptr && manager->Client.Matchmaker.GetTicket() &&
        manager->Client.Matchmaker.GetTicket()->id) {
        manager->Client.Matchmaker.CancelTicket(*manager->Client.Matchmaker.GetTicket()->id);
    } else {
        Engine::Debug::LogWarning("No Ticket to cancel");
    }
    Refresh();
}

// Works from the current state alone, so it can be called after any change and repeated freely. It
// also updates the friends status and the mode button.
void PlayButton::Refresh() {
    const bool matchmaking = IsMatchmaking();
    for (const auto& object : enableOnMatchmaking) {
        if (object) {
            object->gameObject()->SetActive(matchmaking);
        }
    }
    LumioManager* manager = LumioManager::Inst();
    const bool ready = manager != nullptr && manager->Teams.MyStatus.ImReady;
    const bool member = InTeam() && !IsLeader();
    bool red = true;
    const char* key = MatchingKey;
    if (matchmaking) {
        key = MatchingKey;
    } else if (member) {
        red = ready;
        key = ready ? CancelKey : ImReadyKey;
    } else {
        red = ready;
        key = ready ? MatchingKey : StartKey;
    }
    if (buttonImage) {
        buttonImage->SetSprite(red ? buttonRed : buttonYellow);
    }
    if (label) {
        label->SetKey(std::string(key));
    }
    if (UI::UITimerText* stopwatch = timer.Get(); stopwatch != nullptr && showSecondsElapsed) {
        // The state tests let the stopwatch start and stop only on a change; without them each
        // Refresh during a search would begin the count again.
        if (matchmaking && stopwatch->State() != UI::TimerState::Active) {
            stopwatch->gameObject()->SetActive(true);
            stopwatch->Begin(UI::Timekeeper::Stopwatch, StopwatchSeconds, {});
        } else if (!matchmaking && stopwatch->State() != UI::TimerState::Idle) {
            stopwatch->gameObject()->SetActive(false);
            stopwatch->Stop();
        }
    }
    if (manager != nullptr) {
        manager->Friends.UpdateStatusGameState();
    }
    if (SelectGameModesButton* modes = selectModeButton.Get()) {
        modes->Refresh();
    }
}

// The search is over, so a solo player or leader drops the ready flag and can start again. A
// member stays ready for the next round.
void PlayButton::OnTicketUnassigned(const Ticket&) {
    if (LumioManager::Inst() != nullptr && IsLeader()) {
        SetReady(false);
    }
    Refresh();
}

void PlayButton::OnLeaderChanged(const std::string& leader, const std::string&) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    if (leader == LocalData::PlayerID()) {
        SetReady(manager->Client.Matchmaker.GetTicket().has_value());
        manager->Teams.PublishMyStatus(false);
    }
    Refresh();
}

void PlayButton::OnTeamLeft(const std::shared_ptr<Lumio::Client::Modules::Group>&) {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // Readiness left over from the team would read as a started search for a player who is now
    // alone.
    SetReady(false);
    manager->Teams.PublishMyStatus(false);
    Refresh();
}

} // namespace Vorn::Game::Social
