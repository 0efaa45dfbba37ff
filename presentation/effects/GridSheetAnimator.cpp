/*
 * Update adds up the time the current frame has been on and, once its duration is reached, asks
 * SetFrame for the next index. SetFrame counts loops and wraps the index, and Show writes the
 * chosen offset to the material and restarts the frame clock. Play and Pause flip a flag, so a
 * paused animation resumes where it was, while Stop also rewinds the counters.
 */
#include "presentation/effects/GridSheetAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& GridSheetAnimator::SheetFrame::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("offset", &SheetFrame::offset).Field("duration", &SheetFrame::duration);
    return table;
}

const Engine::FieldTable& GridSheetAnimator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("playOnAwake", &GridSheetAnimator::playOnAwake)
                                  .Field("loopsCount", &GridSheetAnimator::loopsCount)
                                  .Field("frames", &GridSheetAnimator::frames);
    return table;
}

void GridSheetAnimator::Awake() {
    rend = GetComponent<Engine::Renderer>();
    if (playOnAwake) {
        Play();
    }
}

void GridSheetAnimator::Update() {
    if (!IsPlaying || frames.empty()) {
        return;
    }
    currentFrameTime += Engine::Time::deltaTime();
    if (currentFrameTime >= frames[static_cast<std::size_t>(currentIndex)].duration) {
        SetFrame(currentIndex + 1);
    }
}

void GridSheetAnimator::SetFrame(int index) {
    if (index == currentIndex || frames.empty()) {
        return;
    }
    const int count = static_cast<int>(frames.size());
    if (index < 0 || index >= count) {
        ++currentLoopCount;
    }
    // With 3 frames and loopsCount 2, index 3 first raises the count to 1 and wraps to frame 0;
    // the second time the count is 2, which is no longer below the limit, so playback stops.
    if (loopsCount < 1 || currentLoopCount < loopsCount) {
        const int wrapped = index >= count ? 0 : index < 0 ? count - 1 : index;
        if (wrapped != currentIndex) {
            Show(wrapped);
        }
        return;
    }
    // Used up: the texture keeps the last frame shown.
    Stop();
}

void GridSheetAnimator::Stop() {
    IsPlaying = false;
    currentIndex = 0;
    currentFrameTime = 0.0f;
    currentLoopCount = 0;
}

void GridSheetAnimator::Restart() {
    Stop();
    Play();
    if (!frames.empty()) {
        // Shown directly because Stop has already set currentIndex to 0, and SetFrame(0) would
        // return without touching the texture.
        Show(0);
    }
}

void GridSheetAnimator::Show(int index) {
    currentIndex = index;
    // Time beyond the duration is dropped, not carried into the next frame.
    currentFrameTime = 0.0f;
    Engine::Renderer* renderer = rend.Get();
    if (renderer == nullptr) {
        return;
    }
    if (const auto material = renderer->material()) {
        material->SetTextureOffset("_MainTex", frames[static_cast<std::size_t>(index)].offset);
    }
}

} // namespace Vorn::Gameplay
