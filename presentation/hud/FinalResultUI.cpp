/*
 * Works in two steps that share lastResult: OnClientReceive fills texts, totals and player cards
 * from the message and copies it, and ShowFinalResult later reads the copy to choose banner, sound
 * and tilt. The cards' active flag is state too: filling takes inactive cards and OnHide frees
 * them. Set-up and disposal are paired through setUp_, while the channel registration follows
 * Awake and OnDestroy. Delayed work avoids holding the screen itself, since the scene may go
 * first.
 */
#include "presentation/hud/FinalResultUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/GameEvents.h"
#include "foundation/core/TaskMaster.h"
#include "foundation/tools/ToolsInvoke.h"
#include "match/MatchResultChannel.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "netcode/NetworkClient.h"
#include "netplay/GameServerConnector.h"
#include "presentation/hud/PlayerVisualizerUI.h"
#include "ui/UIButtonBase.h"
#include "ui/UIElementBase.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Gameplay::Hud {

// A side's outcome, not the match's phase (Vorn::Gameplay::MatchStatus).
using TeamOutcome = Lumio::Shared::Models::MatchStatus;
using Lumio::Shared::Queries::MatchResult;

const Engine::FieldTable& FinalResultUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &FinalResultUI::uiElement)
                                  .Field("leftSide", &FinalResultUI::leftSide)
                                  .Field("rightSide", &FinalResultUI::rightSide)
                                  .Field("blueWonElement", &FinalResultUI::blueWonElement)
                                  .Field("redWonElement", &FinalResultUI::redWonElement)
                                  .Field("blueResultText", &FinalResultUI::blueResultText)
                                  .Field("redResultText", &FinalResultUI::redResultText)
                                  .Field("continueButton", &FinalResultUI::continueButton)
                                  .Field("blueBestPlayer", &FinalResultUI::blueBestPlayer)
                                  .Field("redBestPlayer", &FinalResultUI::redBestPlayer)
                                  .Field("blueScore", &FinalResultUI::blueScore)
                                  .Field("redScore", &FinalResultUI::redScore)
                                  .Field("bluePlayers", &FinalResultUI::bluePlayers)
                                  .Field("redPlayers", &FinalResultUI::redPlayers)
                                  .Field("wonSfx", &FinalResultUI::wonSfx)
                                  .Field("lostSfx", &FinalResultUI::lostSfx);
    return table;
}

void FinalResultUI::Awake() {
    MatchResultChannel::Register(this);
    ListenOnActiveClient();
}

void FinalResultUI::Update() {
    ListenOnActiveClient();
}

void FinalResultUI::OnDestroy() {
    MatchResultChannel::Unregister(this);
    // The root disposes of its modules as well; whichever call comes second finds setUp_ false and
    // leaves the events alone.
    if (GameUI* manager = Manager()) {
        OnDispose(*manager);
    }
}

// The arena loads before a local match's client exists, so the handler is installed once a client does.
void FinalResultUI::ListenOnActiveClient() {
    Netcode::NetworkClient* client = Netcode::NetworkClient::Active();
    if (client != listenedClient_ && client != nullptr) {
        MatchResultChannel::ClientListen(client);
    }
    // Null is recorded too, so after a client goes the next one counts as new, even if it is
    // created at the same address.
    listenedClient_ = client;
}

Vorn::UI::UIElementBase* FinalResultUI::ScreenElement() const {
    return uiElement.Get();
}

void FinalResultUI::OnInitialize() {
    MatchEndScreen::OnInitialize();
    // A second set-up would add the handlers again, and one click would then run ShowReward twice.
    if (setUp_) {
        return;
    }
    setUp_ = true;
    if (Vorn::UI::UIElementBase* element = uiElement.Get()) {
        element->onHideEvents.Add(Engine::Action<>::Bind<&FinalResultUI::OnHide>(this));
    }
    if (Vorn::UI::UIButtonBase* button = continueButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&FinalResultUI::ShowReward>(this));
    }
}

void FinalResultUI::OnDispose(GameUI& manager) {
    MatchEndScreen::OnDispose(manager);
    if (!setUp_) {
        return;
    }
    setUp_ = false;
    if (Vorn::UI::UIElementBase* element = uiElement.Get()) {
        element->onHideEvents.Remove(Engine::Action<>::Bind<&FinalResultUI::OnHide>(this));
    }
    if (Vorn::UI::UIButtonBase* button = continueButton.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&FinalResultUI::ShowReward>(this));
    }
}

void FinalResultUI::ShowReward() {
    GameUI* manager = Manager();
    MatchEndScreen* reward = manager != nullptr ? manager->rewardResultUI.Get() : nullptr;
    if (Vorn::UI::UIElementBase* element = reward != nullptr ? reward->ScreenElement() : nullptr) {
        element->Show();
    }
}

