/*
 * Init ties the row to a player and shows it, Refresh reads that player's entry from the shared
 * progress list, and Clear unties and hides the row for reuse. Init and Refresh both send progress
 * through SetProgress, which compares it with the last value shown and skips the text when nothing
 * visible changed. Clear has to reset that remembered value together with the texts.
 */
#include "presentation/hud/PlayerProgressElementUI.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "match/PlayerData.h"
#include "match/arena/PlayerProgress.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizedText.h"

#include <cmath>

namespace Vorn::Gameplay::Hud {

PlayerData* PlayerProgressElementUI::TargetPlayer() const {
    return targetPlayer_.Get();
}

const Engine::FieldTable& PlayerProgressElementUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("playerImage", &PlayerProgressElementUI::playerImage)
                                  .Field("playerNameText", &PlayerProgressElementUI::playerNameText)
                                  .Field("progressText", &PlayerProgressElementUI::progressText)
                                  .Field("positionText", &PlayerProgressElementUI::positionText)
                                  .Field("targetTeamId", &PlayerProgressElementUI::targetTeamId)
                                  .Field("progressTextFormat", &PlayerProgressElementUI::progressTextFormat)
                                  .Field("progressMultiplier", &PlayerProgressElementUI::progressMultiplier)
                                  .Field("roundToDecimals", &PlayerProgressElementUI::roundToDecimals)
                                  .Field("playerColor", &PlayerProgressElementUI::playerColor)
                                  .Field("localPlayerColor", &PlayerProgressElementUI::localPlayerColor);
    return table;
}

PlayerProgressElementUI& PlayerProgressElementUI::operator=(const PlayerProgressElementUI& other) {
    Engine::Behaviour::operator=(other);
    playerImage = other.playerImage;
    playerNameText = other.playerNameText;
    progressText = other.progressText;
    positionText = other.positionText;
    targetTeamId = other.targetTeamId;
    progressTextFormat = other.progressTextFormat;
    progressMultiplier = other.progressMultiplier;
    roundToDecimals = other.roundToDecimals;
    playerColor = other.playerColor;
    localPlayerColor = other.localPlayerColor;
    return *this;
}

void PlayerProgressElementUI::Awake() {
    // Made once, paused, and kept after it finishes, so Refresh can restart the same tween at each
    // overtaking.
    punch_ = Engine::Tweens::PunchScale(transform(), Engine::Vector3(0.1f, 0.1f, 0.1f), 0.4f, 1, 1.0f)
                 .SetAutoKill(false)
                 .SetAutoPlay(false);
}

void PlayerProgressElementUI::OnDestroy() {
    // With auto-kill off the tween doesn't end its own life, so it must be killed along with the
    // row whose transform it scales.
    punch_.Kill();
}

void PlayerProgressElementUI::Init(PlayerData& player) {
    // A player of another team is refused before anything changes, so the row keeps its present
    // state.
    if (player.TeamID() != targetTeamId) {
        Engine::Debug::LogError("Wrong team id");
        return;
    }
    targetPlayer_ = &player;
    // The row registers itself as the listener; the picture reaches playerImage through SetSprite.
    ISpriteProvider::Get().SetSprite(*this, player.HeroId(), LoadingSprite);
    const Engine::Color color = player.IsControlledLocally() ? localPlayerColor : playerColor;
    if (Vorn::UI::LocalizedText* name = playerNameText.Get()) {
        // Literal keeps markup characters in a player's name from being read as formatting. A
        // missing name gives an empty text.
        name->SetTextValue(
            Engine::UI::RichText::Literal(player.Data.Get("player_name").value_or(std::string())));
        name->SetTextColor(color);
    }
    if (Vorn::UI::LocalizedText* progress = progressText.Get()) {
        progress->SetTextColor(color);
    }
    if (Vorn::UI::LocalizedText* position = positionText.Get()) {
        // Until the first Refresh, the place shown is the row's position among its siblings,
        // counted from 1.
        position->SetTextValue(Vorn::UI::LocalizationOrder::FixOrder(transform()->GetSiblingIndex() + 1));
    }
    SetProgress(0.0f);
    gameObject()->SetActive(true);
}

void PlayerProgressElementUI::SetProgress(float progress) {
    // Rounds to roundToDecimals places, with halves going to the even neighbour. At the defaults,
    // 0.125 becomes 12.5 and then 12, while 0.375 becomes 37.5 and then 38; with one decimal,
    // 0.4567 gives 45.7.
    const double scale = std::pow(10.0, roundToDecimals);
    const float value = static_cast<float>(
        Engine::Mathf::RoundHalfEven(static_cast<double>(progressMultiplier * progress) * scale) / scale);
    // Compares with the last value accepted, not the last one passed in, so small steps add up
    // until they show. The initial lowest float lets the first value through.
    if (std::abs(value - prevProgress) <= 0.01f) {
        return;
    }
    if (Vorn::UI::LocalizedText* text = progressText.Get()) {
        std::string shown = progressTextFormat;
        // Only the first placeholder is filled; a format without one is shown unchanged.
        if (const auto at = shown.find("{0}"); at != std::string::npos) {
            shown.replace(at, 3, Vorn::UI::LocalizationOrder::FixOrder(value));
        }
        text->SetTextValue(shown);
    }
    prevProgress = value;
}

void PlayerProgressElementUI::Refresh() {
    const int index = PlayerProgress::IndexOf(targetPlayer_.Get());
    if (index < 0) {
        Engine::Debug::LogError("Unable to find player progress entry");
        return;
    }
    // A smaller index is a better place, so going from 3 to 1 punches and falling back doesn't. A
    // punch already running is left to finish. The comparison must come before progressIndex_ is
    // overwritten; as that starts at 0, a new row's first Refresh can't punch.
    if (index < progressIndex_ && !punch_.IsPlaying()) {
        punch_.Restart();
    }
    progressIndex_ = index;
    if (Vorn::UI::LocalizedText* position = positionText.Get()) {
        position->SetTextValue(Vorn::UI::LocalizationOrder::FixOrder(index + 1));
    }
    SetProgress(PlayerProgress::List[static_cast<std::size_t>(index)].progress);
}

void PlayerProgressElementUI::Clear() {
    targetPlayer_ = nullptr;
    if (Engine::UI::Image* image = playerImage.Get()) {
        image->SetSprite(nullptr);
    }
    for (Vorn::UI::LocalizedText* text : {playerNameText.Get(), progressText.Get()}) {
        if (text != nullptr) {
            text->SetTextValue(std::string());
        }
    }
    // Without this, a row that last showed 0 would stay blank when reused, because Init's
    // SetProgress(0) would see no change and leave the emptied text alone.
    prevProgress = std::numeric_limits<float>::lowest();
    gameObject()->SetActive(false);
}

void PlayerProgressElementUI::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    // Without an image the sprite is simply dropped.
    if (Engine::UI::Image* image = playerImage.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

} // namespace Vorn::Gameplay::Hud
