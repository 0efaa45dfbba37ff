#pragma once
// The status overlay over a hero's head: name, level, health bar with hit points and a trailing fill,
// energy bar, and a top line, top image and detail icon for what the mode and the Supers add. It follows
// its hero through the hero's event trigger once the hero is ready; the local human player's own overlay
// pulses at low health. Its elements are the template's children of the names below when not authored.
// Main thread; it decides nothing.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "hero/HeroPresentation.h"
#include "netplay/PlayerEventListeners.h"
#include "presentation/team/TeamSpriteReference.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class FieldTable;
class Sprite;
struct EnumTable;
namespace UI {
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
} // namespace UI
} // namespace Engine

namespace Vorn::Networking {
class NetworkCharacter;
class NetworkPlayerEventTrigger;
} // namespace Vorn::Networking

namespace Vorn::Gameplay {

class PlayerData;
class PlayerReviveIndicator;

class PlayerStatusUI : public Character::PlayerStatusUI,
                       public Networking::IEnergyChangeListener,
                       public Networking::IHealthStateChangeListener,
                       public Networking::IHealthChangeListener,
                       public Networking::ITeamChangeListener {
    ENGINE_TYPE("Vorn.Gameplay.PlayerStatusUI")
public:
    /// Who sees the name above a hero.
    enum class ShowPlayerName : std::int32_t {
        Always = 0,
        NotLocal = 1,
        GroupMember = 2,
        Teammate = 3,
        Never = 99
    };

    /// A postponed energy change waits this long while the highlight plays (s).
    static constexpr float EnergyPostponement = 1.7f;
    /// The trailing fills wait this long after a drop (s), then slide at most this much per frame.
    static constexpr float TrailingDelay = 0.6f;
    static constexpr float TrailingStep = 0.015f;

    Engine::Ref<Engine::UI::Image> topImage;
    Engine::Ref<Engine::UI::Text> topText;
    Engine::Ref<Engine::UI::Text> playerName;
    Engine::Ref<Engine::UI::Image> levelBg;
    Engine::Ref<Engine::UI::Text> levelText;
    Engine::Ref<Engine::UI::Image> detailIcon;
    Engine::Ref<Engine::UI::Text> hitpointsText;
    Engine::Ref<Engine::UI::Slider> healthSlider;
    Engine::Ref<Engine::UI::Image> healthForeground;
    Engine::Ref<Engine::UI::Image> healthFillMain;
    Engine::Ref<Engine::UI::Image> healthFillDelayed;
    Engine::Ref<Engine::UI::CanvasGroup> healthyCanvasGroup;
    Engine::Ref<Engine::UI::Slider> energySlider;
    Engine::Ref<Engine::UI::RectTransform> energyFillMain;
    Engine::Ref<Engine::UI::RectTransform> energyFillDelayed;
    Engine::Ref<Engine::UI::Image> energyForeground;
    /// Sprite names of the health fill and level background on the local player's own overlay.
    std::string localFillSprite;
    std::string localLvlBg;
    TeamSpriteReference lvlBgSprite{"player_status_ui_lvl_bg"};
    TeamSpriteReference healthFillSprite{"player_status_ui_hp_fill"};
    ShowPlayerName showNameWhen = ShowPlayerName::NotLocal;
    /// Share of the maximum hit points below which the local player's overlay pulses.
    float lowHealthPercentage = 0.25f;
    Engine::Ref<Networking::NetworkPlayerEventTrigger> m_Trigger;
    /// On the same object, optional.
    Engine::Ref<PlayerReviveIndicator> reviveIndicator;

    std::vector<Engine::Tween> lowHealthTweens;
    Engine::Tween energyForegroundTween;
    Engine::Tween healthForegroundTween;
    float lastDamageTimestamp = 0.0f;
    float lastEnergyConsumptionTimestamp = 0.0f;

    PlayerStatusUI() = default;
    PlayerStatusUI& operator=(const PlayerStatusUI& other);

    /// The authored trigger, else the nearest among the parents (inactive ones included).
    Networking::NetworkPlayerEventTrigger* Trigger();

    void OnEnergyChanged(std::uint8_t energy, int delta) override;
    void OnHealthStateChanged(Character::HealthState state) override;
    void OnHealthChanged(std::uint16_t health, int delta) override;
    void OnTeamChanged(std::uint8_t teamId) override;

    /// Binds to the trigger's hero and shows its current values.
    virtual void Init(Networking::NetworkPlayerEventTrigger& trigger);
    /// Unbinds and stops every animation.
    virtual void ResetAll();

    /// Shows the top line with the text (an empty one included); none hides it.
    void SetTopText(const std::optional<std::string>& text);
    void SetTopImage(const std::shared_ptr<Engine::Sprite>& sprite);
    /// Clears the top image only while it shows `sprite`.
    void RemoveTopImage(const std::shared_ptr<Engine::Sprite>& sprite);
    void SetDetailIcon(const std::shared_ptr<Engine::Sprite>& sprite);
    /// Removes the name element unless the name rule keeps it.
    void CheckPlayerName();

    /// The overlay's player record, or null.
    PlayerData* Player();
    /// The hero's networked character, or null.
    Networking::NetworkCharacter* Character();
    /// Whether this overlay is the local human player's own.
    bool IsLocalHuman();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual Engine::Routine StartRoutine();
    /// Whether this overlay stands over its hero (its canvas then in the world).
    virtual bool OverHead() const { return true; }
    /// The start routine's first step: the revive indicator and the empty icons hidden.
    void PrepareElements();
    /// The energy handling of one event; `serial` names the event, so a postponed one that a newer event
    /// overtook is dropped. False when the event was dropped or put off.
    virtual bool HandleEnergy(std::uint8_t energy, int delta, std::uint64_t serial);
    void Postpone(std::uint8_t energy, int delta, std::uint64_t serial);
    void OnHighlightStopped();

private:
    void BindChildren();
    void UpdatePulses(std::uint16_t health);
    void StopPulses();

    struct PostponedEnergy {
        std::uint8_t energy;
        int delta;
        std::uint64_t serial;
        float due;
    };
    std::uint64_t energySerial_ = 0;
    std::optional<PostponedEnergy> postponed_;
};

const Engine::EnumTable& DescribeEnum(PlayerStatusUI::ShowPlayerName);

} // namespace Vorn::Gameplay