namespace {

// Resets key and value together. FillSides writes an outcome only for a locally controlled player,
// so without this a text from an earlier result would stay on the other side.
void ClearText(Vorn::UI::LocalizedText* text) {
    if (text != nullptr) {
        text->SetKey(std::string());
        text->SetTextValue(std::string());
    }
}

const MatchResult::Team* FindTeam(const MatchResult& result, std::uint8_t id) {
    for (const MatchResult::Team& team : result.teams) {
        if (team.id == id) {
            return &team;
        }
    }
    return nullptr;
}

// Adds up the unrounded scores and rounds once: three players with 1.4 each make 4.2 and show 4,
// where rounding each first would show 3. A team absent from the result is logged with `error` and
// its text keeps what it had.
void ShowTotal(const MatchResult& result, std::uint8_t id, Vorn::UI::LocalizedText* text, const char* error) {
    const MatchResult::Team* team = FindTeam(result, id);
    if (team == nullptr) {
        Engine::Debug::LogError(error);
        return;
    }
    float sum = 0.0f;
    for (const MatchResult::Player& player : team->players) {
        sum += player.score;
    }
    if (text != nullptr) {
        text->SetTextValue(
            Vorn::UI::LocalizationOrder::FixOrder(static_cast<int>(Engine::Mathf::Round(sum))));
    }
}

// Whatever is neither Won nor Draw reads as a defeat, including a status added later.
const char* OutcomeKey(TeamOutcome status) {
    switch (status) {
    case TeamOutcome::Won:
        return FinalResultUI::VictoryKey;
    case TeamOutcome::Draw:
        return FinalResultUI::DrawKey;
    default:
        return FinalResultUI::DefeatKey;
    }
}

} // namespace

void FinalResultUI::OnClientReceive(Netcode::NetworkConnection&, MatchResultMessage& message) {
    FillSides(message);
    // The received message goes back to its pool when this returns.
    message.CopyTo(lastResult);
    hasResult_ = true;
    // Listeners get the screen's own copy, which stays valid after the pooled message is returned;
    // so the copy must be made before this call.
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnMatchResultReceived, lastResult);
    // Captures nothing and looks the connector up when it fires, so the disconnect still happens
    // if this screen is destroyed during the wait.
    SharedUtility::TaskMaster::AddDelayed(
        [] {
            if (auto* connector = Networking::GameServerConnector::Inst()) {
                connector->Disconnect();
            }
        },
        DisconnectDelay);
}

void FinalResultUI::FillSides(const MatchResultMessage& message) {
    ClearText(blueResultText.Get());
    ClearText(redResultText.Get());
    const std::uint8_t teamBlue = Teams::LocalTeam();
    // The two sides are teams 1 and 2: local team 1 makes red 2, local team 2 makes red 1. An
    // unset local team (0) also makes red 1; that is logged and the filling goes on.
    const std::uint8_t teamRed = teamBlue == 1 ? 2 : 1;
    if (teamBlue == 0) {
        Engine::Debug::LogError("Local Team (teamBlue) is unset");
    }
    ShowTotal(message.result, teamBlue, blueScore.Get(),
              "MatchResultMessage: Unable to get the BLUE team result");
    ShowTotal(message.result, teamRed, redScore.Get(),
              "MatchResultMessage: Unable to get the RED team result");

    for (const MatchResult::Team& team : message.result.teams) {
        for (const MatchResult::Player& player : team.players) {
            // A player without a record gets no card, yet the totals above still include the
            // score, because they are summed from the message alone.
            PlayerData* record = PlayerData::FindById(player.id.value_or(std::string()));
            if (record == nullptr) {
                continue;
            }
            // The side comes from the player's record, not from the message's team entry; a record
            // on neither side is skipped.
            const bool blue = record->TeamID() == teamBlue;
            if (!blue && record->TeamID() != teamRed) {
                continue;
            }
            // The flags are a bit set, so the one bit is masked out and other flags set beside it
            // don't matter.
            const bool mvp = (static_cast<std::uint8_t>(player.flags) &
                              static_cast<std::uint8_t>(MatchResult::Player::Flags::Mvp)) != 0;
            // The best player goes to the side's single large slot; the others take the next free
            // card in list order. With three cards, a fourth ordinary player gets null and is not
            // shown, but the outcome text below is still handled.
            PlayerVisualizerUI* card = mvp ? (blue ? blueBestPlayer : redBestPlayer).Get()
                                           : GetEmptyOne(blue ? bluePlayers : redPlayers);
            if (card != nullptr) {
                card->gameObject()->SetActive(true);
                card->Visualize(*record);
            }
            // Just the local player's side gets an outcome text, taken from the status of the team
            // the message lists the player under.
            if (record->IsControlledLocally()) {
                if (Vorn::UI::LocalizedText* text = (blue ? blueResultText : redResultText).Get()) {
                    text->SetKey(std::string(OutcomeKey(team.status)));
                }
            }
        }
    }
}

