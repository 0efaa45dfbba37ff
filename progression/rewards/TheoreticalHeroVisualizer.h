#pragma once
// The reveal views of a hero (one level up: the level and its stats before and after) and of an emote (its
// video clip). Main thread.

#include "foundation/assets/UIVideoPlayer.h"
#include "menu/IVideoClipListener.h"
#include "menu/collection/HeroVisualizers.h"
#include "progression/rewards/TheoreticalItemVisualizer.h"

namespace Vorn::Game::Menu {

class TheoreticalHeroVisualizer : public TheoreticalItemVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.TheoreticalHeroVisualizer")
public:
    Engine::Ref<HeroVisualizer> visualizer;
    Engine::Ref<UI::UINumericalTextTweener> damageTween;
    Engine::Ref<UI::UINumericalTextTweener> hitpointsTween;

    TheoreticalHeroVisualizer() = default;
    TheoreticalHeroVisualizer& operator=(const TheoreticalHeroVisualizer& other);

    std::vector<std::string> ItemClasses() const override { return {"hero"}; }
    /// Levels count from 1 on screen; a hero at its last level has no next stat and gets no stat tween.
    void OnUpdated() override;

    static const Engine::FieldTable& DesignerFields();
};

class TheoreticalEmoteVisualizer : public TheoreticalVisualizer, public IVideoClipListener {
    ENGINE_TYPE("Vorn.Game.Menu.TheoreticalEmoteVisualizer")
public:
    Engine::Ref<Components::UIVideoPlayer> videoPlayer;

    TheoreticalEmoteVisualizer() = default;
    TheoreticalEmoteVisualizer& operator=(const TheoreticalEmoteVisualizer& other);

    std::vector<std::string> ItemClasses() const override { return {"emote"}; }
    void OnUpdated() override;
    /// Sets the player's clip and starts it.
    void SetVideoClip(std::shared_ptr<Engine::VideoClip> clip) override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
