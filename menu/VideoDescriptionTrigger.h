#pragma once
// Opens the main video popup with one clip, a title and a description at the moments its trigger flags name:
// the hero cards explain their hero's Super with it. The cards set the three at run time.

#include "engine/core/FieldTable.h"
#include "foundation/assets/ResourceKinds.h"
#include "ui/ActionTriggerBase.h"
#include "ui/localization/LocalizedKey.h"

#include <memory>
#include <string>

namespace Engine {
class VideoClip;
}

namespace Vorn::Game::Menu {

class VideoDescriptionTrigger : public UI::ActionTriggerBase {
    ENGINE_TYPE("Vorn.Game.Menu.VideoDescriptionTrigger")
public:
    SharedUtility::VideoClipResource videoResource;
    UI::LocalizedKey title;
    UI::LocalizedKey description;

    VideoDescriptionTrigger() = default;
    VideoDescriptionTrigger& operator=(const VideoDescriptionTrigger& other);

    /// Points the clip at `path`, unloading the clip of the old path when it changes.
    void SetVideoPath(const std::string& path);
    /// Clear, the title (an empty translation hides it), the description, the clip, every close button, Open.
    void Invoke() override;

    static const Engine::FieldTable& DesignerFields();

private:
    /// The clip of `videoResource`, loaded at the first opening and kept until the path changes.
    std::shared_ptr<Engine::VideoClip> clip_;
};

} // namespace Vorn::Game::Menu
