#pragma once
// The leaderboard screen: one board at a time as a list of pooled rows, a tab per board, a pinned row for
// the local player, the ribbon with the player's top percentage, a friends-only switch and page buttons.
// It also keeps the player's own entry description posted. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "foundation/gameplay/TemplatePool.h"
#include "foundation/storage/LocalData.h"
#include "menu/MenuManager.h"
#include "models/UserDataModel.h"
#include "progression/leaderboards/LeaderboardEntryVisualizer.h"
#include "progression/leaderboards/LeaderboardVisualizer.h"
#include "progression/leaderboards/PlayerDescription.h"
#include "ui/ControlTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::UI {
class LocalizedText;
class UIButton;
class UIElementBase;
class UIToggle;
} // namespace Vorn::UI

namespace Vorn::Game::Menu {

class LeaderboardManager : public MenuModule {
    ENGINE_TYPE("Vorn.Game.Menu.LeaderboardManager")
public:
    Engine::Ref<UI::UIElementBase> uiElement;
    Engine::Ref<LeaderboardVisualizer> dailyTop;
    Engine::Ref<LeaderboardVisualizer> mvpTop;
    Engine::Ref<LeaderboardVisualizer> globalTop;
    Engine::Ref<LeaderboardVisualizer> localTop;
    Engine::Ref<LeaderboardVisualizer> heroTop;
    Engine::Ref<UI::UIToggle> friendsOnlyToggle;
    /// Their common parent is the page bar.
    Engine::Ref<UI::UIButton> paginationPrevButton;
    Engine::Ref<UI::UIButton> paginationNextButton;
    Engine::Ref<UI::LocalizedText> playerRibbonText;
    Engine::Ref<LeaderboardEntryVisualizer> templateEntry;
    Engine::Ref<LeaderboardEntryVisualizer> localPlayerEntry;
    std::shared_ptr<Engine::Sprite> defaultAvatar;
    Engine::Ref<Engine::GameObject> enableOnLoading;

    /// Rows taken from the pool, in display order.
    std::vector<Engine::Ref<LeaderboardEntryVisualizer>> EntrySpawned;

    LeaderboardManager() = default;
    static const Engine::FieldTable& DesignerFields();

    /// The screen under the menu shell, once set up.
    static LeaderboardManager* Find();

    LeaderboardVisualizer* Current() const { return current_.Get(); }
    const Lumio::Shared::Queries::LeaderboardEntry& DefaultPlayerEntry() const { return description_->entry; }
    bool FriendsOnly() const;
    bool IsScreenVisible() const;

    void Visualize(LeaderboardVisualizer* tab);
    void SetLoadingAnimation(bool active);
    void OnShow();
    void OnHide();
    void OnFriendsOnlyStateChange(UI::ToggleState state);
    void OnPaginationNext();
    void OnPaginationPrev();
    void OnLumioReady(bool ready);
    void OnMenuReady(bool ready);
    void UpdateDefaultEntry();
    void OnHeroChanged(const LocalData::Hero& hero);
    void OnUserDataChanged(const std::shared_ptr<Lumio::Shared::Models::UserDataModel>& data);
    void OnAvatarDownloaded(const std::string& url, const std::shared_ptr<Engine::Sprite>& avatar);

    void Destroy() override;

protected:
    void OnInitialize() override;
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<LeaderboardVisualizer*> Tabs() const;
    Engine::GameObject* PageBar() const;
    void ReturnRows();
    void UpdatePageButtons(const LeaderboardVisualizer& tab);

    std::optional<TemplatePool<LeaderboardEntryVisualizer>> pool_;
    // Replaced at set-up by one posting through the client's transport.
    std::shared_ptr<PlayerDescription> description_ =
        std::make_shared<PlayerDescription>(std::make_shared<LumioLeaderboardTransport>());
    Engine::Ref<LeaderboardVisualizer> current_;
    Engine::Action<> showListener_;
    Engine::Action<> hideListener_;
    Engine::Action<UI::ToggleState> friendsListener_;
    Engine::Action<> nextListener_;
    Engine::Action<> prevListener_;
    Engine::Action<const bool&> lumioReadyListener_;
    Engine::Action<const bool&> menuReadyListener_;
    Engine::Action<const std::shared_ptr<Lumio::Shared::Models::UserDataModel>&> userDataListener_;
    Engine::Action<const LocalData::Hero&> heroListener_;
    bool followsHero_ = false;
    Engine::Action<const std::string&, const std::shared_ptr<Engine::Sprite>&> avatarListener_;
    bool listening_ = false;
    bool selfSetUp_ = false;
};

} // namespace Vorn::Game::Menu
