#pragma once
// One tab of the leaderboard screen: the board it shows (type, name, period), its paging and the last
// board received. Switching it on fetches its board through the leaderboard client; the screen lays out
// what arrives while the tab is on. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "lumio/schema/LeaderboardMessages.h"
#include "progression/leaderboards/BoardRequest.h"
#include "progression/leaderboards/LeaderboardPaging.h"
#include "ui/ControlTypes.h"
#include "ui/FormattedNumber.h"

#include <memory>
#include <optional>
#include <string>

namespace Vorn::UI {
class UIToggle;
} // namespace Vorn::UI

namespace Vorn::Game::Menu {

class LeaderboardManager;

class LeaderboardVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.LeaderboardVisualizer")
public:
    Engine::Ref<Engine::UI::RectTransform> headerUI;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> leaderboardLayout;
    Engine::Ref<UI::UIToggle> toggle;
    std::shared_ptr<Engine::Sprite> scoreIcon;
    std::string scoreIconTag = "<sprite name=trophy>";
    UI::FormattedNumber scoreFormat;
    std::string m_type;
    std::string m_name;
    std::int32_t m_version = 0;
    float maxCacheAge = 15.0f;
    Lumio::Shared::Queries::LeaderboardOrder Order = Lumio::Shared::Queries::LeaderboardOrder::Descending;
    bool enablePagination = false;
    /// rankRange, paginationRankRange and currentPage.
    LeaderboardPaging paging;
    /// Run time: the last board received.
    std::optional<Lumio::Shared::Queries::GetLeaderboardResponse> leaderboard;

    LeaderboardVisualizer() = default;
    static const Engine::FieldTable& DesignerFields();

    /// Set by the screen module when it starts; the tab lays its boards out through it.
    void SetModule(LeaderboardManager* module);
    LeaderboardManager* Module() const;

    const std::string& Type() const { return m_type; }
    const std::string& Name() const { return m_name; }
    std::int32_t Version() const { return m_version; }
    std::int32_t EntriesPerPage() const { return paging.EntriesPerPage(); }

    void SetVisibility(bool visible, bool discardCache);
    void Fetch(bool discardCache) { SetVisibility(true, discardCache); }
    void OnToggleStateChanged(UI::ToggleState state);
    bool IsThereANextPage() const;
    bool IsThereAPrevPage() const;
    void OnPaginationNext();
    void OnPaginationPrev();

    virtual void OnSceneStart();
    virtual void OnSceneReady() {}
    virtual void OnLumioReady() {}
    virtual void OnSceneDestroy();
    virtual void OnLeaderboardReceived(const Lumio::Shared::Queries::GetLeaderboardResponse& response);
    virtual void OnVisualized() {}

protected:
    void Start() override { OnSceneStart(); }
    void OnDestroy() override { OnSceneDestroy(); }

private:
    BoardRequest Board() const;

    Engine::Ref<LeaderboardManager> module_;
    Engine::Action<UI::ToggleState> toggleListener_;
    bool subscribed_ = false;
    // Switching the toggle on raises its change, which would fetch a second time.
    bool applyingToggle_ = false;
};

} // namespace Vorn::Game::Menu
