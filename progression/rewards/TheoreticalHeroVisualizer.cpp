/*
 * Fills the reveal panels of a hero and of an emote from the item they were given. The hero view
 * looks the hero up in the player's inventory, counts its level and stats from the current values
 * to the next level's, and passes the hero on to its nested view. The emote view runs the shared
 * steps of its base and then asks the clip provider for a video, naming itself as the listener;
 * SetVideoClip takes the clip and starts it.
 */
#include "progression/rewards/TheoreticalHeroVisualizer.h"

#include "menu/VideoClipProvider.h"
#include "models/HeroProperties.h"
#include "online/LumioManager.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Networking::LumioManager;

TheoreticalHeroVisualizer& TheoreticalHeroVisualizer::operator=(const TheoreticalHeroVisualizer& other) {
    TheoreticalItemVisualizer::operator=(other);
    visualizer = other.visualizer;
    damageTween = other.damageTween;
    hitpointsTween = other.hitpointsTween;
    return *this;
}

const Engine::FieldTable& TheoreticalHeroVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&TheoreticalItemVisualizer::DesignerFields())
                                  .Field("visualizer", &TheoreticalHeroVisualizer::visualizer)
                                  .Field("damageTween", &TheoreticalHeroVisualizer::damageTween)
                                  .Field("hitpointsTween", &TheoreticalHeroVisualizer::hitpointsTween);
    return table;
}

namespace {

/// Tweens a stat from one level's value to the next's; a table without the next level leaves it alone.
void TweenStat(UI::UINumericalTextTweener* tween, const std::vector<std::int32_t>& table, int from, int to) {
    // Both indexes are checked before the table is read: with four entries, a hero at level 3 asks
    // for index 4 and nothing is tweened.
    if (tween == nullptr || from < 0 || to < 0 || static_cast<std::size_t>(to) >= table.size() ||
        static_cast<std::size_t>(from) >= table.size()) {
        return;
    }
    tween->Tween(static_cast<float>(table[from]), static_cast<float>(table[to]), {});
}

} // namespace

void TheoreticalHeroVisualizer::OnUpdated() {
    // The base OnUpdated is not called; its two steps are repeated here first, so listeners hear
    // of the item even when the hero lookup below gives up.
    ShowTarget();
    RaiseUpdated();
    if (!Target || !LumioManager::HasInstanceCheck()) {
        return;
    }
    const auto hero = LumioManager::Inst()->Inventory.Heroes.Find(Target->id);
    if (!hero) {
        return;
    }
    const auto properties = hero->Properties();
    if (!properties) {
        return;
    }
    const int level = hero->lvl;
    if (UI::UINumericalTextTweener* counter = youHaveAmount.Get()) {
        // The stored level counts from 0: a hero at 2 goes from 3 to 4 on this counter while its
        // stats go from table[2] to table[3].
        counter->Tween(static_cast<float>(level + 1), static_cast<float>(level + 2), {});
    }
    const auto& stats = properties->customData.stats;
    // A level of -1 is raised to 0 for the start only, so both ends read entry 0 and the stat does
    // not change.
    TweenStat(damageTween.Get(), stats.damage, std::max(level, 0), level + 1);
    TweenStat(hitpointsTween.Get(), stats.hitpoints, std::max(level, 0), level + 1);
    if (HeroVisualizer* view = visualizer.Get()) {
        view->Visualize(hero);
    }
}

TheoreticalEmoteVisualizer& TheoreticalEmoteVisualizer::operator=(const TheoreticalEmoteVisualizer& other) {
    TheoreticalVisualizer::operator=(other);
    videoPlayer = other.videoPlayer;
    return *this;
}

const Engine::FieldTable& TheoreticalEmoteVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&TheoreticalVisualizer::DesignerFields())
                                  .Field("videoPlayer", &TheoreticalEmoteVisualizer::videoPlayer);
    return table;
}

void TheoreticalEmoteVisualizer::OnUpdated() {
    TheoreticalVisualizer::OnUpdated();
    if (videoPlayer && Target && VideoClipProvider::HasInstanceCheck()) {
        VideoClipProvider::Inst()->SetVideoClip(*this, Target->id);
    }
}

void TheoreticalEmoteVisualizer::SetVideoClip(std::shared_ptr<Engine::VideoClip> clip) {
    Components::UIVideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) {
        return;
    }
    player->SetClip(std::move(clip));
    if (Engine::VideoPlayer* video = player->Player()) {
        video->Play();
    }
}

} // namespace Vorn::Game::Menu
