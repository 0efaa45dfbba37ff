/*
 * Shows the base class's render texture in a raw-image element and steers playback by whether that
 * element is on screen. The base creates and releases the texture through the two overridden
 * methods, which keep the image in step with the player. Update then handles the visibility test
 * and the hiding of the image before the first frame.
 */
#include "foundation/assets/UIVideoPlayer.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Vorn::Components {

// The measured initialSize and the cached image and camera are not taken over, since they belong
// to the other object's element.
UIVideoPlayer& UIVideoPlayer::operator=(const UIVideoPlayer& other) {
    VideoPlayerBase::operator=(other);
    hideImageOnFrameNotReady = other.hideImageOnFrameNotReady;
    aspectMode = other.aspectMode;
    return *this;
}

Engine::UI::RawImage* UIVideoPlayer::RawImage() {
    // Looked up again whenever the reference is empty, which covers both the first use and a
    // destroyed component.
    if (!rawImage) {
        rawImage = gameObject()->GetComponent<Engine::UI::RawImage>();
    }
    return rawImage.Get();
}

Engine::Camera* UIVideoPlayer::Cam() {
    if (!cam) {
        Engine::Camera* found = Engine::Camera::main();
        if (found == nullptr) {
            const auto cameras = Engine::FindObjectsOfType<Engine::Camera>();
            found = cameras.empty() ? nullptr : cameras.front();
        }
        cam = found;
    }
    return cam.Get();
}

void UIVideoPlayer::SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture) {
    // Passed as a copy, because the pointer is still needed below for the image and the ratio.
    VideoPlayerBase::SetRenderTexture(texture);
    Engine::UI::RawImage* image = RawImage();
    if (image == nullptr || !texture) {
        return;
    }
    Engine::UI::RectTransform* rect = image->rectTransform();
    // The negative default means not measured yet. Measuring once matters: the fit below resizes
    // the rectangle, so measuring again for a later clip would start from an already fitted size.
    if (initialSize.x <= 0.0f && rect != nullptr) {
        initialSize = rect->rect().size();
    }
    image->SetTexture(texture);
    if (rect != nullptr) {
        // A 1920 by 1080 texture gives about 1.78; the cast avoids integer division, which would
        // give 1.
        const float ratio = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
        SharedUtility::UIServices::AdjustRectSize(*rect, aspectMode, initialSize.x, initialSize.y, ratio);
    }
}

void UIVideoPlayer::RemoveRenderTexture() {
    VideoPlayerBase::RemoveRenderTexture();
    if (Engine::UI::RawImage* image = RawImage()) {
        image->SetTexture(std::shared_ptr<Engine::RenderTexture>());
    }
}

void UIVideoPlayer::Update() {
    Engine::VideoPlayer* player = Player();
    Engine::UI::RawImage* image = RawImage();
    if (player == nullptr || image == nullptr) {
        return;
    }
    if (Engine::Time::frameCount() % 10 == 0) {
        Engine::Camera* camera = Cam();
        Engine::UI::RectTransform* rect = image->rectTransform();
        if (camera != nullptr && rect != nullptr) {
            const bool visible = SharedUtility::UIServices::CountCornersVisibleFrom(*rect, *camera) > 0;
            // Acts only when visibility changes, so a video paused by other code while on screen
            // is not restarted at the next test.
            if (visible != isVisable) {
                isVisable = visible;
                if (!visible && player->isPlaying()) {
                    player->Pause();
                } else if (visible && player->isPaused()) {
                    player->Play();
                }
            }
        }
    }
    if (hideImageOnFrameNotReady) {
        // A negative frame number means no frame is ready; frame 0 already shows the image.
        image->SetEnabled(player->frame() >= 0);
    }
}

} // namespace Vorn::Components
