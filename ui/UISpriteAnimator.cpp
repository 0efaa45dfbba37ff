/*
 * Advances an image through a list of timed frames. Update adds scaled time to currentFrameTime
 * and, once the frame's duration is reached, asks SetFrame for the next index; SetFrame wraps,
 * counts loops, shows the sprite and ends playback at the loop limit. Pause keeps index and time,
 * so Play resumes there, whereas Stop rewinds both. Show indexes the list unchecked, so its
 * callers test HasFrames first.
 */
#include "ui/UISpriteAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Vorn::UI {

const Engine::FieldTable& SpriteFrame::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("duration", &SpriteFrame::duration);
    return table;
}

UISpriteAnimator& UISpriteAnimator::operator=(const UISpriteAnimator& other) {
    Behaviour::operator=(other);
    // Only the settings are copied; the playback position and the image reference stay as they
    // are.
    frames = other.frames;
    playOnAwake = other.playOnAwake;
    loopsCount = other.loopsCount;
    Speed = other.Speed;
    return *this;
}

const Engine::FieldTable& UISpriteAnimator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("frames", &UISpriteAnimator::frames)
                                  .Field("playOnAwake", &UISpriteAnimator::playOnAwake)
                                  .Field("loopsCount", &UISpriteAnimator::loopsCount)
                                  .Field("Speed", &UISpriteAnimator::Speed);
    return table;
}

bool UISpriteAnimator::HasFrames() {
    if (!frames.empty()) {
        return true;
    }
    if (!missingFramesLogged_) {
        // Update asks on every frame while playing, so without this flag an empty list would flood
        // the log.
        missingFramesLogged_ = true;
        Engine::Debug::LogWarning("No frames to animate on " + gameObject()->name());
    }
    return false;
}

void UISpriteAnimator::Show(int index) {
    if (Engine::UI::Image* target = image.Get()) {
        target->SetSprite(frames[static_cast<std::size_t>(index)].sprite);
    }
}

void UISpriteAnimator::Awake() {
    image = GetComponent<Engine::UI::Image>();
    // An image that already has a sprite keeps it until the first frame change.
    if (image && !image->sprite() && HasFrames()) {
        Show(0);
    }
    if (playOnAwake) {
        Play();
    }
}

void UISpriteAnimator::Update() {
    if (!IsPlaying || !HasFrames()) {
        return;
    }
    // With Speed 2 and 0.03 s per update, a 0.1 s frame collects 0.06, then 0.12, and moves on.
    // One update advances by at most one frame.
    currentFrameTime += Engine::Time::deltaTime() * Speed;
    if (currentFrameTime >= frames[static_cast<std::size_t>(currentFrameIndex)].duration) {
        SetFrame(currentFrameIndex + 1);
    }
}

void UISpriteAnimator::SetFrame(int index) {
    if (index == currentFrameIndex || !HasFrames()) {
        return;
    }
    const int count = static_cast<int>(frames.size());
    // With 3 frames, index 3 becomes 0 and index -1 becomes 2, and both count as a loop.
    if (index < 0 || index >= count) {
        ++currentLoop;
        index = index < 0 ? count - 1 : 0;
    }
    if (index != currentFrameIndex) {
        currentFrameIndex = index;
        currentFrameTime = 0.0f;
        Show(index);
    }
    // Checked after the sprite is shown, so with 3 frames and loopsCount 2 the second wrap puts
    // frame 0 up before playback ends.
    if (loopsCount > 0 && currentLoop >= loopsCount) {
        IsPlaying = false;
    }
}

void UISpriteAnimator::Stop() {
    if (HasFrames()) {
        Show(0);
    }
    IsPlaying = false;
    currentLoop = 0;
    currentFrameIndex = 0;
    currentFrameTime = 0.0f;
}

} // namespace Vorn::UI
