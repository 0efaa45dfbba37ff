/*
 * Plays one video beside a title and description, whether the clip is handed over directly or
 * asked for by id. An id goes to VideoClipProvider, which answers through SetVideoClip, either at
 * once or later. Playback starts from two places, Open when the clip is already there and
 * SetVideoClip when it arrives while the popup is open, so setting the video and opening work in
 * either order for an id.
 */
#include "menu/UIVideoDescriptionPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/render/VideoPlayer.h"
#include "menu/VideoClipProvider.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& UIVideoDescriptionPopUp::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIPopupBase::DesignerFields())
                                  .Field("descriptionText", &UIVideoDescriptionPopUp::descriptionText)
                                  .Field("videoPlayer", &UIVideoDescriptionPopUp::videoPlayer)
                                  .Field("videoResource", &UIVideoDescriptionPopUp::videoResource);
    return table;
}

void UIVideoDescriptionPopUp::ShowPlayer(bool shown) {
    if (Components::UIVideoPlayer* player = videoPlayer.Get()) {
        player->gameObject()->SetActive(shown);
    }
}

UIVideoDescriptionPopUp& UIVideoDescriptionPopUp::SetDescription(const std::string& text) {
    if (UI::LocalizedText* label = descriptionText.Get()) {
        label->SetTextValue(text);
    }
    return *this;
}

// The null test has to come before the move, which leaves the pointer empty. No Play call is made
// here; Open makes it.
UIVideoDescriptionPopUp& UIVideoDescriptionPopUp::SetVideo(std::shared_ptr<Engine::VideoClip> clip) {
    ShowPlayer(clip != nullptr);
    if (Components::UIVideoPlayer* player = videoPlayer.Get()) {
        player->SetClip(std::move(clip));
    }
    return *this;
}

// The player is emptied and hidden before the provider is asked, because a clip that is already
// loaded is delivered inside that call and clearing afterwards would wipe it out. Without a
// provider the player stays hidden.
UIVideoDescriptionPopUp& UIVideoDescriptionPopUp::SetVideo(const std::string& videoClipId) {
    if (Components::UIVideoPlayer* player = videoPlayer.Get()) {
        player->SetClip(nullptr);
    }
    ShowPlayer(false);
    if (VideoClipProvider* provider = VideoClipProvider::Inst()) {
        provider->SetVideoClip(*this, videoClipId);
    }
    return *this;
}

void UIVideoDescriptionPopUp::SetVideoClip(std::shared_ptr<Engine::VideoClip> clip) {
    Components::UIVideoPlayer* player = videoPlayer.Get();
    if (player == nullptr) {
        return;
    }
    // Remembered before the move empties the pointer. A null clip hides the player, and a clip
    // that arrives while the popup is closed stays on the player for Open to play.
    const bool hasClip = clip != nullptr;
    player->SetClip(std::move(clip));
    ShowPlayer(hasClip);
    if (hasClip && IsOpen()) {
        if (Engine::VideoPlayer* video = player->Player()) {
            video->Play();
        }
    }
}

void UIVideoDescriptionPopUp::Open() {
    UIPopupBase::Open();
    Components::UIVideoPlayer* player = videoPlayer.Get();
    // Shown only with a clip: one still loading is shown and played when it arrives.
    if (player == nullptr || !player->Clip()) {
        return;
    }
    ShowPlayer(true);
    if (Engine::VideoPlayer* video = player->Player()) {
        video->Play();
    }
}

void UIVideoDescriptionPopUp::Close() {
    UIPopupBase::Close();
    if (Components::UIVideoPlayer* player = videoPlayer.Get()) {
        if (Engine::VideoPlayer* video = player->Player()) {
            video->Stop();
        }
        player->SetClip(nullptr);
    }
    ShowPlayer(false);
    // After unloading, the path is emptied so that the resource no longer names the clip; nothing
    // in this class sets it again.
    if (videoResource.IsSet()) {
        videoResource.Unload();
        videoResource.resourcePath.clear();
    }
}

} // namespace Vorn::Game::Menu
