/*
 * Fills a player's card from a PlayerData record in one pass and skips widgets that are not set.
 * Visualize requests a picture, which is delivered through SetSprite, then writes the texts and
 * stores the player id that a later add-friend click uses. The score field depends on the mode: a
 * race shows a place, ModeScoreText supplies symbols or a grouped number, and practice leaves the
 * field untouched. The click handler lives from Awake to OnDestroy.
 */
#include "presentation/hud/PlayerVisualizerUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "online/LumioManager.h"
#include "presentation/IAddFriends.h"
#include "ui/FormattedNumber.h"
#include "ui/UIButtonBase.h"
#include "ui/UINumericalTextTweener.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizedText.h"

#include <algorithm>
#include <vector>

namespace Vorn::Gameplay::Hud {

const Engine::FieldTable& PlayerVisualizerUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("avatarImage", &PlayerVisualizerUI::avatarImage)
                                  .Field("nameText", &PlayerVisualizerUI::nameText)
                                  .Field("levelText", &PlayerVisualizerUI::levelText)
                                  .Field("trophiesText", &PlayerVisualizerUI::trophiesText)
                                  .Field("addFriendButton", &PlayerVisualizerUI::addFriendButton)
                                  .Field("scoreText", &PlayerVisualizerUI::scoreText)
                                  .Field("defaultNameColor", &PlayerVisualizerUI::defaultNameColor)
                                  .Field("localPlayerNameColor", &PlayerVisualizerUI::localPlayerNameColor);
    return table;
}

void PlayerVisualizerUI::Awake() {
    if (Vorn::UI::UIButtonBase* button = addFriendButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&PlayerVisualizerUI::OnAddFriendClicked>(this));
        // Remembered so that OnDestroy removes the handler only when Awake really added it.
        clickBound_ = true;
    }
}

void PlayerVisualizerUI::OnDestroy() {
    if (Vorn::UI::UIButtonBase* button = addFriendButton.Get(); button != nullptr && clickBound_) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&PlayerVisualizerUI::OnAddFriendClicked>(this));
    }
}

namespace {

// The place among the created records by score, highest first; the shared list keeps its order.
int RacePlace(const PlayerData& player) {
    std::vector<const PlayerData*> byScore(PlayerData::Created.begin(), PlayerData::Created.end());
    // Equal scores get no shared place: the sort is stable, so they keep the order of the created
    // list. Scores of 5, 9 and 5 give the places 2, 1 and 3.
    std::stable_sort(byScore.begin(), byScore.end(),
                     [](const PlayerData* a, const PlayerData* b) { return a->Score() > b->Score(); });
    // A player who is not among the created records is not found, and the place becomes one past
    // the last: 4 with three records.
    const auto found = std::find(byScore.begin(), byScore.end(), &player);
    return static_cast<int>(found - byScore.begin()) + 1;
}

// The value passes through a float, which holds whole numbers exactly up to 16,777,216.
std::string GroupedWhole(int value) {
    Vorn::UI::FormattedNumber number;
    number.format = Vorn::UI::FormatType::NNN_NNN_NNN;
    return number.PeekResult(static_cast<float>(value));
}

} // namespace

void PlayerVisualizerUI::Visualize(PlayerData& player) {
    itemId = player.HeroId();
    const std::string costume = player.Data.Get("costume").value_or(std::string());
    // A costume takes precedence over the hero for the picture only; itemId keeps the hero id.
    // When both are empty, no picture is requested and the image stays as it was.
    const std::string pictureId = costume.empty() ? itemId : costume;
    if (!pictureId.empty()) {
        ISpriteProvider::Get().SetSprite(*this, pictureId, LoadingSprite);
    }
    const bool local = player.IsControlledLocally();
    if (Engine::UI::Text* name = nameText.Get()) {
        name->SetText(Engine::UI::RichText::Literal(player.Data.Get("player_name").value_or(std::string())));
        name->SetColor(local ? localPlayerNameColor : defaultNameColor);
    }
    if (Vorn::UI::UINumericalTextTweener* level = levelText.Get()) {
        // The stored level counts from zero, so a record with 0 or with no level at all shows 1.
        level->Tween(static_cast<float>(player.GetDataOrDefault<int>("hero_lvl", 0) + 1));
    }
    if (Vorn::UI::UINumericalTextTweener* trophies = trophiesText.Get()) {
        trophies->Tween(static_cast<float>(player.GetDataOrDefault<int>("hero_trophy", 0)));
    }

    const int score = static_cast<int>(Engine::Mathf::Round(player.Score()));
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    // Without a manager the mode counts as practice, for which ModeScoreText returns nothing, so
    // the score field keeps its text and visibility.
    const GameplayMode gameplayMode = mode != nullptr ? mode->GetGameplayMode() : GameplayMode::Practice;
    // Handled apart from ModeScoreText because a place depends on the other records and cannot be
    // derived from this player's score alone.
    if (gameplayMode == GameplayMode::Race) {
        SetScoreText("#" + std::to_string(RacePlace(player)));
    } else if (const std::optional<std::string> text = ModeScoreText(gameplayMode, score)) {
        SetScoreText(*text);
    }

    if (Vorn::UI::UIButtonBase* button = addFriendButton.Get()) {
        const bool bot = player.IsBot();
        // A bot gets no id, which also makes the friend look-up below stop before it reads one.
        playerId = bot ? std::nullopt : std::optional<std::string>(player.PlayerID());
        // HasInstanceCheck is asked before Inst. Without the manager the friend list cannot be
        // consulted, and the button is hidden.
        const Networking::LumioManager* lumio =
            Networking::LumioManager::HasInstanceCheck() ? Networking::LumioManager::Inst() : nullptr;
        const bool friendAlready =
            lumio != nullptr && playerId && lumio->Friends.Profiles.contains(*playerId);
        // The button is shown only for a human other than the local player who is not yet a
        // friend.
        button->gameObject()->SetActive(!bot && !local && lumio != nullptr && !friendAlready);
    }
}

