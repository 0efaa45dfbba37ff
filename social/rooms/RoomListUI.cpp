/*
 * Fetches pages of rooms, caches the responses and shows them in pooled rows. Search builds a
 * request from the filters and the current page, then answers it from the cache or sends it to the
 * server; both ways end in Visualize, which rebuilds the rows and the paging buttons. Each request
 * asks for one room more than a page holds, and that extra room is how the list knows of a next
 * page. Showing the screen searches again only after a delay, and hands over to the room screen
 * when the player is already in a room.
 */
#include "social/rooms/RoomListUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "models/utility/Hashing.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"
#include "social/rooms/RoomCreateUI.h"
#include "social/rooms/RoomListEntryUI.h"
#include "social/rooms/RoomSearchUI.h"
#include "social/rooms/RoomUI.h"

namespace Vorn::Game::Social {

namespace Queries = Lumio::Shared::Queries;
using Lumio::Shared::Models::RoomModel;

// The time is taken at construction, so an entry's age counts from when the response was stored.
template <class T>
RoomListUI::CachedResult<T>::CachedResult(T result) : time(Engine::Time::time()), value(std::move(result)) {}

template <class T>
float RoomListUI::CachedResult<T>::Age() const {
    return Engine::Time::time() - time;
}

// The template's members are defined in this source file, so other files can link to them only
// through this explicit instantiation. Another result type would need its own line.
template struct RoomListUI::CachedResult<Queries::FetchRoomsResponse>;

// Copies the designer's references only. Rows, pool, cache, page and the stored handlers stay
// those of the target.
RoomListUI& RoomListUI::operator=(const RoomListUI& other) {
    Menu::MenuModule::operator=(other);
    uiElement = other.uiElement;
    createUI = other.createUI;
    searchUI = other.searchUI;
    template_ = other.template_;
    pullToRefresh = other.pullToRefresh;
    enableOnNothingFound = other.enableOnNothingFound;
    paginationPrevButton = other.paginationPrevButton;
    paginationNextButton = other.paginationNextButton;
    flagSprites = other.flagSprites;
    return *this;
}

const Engine::FieldTable& RoomListUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &RoomListUI::uiElement)
                                  .Field("createUI", &RoomListUI::createUI)
                                  .Field("searchUI", &RoomListUI::searchUI)
                                  .Field("template", &RoomListUI::template_)
                                  .Field("pullToRefresh", &RoomListUI::pullToRefresh)
                                  .Field("enableOnNothingFound", &RoomListUI::enableOnNothingFound)
                                  .Field("paginationPrevButton", &RoomListUI::paginationPrevButton)
                                  .Field("paginationNextButton", &RoomListUI::paginationNextButton)
                                  .Field("flagSprites", &RoomListUI::flagSprites);
    return table;
}

// Read from the settings on each call, so the value may differ between a request and the display
// of its result.
int RoomListUI::EntriesPerPage() {
    return Networking::Title::Settings::Room().Value.searchResultPerPage;
}

void RoomListUI::OnInitialize() {
    onShow_ = Engine::Action<>::Bind<&RoomListUI::OnShow>(this);
    if (uiElement) {
        uiElement->onShowEvents.Add(onShow_);
    }
    if (template_) {
        template_->gameObject()->SetActive(false);
    }
    if (paginationNextButton && paginationNextButton->transform()->parent()) {
        paginationNextButton->transform()->parent()->gameObject()->SetActive(true);
    }
    if (paginationPrevButton) {
        paginationPrevButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomListUI::OnPaginationPrev>(this));
    }
    if (paginationNextButton) {
        paginationNextButton->onClickEvent.Add(Engine::Action<>::Bind<&RoomListUI::OnPaginationNext>(this));
    }
    // Puts the paging buttons into their starting state. Visualize also turns on the "nothing
    // found" object for an empty list, so that is switched off afterwards: no search has run yet.
    Visualize(list_);
    if (enableOnNothingFound) {
        enableOnNothingFound->SetActive(false);
    }
    // Kept in a member because OnDestroy must remove this same action, and a lambda written again
    // there would be a different one.
    onRefresh_ = Engine::Action<>([this] { Search(); });
    if (pullToRefresh) {
        pullToRefresh->onPullToRefresh.Add(onRefresh_);
    }
}

