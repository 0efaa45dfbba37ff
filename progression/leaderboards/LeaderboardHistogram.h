#pragma once
// The histogram panel of the leaderboard screen: one bar per score bucket of the shown board, score labels
// along the axis and a marker at the local player's place, grown and slid in a short eased animation.
// The bars are cloned from the template once and resized in place. Main thread; the animation advances
// once per frame, and a newer answer stops a running one.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lumio/schema/LeaderboardMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::UI {
class LocalizedText;
class UIElementBase;
} // namespace Vorn::UI

namespace Vorn::Game::Menu {

class LeaderboardHistogram : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.LeaderboardHistogram")
public:
    /// The board whose spread is shown, as the screen's current tab holds it.
    struct Source {
        std::string type;
        std::string name;
        std::int32_t version = 0;
        Lumio::Shared::Queries::LeaderboardOrder order = Lumio::Shared::Queries::LeaderboardOrder::Descending;
        float maxCacheAge = 15.0f;
        /// The inline score icon put after "You".
        std::string scoreIconTag = "<sprite name=trophy>";
    };

    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<Engine::UI::RectTransform> playerPosition;
    Engine::Ref<UI::LocalizedText> playerPositionText;
    /// Its parent is the bar area.
    Engine::Ref<Engine::UI::Image> barTemplate;
    std::vector<Engine::Ref<Engine::GameObject>> enableOnLoading;
    std::vector<Engine::Ref<UI::LocalizedText>> scoreValues;
    float animationDuration = 0.5f;
    float xSpacing = 0.0f;
    std::uint8_t granularity = 100;
    bool leftToRight = true;
    float minBarSizeY = 2.5f;

    /// Run time: the bar clones (index 0 leftmost), bar width and full height, the axis direction.
    std::vector<Engine::Ref<Engine::UI::Image>> bars;
    Engine::Vector2 maxBarSize;
    bool reversed = false;

    LeaderboardHistogram() = default;
    static const Engine::FieldTable& DesignerFields();

    /// Opens the panel for `source` with the player's pinned entry (none without one) and asks for the
    /// histogram through the leaderboard client.
    void Visualize(const Source& source,
                   const std::optional<Lumio::Shared::Queries::LeaderboardEntry>& player);
    /// The request's answer.
    void Visualize(const Lumio::Shared::Queries::GetLeaderboardHistogramResponse& response);
    /// Makes the bars once.
    void Init();
    void OnHide();

protected:
    void OnDestroy() override;

private:
    Engine::Routine VisualizeWithAnimation(Lumio::Shared::Queries::GetLeaderboardHistogramResponse response);
    void SetLoading(bool active);

    Source source_;
    std::optional<Lumio::Shared::Queries::LeaderboardEntry> player_;
    Engine::Coroutine animation_;
    bool listening_ = false;
};

} // namespace Vorn::Game::Menu