std::optional<std::string> PlayerVisualizerUI::ModeScoreText(GameplayMode mode, int score) {
    switch (mode) {
    case GameplayMode::Brawl:
        return ScoreString(score, "<sprite name=star>");
    case GameplayMode::Chicken:
        return ScoreString(score, "<sprite name=chicken>");
    case GameplayMode::Crown:
        return ScoreString(score, "<sprite name=crown>");
    case GameplayMode::Football:
        return ScoreString(score, "<sprite name=football>");
    case GameplayMode::Paint:
        return GroupedWhole(score);
    // Both modes fall through to the empty result, which tells Visualize to leave the score field
    // alone. That differs from an empty string, which would be written.
    case GameplayMode::Race:
    case GameplayMode::Practice:
        break;
    }
    return std::nullopt;
}

// For example, 0 gives an empty text, 2 gives two symbols, 5 gives a row of three and a row of
// two, and 7 gives "7x" and one symbol. A negative score takes the same branch as 1.
std::string PlayerVisualizerUI::ScoreString(int score, const std::string& spriteText) {
    if (score == 0) {
        return {};
    }
    if (score <= 1) {
        return spriteText;
    }
    if (score <= 6) {
        std::string text;
        for (int i = 0; i < score; ++i) {
            // The break goes in before the fourth symbol, so a score of exactly 3 has no trailing
            // empty row.
            if (i == 3) {
                text += "<br>";
            }
            text += spriteText;
        }
        return text;
    }
    return std::to_string(score) + "x" + spriteText;
}

void PlayerVisualizerUI::SetScoreString(int score, const std::string& spriteText) {
    SetScoreText(ScoreString(score, spriteText));
}

// The text object is switched on even for an empty text, so a score of 0 shows a blank field and
// replaces whatever an earlier player left there.
void PlayerVisualizerUI::SetScoreText(const std::string& text) {
    if (Vorn::UI::LocalizedText* target = scoreText.Get()) {
        target->gameObject()->SetActive(true);
        target->SetTextValue(text);
    }
}

void PlayerVisualizerUI::OnAddFriendClicked() {
    if (!playerId || playerId->empty()) {
        if (Vorn::UI::UIPopup* toast = Vorn::UI::UIPopup::Toast()) {
            toast->Clear().SetCloseTimer(3.0f).SetTitleValue(
                Vorn::UI::Localization::Translate(InviteSentKey));
            toast->Open();
        }
        return;
    }
    IAddFriends* addFriends = IAddFriends::Installed();
    if (addFriends == nullptr) {
        Engine::Debug::LogError("PlayerVisualizerUI: no add-friend service");
        return;
    }
    // The answer may arrive after the card is gone, so the callback holds a Ref and checks it, and
    // checks the button too, where a raw pointer could dangle.
    Engine::Ref<PlayerVisualizerUI> self(this);
    addFriends->AddFriend(*playerId, Engine::Action<bool>([self](bool succeeded) {
        if (PlayerVisualizerUI* card = self.Get()) {
            if (Vorn::UI::UIButtonBase* button = card->addFriendButton.Get()) {
                // Success hides the button; failure leaves it visible so that the player can try
                // again.
                button->gameObject()->SetActive(!succeeded);
            }
        }
    }));
}

void PlayerVisualizerUI::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* image = avatarImage.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

} // namespace Vorn::Gameplay::Hud
