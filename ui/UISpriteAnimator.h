#pragma once
// Plays sprite frames on one image, each for its own duration, scaled by the game clock and Speed;
// a positive loopsCount stops it after that many loops, on frame 0. Without frames it changes nothing
// (logged once).

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace Vorn::UI {

struct SpriteFrame {
    float duration = 0.1f;
    std::shared_ptr<Engine::Sprite> sprite;

    static const Engine::FieldTable& DesignerFields();
};

class UISpriteAnimator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.UI.UISpriteAnimator")
public:
    std::vector<SpriteFrame> frames;
    bool playOnAwake = false;
    /// 0 or less plays forever.
    int loopsCount = -1;
    float Speed = 1.0f;
    bool IsPlaying = false;
    Engine::Ref<Engine::UI::Image> image;
    int currentLoop = 0;
    int currentFrameIndex = 0;
    float currentFrameTime = 0.0f;

    UISpriteAnimator() = default;
    UISpriteAnimator& operator=(const UISpriteAnimator& other);

    void Play() { IsPlaying = true; }
    void Pause() { IsPlaying = false; }
    /// Frame 0, not playing, loops and time reset.
    void Stop();
    /// Out of range counts a loop and wraps (below 0 to the last frame, past the end to 0).
    void SetFrame(int index);

    Engine::UI::Image* Image() const { return image.Get(); }
    int CurrentLoop() const { return currentLoop; }
    int CurrentFrameIndex() const { return currentFrameIndex; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;

private:
    bool HasFrames();
    void Show(int index);

    bool missingFramesLogged_ = false;
};

} // namespace Vorn::UI