void RoomListUI::OnDestroy() {
    if (uiElement) {
        uiElement->onShowEvents.Remove(onShow_);
    }
    if (pullToRefresh) {
        pullToRefresh->onPullToRefresh.Remove(onRefresh_);
    }
    if (paginationPrevButton) {
        paginationPrevButton->onClickEvent.Remove(
            Engine::Action<>::Bind<&RoomListUI::OnPaginationPrev>(this));
    }
    if (paginationNextButton) {
        paginationNextButton->onClickEvent.Remove(
            Engine::Action<>::Bind<&RoomListUI::OnPaginationNext>(this));
    }
}

void RoomListUI::OnShow() {
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager != nullptr && manager->Rooms.Current) {
        // Inside a room the browser gives way to the room screen.
        if (RoomUI* screen = RoomUI::OfMenu(); screen != nullptr && screen->uiElement) {
            screen->uiElement->Show();
        }
        return;
    }
    // lastSearchTime is set when a response arrives, not when it is requested or served from the
    // cache, so the delay runs from the last fresh data.
    if (Engine::Time::time() - lastSearchTime >
        Networking::Title::Settings::Room().Value.repeatTheSearchDelay) {
        if (searchUI) {
            searchUI->UpdateDropdowns();
        }
        Search(false);
    }
}

void RoomListUI::Search(bool discardCache) {
    Queries::FetchRoomsRequest request =
        searchUI ? searchUI->GenerateRequest() : Queries::FetchRoomsRequest{};
    // With 20 entries per page, page index 2 skips 40 and asks for 21. The 21st room is never
    // given a row.
    request.skip = currentPage_ * EntriesPerPage();
    request.limit = EntriesPerPage() + 1;
    // Runs before the lookup, so an entry past its maximum age is never served.
    CleanOutdatedCache();
    // Hashed after skip and limit are set, so that each page gets its own key, and before the
    // request is moved away below.
    const std::int32_t key =
        Lumio::Utility::Hashing::GetRecursiveHashCode(request, Lumio::Utility::Hashing::RecursiveHashSeed);
    if (auto cached = CachedResults.find(key); cached != CachedResults.end()) {
        if (!discardCache) {
            // A cached answer also has to end the pull-to-refresh state, since no response will
            // follow to do it.
            EndRefreshing();
            Visualize(cached->second.value.rooms.value_or(std::vector<RoomModel>{}));
            return;
        }
        CachedResults.erase(cached);
    }
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    Engine::Ref<RoomListUI> self(this);
    manager->Client.Rooms.FetchMany.Execute(
        std::move(request), [self, key](const Queries::FetchRoomsResponse& response) {
            // The reply may come after the list is gone, so the callback holds a reference and
            // tests it before touching anything.
            if (!self) {
                return;
            }
            self->lastSearchTime = Engine::Time::time();
            // Overwrites an entry stored meanwhile under the same key, which also restarts its
            // age.
            self->CachedResults.insert_or_assign(key, CachedResult<Queries::FetchRoomsResponse>(response));
            self->Show(response);
        });
}

void RoomListUI::Show(const Queries::FetchRoomsResponse& response) {
    EndRefreshing();
    Visualize(response.rooms.value_or(std::vector<RoomModel>{}));
}

void RoomListUI::EndRefreshing() {
    if (pullToRefresh) {
        pullToRefresh->EndRefreshing();
    }
}

// Reuses a pooled row before cloning the template. Pooled references may have died, so those are
// dropped until a live one turns up. Returns null without a template, or when the clone has no row
// component; the caller activates and places the row.
RoomListEntryUI* RoomListUI::TakeRow() {
    while (!Pool.empty()) {
        Engine::Ref<RoomListEntryUI> row = Pool.back();
        Pool.pop_back();
        if (row) {
            return row.Get();
        }
    }
    if (!template_) {
        return nullptr;
    }
    Engine::GameObject* clone =
        Engine::Instantiate(template_->gameObject(), template_->transform()->parent(), false);
    return clone->GetComponent<RoomListEntryUI>();
}

