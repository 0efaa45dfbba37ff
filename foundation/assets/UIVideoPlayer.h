#pragma once
// A video in a UI raw-image element: the element shows the render texture, is fitted to the clip's
// aspect ratio from its size at the first texture, stays hidden until the player has a frame, and the
// video pauses while the element is off screen (tested on every tenth frame) and resumes when it is back.
// A stopped video is not started by coming on screen.

#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "foundation/assets/UIServices.h"
#include "foundation/assets/VideoPlayerBase.h"

namespace Vorn::Components {

class UIVideoPlayer : public VideoPlayerBase {
    ENGINE_TYPE("Vorn.Components.UIVideoPlayer")
public:
    UIVideoPlayer() = default;
    UIVideoPlayer& operator=(const UIVideoPlayer& other);

    bool hideImageOnFrameNotReady = true;
    EasyUI::AspectMode aspectMode = EasyUI::AspectMode::None;
    Engine::Vector2 initialSize{-1.0f, -1.0f};

    static const Engine::FieldTable& DesignerFields() {
        static const auto table =
            Engine::FieldTable()
                .Field("hideImageOnFrameNotReady", &UIVideoPlayer::hideImageOnFrameNotReady)
                .Field("aspectMode", &UIVideoPlayer::aspectMode);
        return table;
    }

    void SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture) override;
    void RemoveRenderTexture() override;

protected:
    void Update() override;

private:
    Engine::UI::RawImage* RawImage();
    /// The main camera, else the first camera of the loaded objects.
    Engine::Camera* Cam();

    Engine::Ref<Engine::UI::RawImage> rawImage;
    Engine::Ref<Engine::Camera> cam;
    bool isVisable = false;
};

} // namespace Vorn::Components