// The active flag is the only mark that a card is in use. Activating the card here makes the next
// call pass over it, so two calls in a row return two different cards.
PlayerVisualizerUI* FinalResultUI::GetEmptyOne(const std::vector<Engine::Ref<PlayerVisualizerUI>>& list) {
    for (const Engine::Ref<PlayerVisualizerUI>& slot : list) {
        if (PlayerVisualizerUI* card = slot.Get(); card != nullptr && !card->gameObject()->activeSelf()) {
            card->gameObject()->SetActive(true);
            return card;
        }
    }
    return nullptr;
}

void FinalResultUI::ShowFinalResult() {
    if (Vorn::UI::UIElementBase* element = uiElement.Get()) {
        element->Show();
    }
    // Hidden until the delayed call at the end brings it back, so a stray tap as the screen opens
    // can't skip to the reward.
    if (Vorn::UI::UIButtonBase* button = continueButton.Get()) {
        button->gameObject()->SetActive(false);
    }
    const MatchResult::Team* winner = nullptr;
    for (const MatchResult::Team& team : lastResult.result.teams) {
        if (team.status == TeamOutcome::Won) {
            winner = &team;
            break;
        }
    }
    // Starting values for the local team's win. A result without a winner keeps them too, except
    // that target stays 0 and the halves don't move.
    float target = 0.0f;
    Vorn::UI::UIElementBase* banner = blueWonElement.Get();
    Vorn::UI::SoundIdentityReference* sound = &wonSfx;
    // Id 0 is ruled out first: an unset local team is 0 as well, and the comparison below would
    // take the two for a local win.
    if (winner != nullptr && winner->id != 0) {
        if (winner->id == Teams::LocalTeam()) {
            target = 1.0f;
        } else {
            banner = redWonElement.Get();
            sound = &lostSfx;
            target = -1.0f;
        }
    }
    if (banner != nullptr) {
        banner->Show();
    }
    sound->Play();
    if (!Engine::Mathf::Approximately(target, 0.0f)) {
        // Waits 0.8 s, then runs from the current tilt to the target in 0.5 s, ending 1.3 s after
        // the screen is shown. OutBack overshoots before it settles, so SetInclinationValue must
        // accept values a little beyond 1 and -1.
        Engine::Tweens::To(Engine::Func<float>([this] { return inclinationValue; }),
                           Engine::Action<float>([this](float value) { SetInclinationValue(value); }), target,
                           0.5f)
            .SetDelay(0.8f)
            .SetEase(Engine::Ease::OutBack)
            .SetTarget(this);
    }
    // The callback holds a reference to the button, not `this`, and checks it when it fires, as
    // the scene may be gone by then.
    Engine::Ref<Vorn::UI::UIButtonBase> button = continueButton;
    SharedUtility::TaskMaster::AddDelayed(
        [button] {
            if (Vorn::UI::UIButtonBase* shown = button.Get()) {
                shown->gameObject()->SetActive(true);
            }
        },
        ContinueDelay);
}

// Gives the left half's right edge and the right half's left edge the same shift, so the seam
// moves as one. With the left half 800 wide at the time of the call, a value of 0.5 shifts by 100
// and -0.5 by -100.
void FinalResultUI::SetInclinationValue(float value) {
    if (Engine::UI::RectTransform* left = leftSide.Get()) {
        const float shift = value * left->rect().width * 0.25f;
        left->SetOffsetMax(Engine::Vector2(shift, 0.0f));
        if (Engine::UI::RectTransform* right = rightSide.Get()) {
            right->SetOffsetMin(Engine::Vector2(shift, 0.0f));
        }
    }
    // Stored even when a half is missing, because the tween reads its starting value from here.
    inclinationValue = value;
}

// Deactivating the cards is what frees them: GetEmptyOne would find none for the next result if
// they stayed active.
void FinalResultUI::OnHide() {
    for (const auto* list : {&bluePlayers, &redPlayers}) {
        for (const Engine::Ref<PlayerVisualizerUI>& slot : *list) {
            if (PlayerVisualizerUI* card = slot.Get()) {
                card->gameObject()->SetActive(false);
            }
        }
    }
    for (PlayerVisualizerUI* card : {blueBestPlayer.Get(), redBestPlayer.Get()}) {
        if (card != nullptr) {
            card->gameObject()->SetActive(false);
        }
    }
}

} // namespace Vorn::Gameplay::Hud
