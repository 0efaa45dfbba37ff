#pragma once
// The practice room's controller: hosts the local match, spawns idle dummies (one of team 2 per red spawn
// point, one friendly dummy when the player's Rage Super starts) and leaves the room. The static
// selections outlive the scene and carry the menu's choice into it. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "match/MatchTypes.h"
#include "match/modes/practice/PracticeModeManager.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::UI {
class UIButton;
}

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::Character {
class Superpower;
}

namespace Vorn::Gameplay {

class PlayerData;

class PracticeRoomManager : public SharedUtility::MonoSingleton<PracticeRoomManager> {
    ENGINE_TYPE("Vorn.Gameplay.PracticeRoomManager")
public:
    static constexpr std::string_view SceneName = "PracticeRoom";
    static constexpr std::string_view MenuSceneName = "MainMenu";
    /// How many distinct heroes the dummies draw from when the scene names none.
    static constexpr std::size_t FallbackDummyHeroCount = 2;

    Engine::Ref<UI::UIButton> practiceExitButton;
    std::vector<std::string> possibleAIHeroes;

    static inline std::optional<std::string> SelectedHeroId;
    static inline std::optional<std::string> SelectedCostumeId;
    static inline std::optional<std::string> SelectedPaintWeaponId;
    static inline std::optional<std::string> SelectedPaintWeaponSkinId;
    static inline std::vector<std::string> ExtraRagdollActions;
    static inline std::optional<std::vector<std::string>> SelectedSkins = std::vector<std::string>{};
    static inline Engine::Action<> onPracticeFinished;

    PracticeRoomManager() = default;
    PracticeRoomManager& operator=(const PracticeRoomManager& other);

    /// Callers set the static selections first.
    static void LoadScene(Engine::Action<> onFinishCallback);
    void Exit();

    /// Adds distinct ids drawn from `pool` until `list` holds `count`; stops when the pool's distinct ids
    /// run out.
    static void FillDistinct(std::vector<std::string>& list, std::span<const std::string_view> pool,
                             std::size_t count);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameplayModeChanged(GameplayMode mode);
    void OnPlayerSpawned(PlayerData* pd);
    void OnCharacterSpawned(Networking::NetworkCharacter* character);
    void OnSuperpowerInitialized(Character::Superpower* superpower);
    void SpawnAI(std::uint8_t teamId);
    void StartHost();
    void SilenceMusic();
    void Subscribe(bool add);

    /// The manager the selections went to; its mode is announced more than once.
    Engine::Ref<PracticeModeManager> appliedTo_;
    bool subscribed_ = false;
    bool exitBound_ = false;
};

} // namespace Vorn::Gameplay
