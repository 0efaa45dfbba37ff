#pragma once
// The room browser: a paged list of public rooms waiting for players, filtered by the search panel. Each
// page asks one room more than it shows, which tells that a next page exists; answers are cached by
// request for a short while, and the screen does not search again soon after an answer. Rows are pooled.
// A menu module. Main thread.

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "lumio/schema/RoomMessages.h"
#include "menu/MenuManager.h"
#include "menu/toolkit/SimpleSpriteContainer.h"
#include "menu/toolkit/UIScrollRectPullToRefresh.h"
#include "models/RoomModel.h"
#include "ui/UIButton.h"
#include "ui/UIElement.h"

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace Vorn::Game::Social {

class RoomCreateUI;
class RoomListEntryUI;
class RoomSearchUI;

class RoomListUI : public Menu::MenuModule {
    ENGINE_TYPE("Vorn.Game.Social.RoomListUI")
public:
    /// A value stamped with the frame clock when it was made.
    template <class T>
    struct CachedResult {
        float time;
        T value;
        explicit CachedResult(T result);
        float Age() const;
    };

    Engine::Ref<UI::UIElement> uiElement;
    Engine::Ref<RoomCreateUI> createUI;
    Engine::Ref<RoomSearchUI> searchUI;
    Engine::Ref<RoomListEntryUI> template_;
    Engine::Ref<Menu::UIScrollRectPullToRefresh> pullToRefresh;
    Engine::Ref<Engine::GameObject> enableOnNothingFound;
    Engine::Ref<UI::UIButton> paginationPrevButton;
    Engine::Ref<UI::UIButton> paginationNextButton;
    Engine::Ref<Menu::SimpleSpriteContainer> flagSprites;

    std::vector<Engine::Ref<RoomListEntryUI>> Spawned;
    std::vector<Engine::Ref<RoomListEntryUI>> Pool;
    std::map<std::int32_t, CachedResult<Lumio::Shared::Queries::FetchRoomsResponse>> CachedResults;
    float lastSearchTime = std::numeric_limits<float>::lowest();

    RoomListUI() = default;
    RoomListUI& operator=(const RoomListUI& other);

    int CurrentPage() const { return currentPage_; }
    void SetCurrentPage(int page) { currentPage_ = page; }
    const std::vector<Lumio::Shared::Models::RoomModel>& List() const { return list_; }
    /// Rooms a page shows, from title data.
    static int EntriesPerPage();

    void Search() { Search(false); }
    void Search(bool discardCache);
    void Visualize(const std::vector<Lumio::Shared::Models::RoomModel>& list);
    bool IsThereANextPage() const;
    bool IsThereAPrevPage() const { return currentPage_ > 0; }
    void OnPaginationPrev();
    void OnPaginationNext();
    void CleanOutdatedCache();
    /// Forgets every answer, so the next showing searches again.
    void CleanCache();
    void OnShow();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void Show(const Lumio::Shared::Queries::FetchRoomsResponse& response);
    void EndRefreshing();
    RoomListEntryUI* TakeRow();

    int currentPage_ = 0;
    std::vector<Lumio::Shared::Models::RoomModel> list_;
    std::vector<std::int32_t> reusableList;
    Engine::Action<> onShow_;
    Engine::Action<> onRefresh_;
};

} // namespace Vorn::Game::Social
