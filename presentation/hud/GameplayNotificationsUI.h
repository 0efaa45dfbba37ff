#pragma once
// The event feed of one team: rows of icons for its knock-outs, kills, crown captures, chicken deliveries
// and goals, from a fixed pool of rows reused and moved to the end of the layout; at the row limit the
// oldest row goes first. It subscribes once the mode is known. Client only. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "hero/TeamGraphics.h"
#include "match/MatchTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vorn::UI {
class UINotification;
}

namespace Vorn::Gameplay {
class ChickenArenaBase;
class ChickenObject;
class CrownObject;
class PlayerData;
enum class FootballEventType : std::uint8_t;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Hud {

class GameplayNotificationsUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Hud.GameplayNotificationsUI")
public:
    static constexpr const char* KnockOutIcon = "KNOCK_OUT_ICO";
    static constexpr const char* DeathIcon = "DEATH_ICO";
    static constexpr const char* CrownIcon = "CROWN_ICO";
    static constexpr const char* ChickenIcon = "CHICKEN_ICO";
    static constexpr const char* FootballIcon = "FOOTBALL_ICO";

    std::vector<Engine::Ref<UI::UINotification>> basicNotes;
    std::vector<Engine::Ref<UI::UINotification>> detailedNotes;
    /// 1 to 10.
    int maxLimitAtAtime = 3;
    std::uint8_t targetID = 0;
    Character::TeamGraphics::ReferenceType teamIdReference =
        Character::TeamGraphics::ReferenceType::Localized;

    GameplayNotificationsUI() = default;
    GameplayNotificationsUI& operator=(const GameplayNotificationsUI& other);

    std::uint8_t TargetTeamId() const;

    void OnGameplayModeChanged(GameplayMode mode);
    void OnPlayerKnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damage, std::uint8_t flags);
    void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damage, std::uint8_t flags);
    void OnCrownOwnerChanged(PlayerData* newOwner, PlayerData* oldOwner, CrownObject* crown);
    void OnChickenEnteredBase(PlayerData* player, ChickenObject* flag, ChickenArenaBase* flagBase);
    void OnFootballEvent(FootballEventType eventType, PlayerData* player);

    void ShowBasic(PlayerData& player, const std::string& playerAction);
    void ShowDetailed(PlayerData& player1, const std::string& playerAction1, PlayerData& player2);
    /// Hides the oldest visible row when the limit is reached.
    void CheckOverflow();
    /// A free row (else the oldest), hidden and moved to the end of the layout.
    static UI::UINotification* GetNextFromList(const std::vector<Engine::Ref<UI::UINotification>>& list);
    /// A hero's portrait id: the player data "costume", else the hero id.
    static std::string PortraitOf(const PlayerData& player);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe(bool add, GameplayMode mode, GameplayNotification shown);
    void OnDeed(PlayerData* aggressor, PlayerData* victim, std::uint8_t damage, const char* icon);
    static void LoadInto(UI::UINotification& note, const std::string& spriteId, int index);
};

} // namespace Vorn::Gameplay::Hud
