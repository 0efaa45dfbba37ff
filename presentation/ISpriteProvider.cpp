/*
 * Answers sprite requests by id from two maps, one of held sprites and one of downloadable ones. A
 * held or unknown id is answered inside the call, while a downloadable one is queued by Wait until
 * FinishLoads moves it to the held map and runs its callbacks. When the provider loads on its own,
 * Wait also schedules that step through the TaskMaster. Get falls back to one shared headless
 * provider when nothing is installed.
 */
#include "presentation/ISpriteProvider.h"

#include "engine/assets/Resources.h"
#include "engine/core/AssetType.h"
#include "foundation/core/TaskMaster.h"
#include "presentation/HeadlessSpriteList.h"

namespace Vorn::Gameplay {
namespace {

// Built on first use, so the sprite list resource is not read until something needs the fallback.
HeadlessSpriteProvider& Headless() {
    static HeadlessSpriteProvider provider = HeadlessSpriteProvider::ForMatch();
    return provider;
}

std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& id) {
    auto sprite = Engine::Sprite::Create(nullptr);
    sprite->SetName(id);
    return sprite;
}

} // namespace

ISpriteProvider& ISpriteProvider::Get() {
    return installed_ != nullptr ? *installed_ : Headless();
}

void ISpriteProvider::Reset() {
    installed_ = nullptr;
    // Assigning over the shared instance drops its queued callbacks uncalled, and the new life
    // token turns an already scheduled load into a no-op.
    Headless() = HeadlessSpriteProvider::ForMatch();
}

const std::vector<std::string>& HeadlessSpriteProvider::MatchIconIds() {
    static const std::vector<std::string> ids{"KNOCK_OUT_ICO", "DEATH_ICO",  "CROWN_ICO",  "CHICKEN_ICO",
                                              "FOOTBALL_ICO",  "TROPHY_ICO", "LOADING_MED"};
    return ids;
}

HeadlessSpriteProvider HeadlessSpriteProvider::WithMatchIcons() {
    HeadlessSpriteProvider provider;
    for (const std::string& id : MatchIconIds()) {
        provider.Hold(id, NamedSprite(id));
    }
    return provider;
}

HeadlessSpriteProvider HeadlessSpriteProvider::ForMatch() {
    HeadlessSpriteProvider provider = WithMatchIcons();
    provider.LoadOnNextFrame(true);
    Engine::AssetType::Of<HeadlessSpriteList>();
    // Without the list the provider still has the match icons.
    if (const auto* list = Engine::Resources::Load<HeadlessSpriteList>(HeadlessSpriteList::Path)) {
        for (const std::string& id : list->held) {
            provider.Hold(id, NamedSprite(id));
        }
        for (const std::string& id : list->downloadable) {
            provider.Downloadable(id, NamedSprite(id));
        }
    }
    return provider;
}

void HeadlessSpriteProvider::Wait(const std::string& id, Callback callback) {
    waiting_.emplace_back(id, std::move(callback));
    if (!loadsOnItsOwn_ || loadScheduled_) {
        return;
    }
    // One scheduled action serves every request queued before it runs.
    loadScheduled_ = true;
    // The action captures a raw this, so the token has to be checked before any member is touched.
    std::weak_ptr<int> life = life_.token;
    SharedUtility::TaskMaster::AddFrameDelayed(Engine::Action<>([this, life] {
        if (!life.expired()) {
            // Cleared before the callbacks run, so a request made from one of them can schedule
            // the next load.
            loadScheduled_ = false;
            FinishLoads();
        }
    }));
}

void HeadlessSpriteProvider::FinishLoads() {
    // Callbacks may call Wait again; moving the queue out keeps this loop valid and leaves their
    // requests for the next load.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [id, callback] : waiting) {
        if (auto found = downloadable_.find(id); found != downloadable_.end()) {
            held_[id] = found->second;
        }
        callback(GetSprite(id));
    }
}

void HeadlessSpriteProvider::SetSprite(Engine::Component& listener, const std::string& spriteId,
                                       const std::string& loadingSpriteId) {
    if (spriteId.empty()) {
        return;
    }
    Engine::Ref<Engine::Component> life(&listener);
    const auto deliver = [life](std::shared_ptr<Engine::Sprite> sprite) {
        if (auto* target = dynamic_cast<ISpriteListener*>(life.Get())) {
            target->SetSprite(std::move(sprite));
        }
    };
    if (held_.contains(spriteId) || !downloadable_.contains(spriteId)) {
        deliver(GetSprite(spriteId));
        return;
    }
    // When the placeholder is not held, nothing is delivered until the real sprite arrives.
    if (auto loading = GetSprite(loadingSpriteId)) {
        deliver(loading);
    }
    Wait(spriteId, deliver);
}

bool HeadlessSpriteProvider::TryLoad(const std::string& id, Callback callback) {
    if (!id.empty() && held_.contains(id)) {
        callback(GetSprite(id));
        return true;
    }
    if (!id.empty() && downloadable_.contains(id)) {
        Wait(id, std::move(callback));
        return true;
    }
    // The callback runs on failure too, so a caller gets null as well as the false result.
    callback(nullptr);
    return false;
}

std::shared_ptr<Engine::Sprite> HeadlessSpriteProvider::GetSprite(const std::string& id) {
    const auto found = held_.find(id);
    return found != held_.end() ? found->second : nullptr;
}

} // namespace Vorn::Gameplay
