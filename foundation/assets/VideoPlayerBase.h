#pragma once
// Renders the video player of its object into a temporary render texture sized to the clip: the texture
// is replaced whenever the clip's size changes and given back at destruction. Switching the component
// off (its object still active) pauses the player; player errors are logged as
// "[<object>] Video player error: <message>". Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VideoPlayer.h"

#include <memory>
#include <string>

namespace Vorn::Components {

class VideoPlayerBase : public Engine::Behaviour {
public:
    /// The object's video player, looked up once.
    Engine::VideoPlayer* Player();
    std::shared_ptr<Engine::VideoClip> Clip();
    /// A new clip stops the player, then Refresh; the clip it already has changes nothing.
    virtual void SetClip(std::shared_ptr<Engine::VideoClip> clip);

    /// Makes the render texture fit the clip, and starts playing when the player plays on start.
    virtual void Refresh();
    virtual void SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture);
    virtual void RemoveRenderTexture();
    /// Default (7) without a clip, ARGB1555 (6) for a ".webm" source in any case, else RGB565 (4).
    virtual Engine::RenderTextureFormat GetFormat(const Engine::VideoClip* clip) const;

    const std::shared_ptr<Engine::RenderTexture>& renderTexture() const { return rendTexture; }

protected:
    VideoPlayerBase() = default;
    VideoPlayerBase& operator=(const VideoPlayerBase&) { return *this; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnErrorReceived(Engine::VideoPlayer* source, std::string message);

    Engine::Ref<Engine::VideoPlayer> m_player;
    std::shared_ptr<Engine::RenderTexture> rendTexture;
    Engine::Action<Engine::VideoPlayer*, std::string> onError_;
};

} // namespace Vorn::Components
