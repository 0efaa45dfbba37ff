#pragma once
// A path item that also plays sprite frames while it flies: its own frames or its animator's. Hidden
// (hiddenColor, frame 0) until restarted, and again two updates after its path completes. Without
// frames it changes no sprite (logged once).

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "ui/UIPathAnimatedItem.h"

#include <limits>
#include <memory>
#include <vector>

namespace Vorn::UI {

class UIPathFrameItem : public UIPathAnimatedItem {
public:
    using Frames = std::vector<std::shared_ptr<Engine::Sprite>>;

    Engine::Color defaultColor = Engine::Color::white;
    Engine::Color hiddenColor{1.0f, 1.0f, 1.0f, 0.0f};
    Frames frames;
    bool useCustomFrames = false;
    float animationSpeed = 1.0f;
    /// -1 picks a random frame.
    int startFromFrame = 0;

    int framesCount = 0;
    /// -1 until a frame was shown.
    int currentFrame = -1;
    /// Game time of the last frame change.
    float currentFrameSetTime = std::numeric_limits<float>::lowest();
    /// Updates left until the item hides.
    int hideImageAfterFrames = 0;

    /// Seconds per frame.
    float frameLenght() const;

    void Restart() override;
    void StartAnimation() override;
    void UpdateAnimation() override;
    void EndAnimation() override { UpdateAnimation(); }
    void OnTweenComplete() override { hideImageAfterFrames = 2; }
    void Reset() override;

    void SetFrame(int index);

    static const Engine::FieldTable& DesignerFields();

protected:
    UIPathFrameItem() = default;
    UIPathFrameItem& operator=(const UIPathFrameItem& other);

    void Awake() override;

    /// The frames in use: the own ones or the animator's.
    const Frames& ActiveFrames() const;
    virtual void FetchTarget() = 0;
    virtual void ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) = 0;
    virtual void ShowColor(const Engine::Color& color) = 0;

private:
    bool missingFramesLogged_ = false;
};

} // namespace Vorn::UI
