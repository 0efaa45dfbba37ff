#pragma once
// The detail line over a hero: the mode's word on that player in the status overlay's top text and top
// image. One star per point in a brawl, the race position, the goalkeeper mark in football with a short
// label for a local player who has not seen it often. Main thread; it only presents.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "foundation/storage/PersistentInt.h"
#include "ui/localization/LocalizedKey.h"

#include <memory>
#include <string>

namespace Engine {
class FieldTable;
class Sprite;
} // namespace Engine

namespace Vorn::Gameplay {

class PlayerData;
class PlayerStatusUI;

class PlayerStatusDetailsUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PlayerStatusDetailsUI")
public:
    /// Overlays made once the label was shown this often no longer show it.
    static constexpr int GoalkeeperLabelShowings = 30;
    /// How long the label stays (s).
    static constexpr float GoalkeeperLabelDuration = 2.0f;

    /// The goalkeeper mark's sprite name.
    std::string goalkeeperIcon = "goalkeeper_icon";
    Engine::Ref<PlayerStatusUI> statusUI;
    Engine::Ref<PlayerData> playerData;
    UI::LocalizedKey goalkeeperKey{"Goalkeeper"};
    bool showGKLabel = false;
    Engine::Tween yoyoTextTween;

    /// How often the goalkeeper label was shown on this phone.
    static const SharedUtility::PersistentInt& ShowGoalkeeperLabelCount();

    PlayerStatusDetailsUI() = default;
    PlayerStatusDetailsUI& operator=(const PlayerStatusDetailsUI& other);

    void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);
    void UpdateRacePositionInfo();
    void OnGoalkeeperChanged(int teamId, PlayerData* oldGoalkeeper, PlayerData* newGoalkeeper);

    /// The brawl line for a score: rows of five stars next to the head, the rest on the top row; none
    /// below 0.9. Written into `into`, which keeps its capacity.
    static bool ScoreText(float score, std::string& into);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine StartRoutine();
    void Unsubscribe();
    const std::shared_ptr<Engine::Sprite>& GoalkeeperSprite();

    std::string stringBuilder_;
    std::shared_ptr<Engine::Sprite> goalkeeperSprite_;
};

} // namespace Vorn::Gameplay
