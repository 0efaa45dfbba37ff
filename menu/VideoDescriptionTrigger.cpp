/*
 * Fills the shared popup from this trigger's resource, title and description whenever it is
 * invoked. The clip is loaded by the first Invoke that finds both a popup and a set path, then
 * reused by later ones until SetVideoPath names another path.
 */
#include "menu/VideoDescriptionTrigger.h"

#include "engine/render/VideoClip.h"
#include "foundation/assets/ResourceLoading.h"
#include "menu/UIVideoDescriptionPopUp.h"

namespace Vorn::Game::Menu {

VideoDescriptionTrigger& VideoDescriptionTrigger::operator=(const VideoDescriptionTrigger& other) {
    ActionTriggerBase::operator=(other);
    videoResource = SharedUtility::VideoClipResource(other.videoResource.resourcePath);
    title = other.title;
    description = other.description;
    return *this;
}

const Engine::FieldTable& VideoDescriptionTrigger::DesignerFields() {
    static const auto table = Engine::FieldTable(&ActionTriggerBase::DesignerFields())
                                  .Field("videoResource", &VideoDescriptionTrigger::videoResource)
                                  .Field("title", &VideoDescriptionTrigger::title)
                                  .Field("description", &VideoDescriptionTrigger::description);
    return table;
}

void VideoDescriptionTrigger::SetVideoPath(const std::string& path) {
    if (path == videoResource.resourcePath) {
        return;
    }
    // Invoke loads only while clip_ is null, so a clip kept here would still be shown for the new
    // path.
    clip_.reset();
    videoResource = SharedUtility::VideoClipResource(path);
}

void VideoDescriptionTrigger::Invoke() {
    UIVideoDescriptionPopUp* popup = UIVideoDescriptionPopUp::Main();
    if (popup == nullptr) {
        return;
    }
    popup->Clear();
    popup->SetTitle(title);
    popup->SetDescription(description.Value().value_or(std::string()));
    // With no path set, clip_ stays null and SetVideo below receives that null.
    if (clip_ == nullptr && videoResource.IsSet()) {
        clip_ = SharedUtility::ResourceLoading<Engine::VideoClip>::Load(videoResource.resourcePath);
    }
    popup->SetVideo(clip_);
    popup->AddCloseButtons({});
    popup->Open();
}

} // namespace Vorn::Game::Menu
