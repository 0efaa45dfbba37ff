/*
 * Decides which offer popup to show and when. One second after the menu is ready, and again
 * whenever an offer is processed, Check refreshes the queue of available offers, sorts it by
 * priority and shows the first. It shows nothing during a tutorial, before the FTUE is finished,
 * while another offer is visible or before the minimum gap has passed.
 */
#include "progression/store/OfferManager.h"

#include "bots/difficulty/FTUEProgress.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/TaskMaster.h"
#include "menu/MenuManager.h"
#include "online/containers/Title.h"
#include "progression/store/UITutorialManager.h"

#include <algorithm>

namespace Vorn::Game::Menu {

namespace {

Engine::Action<const bool&> ReadyAction(OfferManager* manager) {
    return Engine::Action<const bool&>::Bind<&OfferManager::OnMenuReady>(manager);
}

// Adding and removing both build the action here, so the removal names the same method and manager
// as the subscription.
Engine::Action<OfferBase*, bool> ProcessedAction(OfferManager* manager) {
    return Engine::Action<OfferBase*, bool>::Bind<&OfferManager::OnProcessed>(manager);
}

} // namespace

OfferManager& OfferManager::operator=(const OfferManager& other) {
    MonoSingleton::operator=(other);
    offers = other.offers;
    return *this;
}

const Engine::FieldTable& OfferManager::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("offers", &OfferManager::offers);
    return table;
}

void OfferManager::Start() {
    MenuManager::IsReady().AddListener(ReadyAction(this), Networking::ShouldRaise::IfNonDefaultValue);
    for (const auto& ref : offers) {
        if (OfferBase* offer = ref.Get()) {
            offer->OnProcessed.Add(ProcessedAction(this));
        }
    }
    listening_ = true;
}

void OfferManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // Start may never have run; then there is nothing to unsubscribe.
    if (listening_) {
        listening_ = false;
        MenuManager::IsReady().RemoveListener(ReadyAction(this));
        for (const auto& ref : offers) {
            if (OfferBase* offer = ref.Get()) {
                offer->OnProcessed.Remove(ProcessedAction(this));
            }
        }
    }
    Engine::PlayerPrefs::Save();
}

void OfferManager::OnMenuReady(const bool& ready) {
    if (!ready) {
        return;
    }
    for (const auto& ref : offers) {
        if (OfferBase* offer = ref.Get()) {
            offer->Init();
        }
    }
    // The delayed call can outlive the manager, so it holds a reference that is tested when it
    // runs, not a bare this.
    Engine::Ref<OfferManager> self = this;
    SharedUtility::TaskMaster::AddDelayed(Engine::Action<>([self] {
                                              if (OfferManager* manager = self.Get()) {
                                                  manager->Check();
                                              }
                                          }),
                                          1.0f);
}

void OfferManager::OnProcessed(OfferBase* /*offer*/, bool /*accepted*/) {
    Check();
}

bool OfferManager::IsVisable() const {
    return std::any_of(offers.begin(), offers.end(), [](const auto& ref) {
        const OfferBase* offer = ref.Get();
        return offer != nullptr && offer->IsVisible();
    });
}

void OfferManager::Check() {
    if (UITutorialManager::IsPlaying || !Gameplay::FTUEProgress::IsFinished()) {
        return;
    }
    for (const auto& ref : offers) {
        OfferBase* offer = ref.Get();
        if (offer == nullptr || !offer->IsAvailable()) {
            continue;
        }
        const bool queued =
            std::any_of(queue.begin(), queue.end(), [offer](const auto& q) { return q.Get() == offer; });
        if (!queued) {
            queue.emplace_back(offer);
        }
    }
    const std::int64_t now = Engine::Time::UtcNowMilliseconds();
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (auto i = queue.size(); i > 0; --i) {
        OfferBase* offer = queue[i - 1].Get();
        if (offer != nullptr && offer->IsAvailable()) {
            continue;
        }
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i - 1));
        // The gap counts from the end of a burst of offers.
        if (queue.empty()) {
            previousOfferTimestamp.SetValue(now);
        }
    }
    // The comparison uses the offers without a null check, which holds only because the loop above
    // has just removed the dead ones. Offers of equal priority keep their queue order.
    std::stable_sort(queue.begin(), queue.end(), [](const auto& a, const auto& b) {
        return a.Get()->offerPriority < b.Get()->offerPriority;
    });
    if (queue.empty()) {
        return;
    }
    const double elapsed = static_cast<double>(now - previousOfferTimestamp.Value()) / 1000.0;
    const std::int32_t gap = Networking::Title::Settings::Offers().Value.minDelayBetweenPopUpOffers;
    // The gap must be exceeded, not just reached: with a gap of 60, 60.0 seconds is too early and
    // 60.001 is enough. The timestamp moves only when the queue runs empty, so further offers of
    // the same burst do not wait again.
    if (!(elapsed > gap)) {
        return;
    }
    if (IsVisable()) {
        return;
    }
    // The offer stays queued while shown; a later Check drops it once it is no longer available.
    queue.front().Get()->Show();
}

} // namespace Vorn::Game::Menu