void RoomListUI::Visualize(const std::vector<RoomModel>& list) {
    // The whole list is kept, including the extra room, because IsThereANextPage compares its size
    // with the page size.
    list_ = list;
    // Old rows go back to the pool before new ones are taken, so this same call can reuse them.
    for (const auto& row : Spawned) {
        if (row) {
            row->Clear();
            row->gameObject()->SetActive(false);
            Pool.push_back(row);
        }
    }
    Spawned.clear();
    // Shows at most one page: 21 rooms at 20 per page give 20 rows. A negative setting is raised
    // to 0 first, as the cast would turn it into a huge count.
    const std::size_t shown = std::min(list_.size(), static_cast<std::size_t>(std::max(EntriesPerPage(), 0)));
    for (std::size_t i = 0; i < shown; ++i) {
        RoomListEntryUI* row = TakeRow();
        if (row == nullptr) {
            break;
        }
        Spawned.emplace_back(row);
        row->gameObject()->SetActive(true);
        // Pooled rows come back in any order, so each is moved to the end, which leaves the rows
        // in list order.
        row->transform()->SetAsLastSibling();
        row->Visualize(list_[i]);
    }
    // Colours need a second pass. During the loop each row has just become the last sibling, so
    // with 8 children every reused row would see index 7 and get the same colour.
    for (const auto& row : Spawned) {
        row->UpdateAltColor();
    }
    if (paginationNextButton && paginationNextButton->transform()->parent()) {
        Engine::Transform* pagination = paginationNextButton->transform()->parent();
        // The rows were just moved to the end, so the paging bar has to be moved behind them
        // again.
        pagination->SetAsLastSibling();
        pagination->gameObject()->SetActive(true);
    }
    if (paginationNextButton) {
        paginationNextButton->gameObject()->SetActive(IsThereANextPage());
    }
    if (paginationPrevButton) {
        paginationPrevButton->gameObject()->SetActive(currentPage_ > 0);
    }
    if (enableOnNothingFound) {
        enableOnNothingFound->SetActive(list_.empty());
    }
}

bool RoomListUI::IsThereANextPage() const {
    // With 20 per page, 21 rooms mean another page and exactly 20 mean this is the last.
    return static_cast<int>(list_.size()) > EntriesPerPage();
}

void RoomListUI::OnPaginationPrev() {
    if (currentPage_ < 1) {
        Engine::Debug::LogError("There is no prev page");
        return;
    }
    --currentPage_;
    // Allows the cache, so going back to a page seen recently needs no new request.
    Search(false);
}

void RoomListUI::OnPaginationNext() {
    // Judged by the list on display, so the page index cannot pass the last page that list vouches
    // for.
    if (!IsThereANextPage()) {
        Engine::Debug::LogError("There is no next page");
        return;
    }
    ++currentPage_;
    Search(false);
}

void RoomListUI::CleanOutdatedCache() {
    const float maxAge = Networking::Title::Settings::Room().Value.searchCacheMaxAge;
    // Keys are collected first and erased afterwards, because erasing the current entry would
    // invalidate the iterator this loop runs on.
    for (const auto& [key, cached] : CachedResults) {
        if (cached.Age() > maxAge) {
            reusableList.push_back(key);
        }
    }
    for (std::int32_t key : reusableList) {
        CachedResults.erase(key);
    }
    // Must be left empty, or the next cleanup would also erase these keys, even if fresh results
    // had been stored under them.
    reusableList.clear();
}

void RoomListUI::CleanCache() {
    CachedResults.clear();
    // The lowest float makes the elapsed time enormous, so the next OnShow outside a room searches
    // at once, whatever the delay.
    lastSearchTime = std::numeric_limits<float>::lowest();
}

} // namespace Vorn::Game::Social
