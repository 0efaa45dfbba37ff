#pragma once
// A frame-by-frame texture animation: each frame of the sheet is a main-texture offset shown for its
// own duration, looping a set number of times (or forever) and resting on the last frame when done.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <vector>

namespace Engine {
class Renderer;
}

namespace Vorn::Gameplay {

class GridSheetAnimator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.GridSheetAnimator")
public:
    struct SheetFrame {
        Engine::Vector2 offset;
        float duration = 0.0f;

        static const Engine::FieldTable& DesignerFields();
    };

    bool playOnAwake = false;
    /// −1 (or any count below 1) loops forever.
    int loopsCount = -1;
    std::vector<SheetFrame> frames;
    bool IsPlaying = false;
    int currentLoopCount = 0;
    int currentIndex = 0;
    float currentFrameTime = 0.0f;
    Engine::Ref<Engine::Renderer> rend;

    void Play() { IsPlaying = true; }
    void Pause() { IsPlaying = false; }
    void Stop();
    void Restart();
    /// An index past either end counts a finished loop and wraps while loops are left.
    void SetFrame(int index);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(int index);
};

} // namespace Vorn::Gameplay
