/*
 * Keeps a video player supplied with a temporary render texture that matches its clip's size.
 * Setting a clip or enabling the component leads to Refresh, which swaps the texture through the
 * virtual SetRenderTexture and RemoveRenderTexture, so a derived class can update its display at
 * the same moment. The texture is owned here until RemoveRenderTexture hands it back, at the
 * latest in OnDestroy.
 */
#include "foundation/assets/VideoPlayerBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/tools/ToolsText.h"

namespace Vorn::Components {

Engine::VideoPlayer* VideoPlayerBase::Player() {
    if (!m_player) {
        m_player = gameObject()->GetComponent<Engine::VideoPlayer>();
    }
    return m_player.Get();
}

std::shared_ptr<Engine::VideoClip> VideoPlayerBase::Clip() {
    Engine::VideoPlayer* player = Player();
    return player != nullptr ? player->clip() : nullptr;
}

void VideoPlayerBase::SetClip(std::shared_ptr<Engine::VideoClip> clip) {
    Engine::VideoPlayer* player = Player();
    // Setting the current clip again changes nothing, so playback is not interrupted.
    if (player == nullptr || player->clip() == clip) {
        return;
    }
    if (player->isPlaying()) {
        player->Stop();
    }
    player->SetClip(std::move(clip));
    // The new clip may differ in size, so the texture is checked at once.
    Refresh();
}

void VideoPlayerBase::Awake() {
    if (Engine::VideoPlayer* player = Player()) {
        player->SetRenderMode(Engine::VideoRenderMode::RenderTexture);
        // The bound delegate is kept in a member because OnDestroy has to remove this same one;
        // left subscribed, it could call into a destroyed component.
        onError_ =
            Engine::Action<Engine::VideoPlayer*, std::string>::Bind<&VideoPlayerBase::OnErrorReceived>(this);
        player->errorReceived() += onError_;
    }
}

void VideoPlayerBase::OnEnable() {
    Refresh();
}

void VideoPlayerBase::OnDisable() {
    Engine::VideoPlayer* player = Player();
    // A deactivated object stops its player itself.
    if (player != nullptr && gameObject()->activeInHierarchy()) {
        // Reached when only this component is disabled while its object stays active.
        player->Pause();
    }
}

void VideoPlayerBase::OnDestroy() {
    RemoveRenderTexture();
    // Reads the cached reference instead of calling Player, so teardown does not search the object
    // for a component again.
    if (Engine::VideoPlayer* player = m_player.Get(); player != nullptr && onError_) {
        player->errorReceived() -= onError_;
    }
}

void VideoPlayerBase::Refresh() {
    Engine::VideoPlayer* player = Player();
    const std::shared_ptr<Engine::VideoClip> clip = Clip();
    if (!clip) {
        return;
    }
    // A texture of matching size is reused: going from one 1280 by 720 clip to another allocates
    // nothing.
    if (rendTexture && rendTexture->width() == clip->width && rendTexture->height() == clip->height) {
        return;
    }
    // The old texture goes back before its pointer is overwritten, otherwise it would never be
    // released.
    RemoveRenderTexture();
    SetRenderTexture(
        Engine::RenderTexture::GetTemporary(clip->width, clip->height, 0, GetFormat(clip.get())));
    // The player needs no null test here, since a clip was only obtainable through it.
    if (player->playOnAwake() && gameObject()->activeInHierarchy() && player->enabled()) {
        player->Play();
    }
}

Engine::RenderTextureFormat VideoPlayerBase::GetFormat(const Engine::VideoClip* clip) const {
    if (clip == nullptr) {
        return Engine::RenderTextureFormat::Default;
    }
    const std::string_view path = clip->originalPath;
    constexpr std::string_view webm = ".webm";
    // The length test comes first because subtracting from a shorter path would wrap around and
    // make substr throw. "Intro.WEBM" matches, as case is ignored.
    if (path.size() >= webm.size() &&
        SharedUtility::Tools::EqualsIgnoreCase(path.substr(path.size() - webm.size()), webm)) {
        // This format has one alpha bit, which RGB565 lacks; both take 16 bits per pixel.
        return Engine::RenderTextureFormat::ARGB1555;
    }
    return Engine::RenderTextureFormat::RGB565;
}

void VideoPlayerBase::SetRenderTexture(std::shared_ptr<Engine::RenderTexture> texture) {
    rendTexture = std::move(texture);
    if (Engine::VideoPlayer* player = Player()) {
        player->SetTargetTexture(rendTexture);
    }
}

void VideoPlayerBase::RemoveRenderTexture() {
    if (rendTexture) {
        Engine::RenderTexture::ReleaseTemporary(rendTexture);
    }
    // Cleared after release, so a repeated call does not release the same texture twice.
    rendTexture = nullptr;
    // Detaches the player as well, so it does not go on drawing into a texture already handed
    // back.
    if (Engine::VideoPlayer* player = m_player.Get()) {
        player->SetTargetTexture(nullptr);
    }
}

void VideoPlayerBase::OnErrorReceived(Engine::VideoPlayer* /*source*/, std::string message) {
    Engine::Debug::LogError("[" + gameObject()->name() + "] Video player error: " + message);
}

} // namespace Vorn::Components
