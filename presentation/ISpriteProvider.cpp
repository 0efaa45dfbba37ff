#include "presentation/ISpriteProvider.h"

namespace Vorn::Gameplay {
namespace {

HeadlessSpriteProvider& Headless() {
    static HeadlessSpriteProvider provider = HeadlessSpriteProvider::WithMatchIcons();
    return provider;
}

} // namespace

ISpriteProvider& ISpriteProvider::Get() {
    return installed_ != nullptr ? *installed_ : Headless();
}

void ISpriteProvider::Reset() {
    installed_ = nullptr;
    Headless() = HeadlessSpriteProvider::WithMatchIcons();
}

const std::vector<std::string>& HeadlessSpriteProvider::MatchIconIds() {
    static const std::vector<std::string> ids{"KNOCK_OUT_ICO", "DEATH_ICO",  "CROWN_ICO",  "CHICKEN_ICO",
                                              "FOOTBALL_ICO",  "TROPHY_ICO", "LOADING_MED"};
    return ids;
}

HeadlessSpriteProvider HeadlessSpriteProvider::WithMatchIcons() {
    HeadlessSpriteProvider provider;
    for (const std::string& id : MatchIconIds()) {
        auto sprite = Engine::Sprite::Create(nullptr);
        sprite->SetName(id);
        provider.Hold(id, std::move(sprite));
    }
    return provider;
}

void HeadlessSpriteProvider::FinishLoads() {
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
    if (auto loading = GetSprite(loadingSpriteId)) {
        deliver(loading);
    }
    waiting_.emplace_back(spriteId, deliver);
}

bool HeadlessSpriteProvider::TryLoad(const std::string& id, Callback callback) {
    if (!id.empty() && held_.contains(id)) {
        callback(GetSprite(id));
        return true;
    }
    if (!id.empty() && downloadable_.contains(id)) {
        waiting_.emplace_back(id, std::move(callback));
        return true;
    }
    callback(nullptr);
    return false;
}

std::shared_ptr<Engine::Sprite> HeadlessSpriteProvider::GetSprite(const std::string& id) {
    const auto found = held_.find(id);
    return found != held_.end() ? found->second : nullptr;
}

} // namespace Vorn::Gameplay
