#pragma once
// A popup explaining something with one video, a title and a description. The player shows only while it
// has a clip: a clip id not loaded yet keeps it hidden until the video provider delivers the clip, which
// then shows and, while the popup is open, plays. Closing stops and empties the player.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/assets/ResourceKinds.h"
#include "foundation/assets/UIVideoPlayer.h"
#include "menu/IVideoClipListener.h"
#include "ui/UIPopupBase.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <string>

namespace Vorn::Game::Menu {

class UIVideoDescriptionPopUp : public UI::UIPopupBase<UIVideoDescriptionPopUp>, public IVideoClipListener {
    ENGINE_TYPE("Vorn.Game.Menu.UIVideoDescriptionPopUp")
public:
    Engine::Ref<UI::LocalizedText> descriptionText;
    Engine::Ref<Components::UIVideoPlayer> videoPlayer;
    /// Set only in the template; unloaded when the popup closes.
    SharedUtility::VideoClipResource videoResource;

    UIVideoDescriptionPopUp() = default;
    UIVideoDescriptionPopUp& operator=(const UIVideoDescriptionPopUp& other) = default;

    UIVideoDescriptionPopUp& SetDescription(const std::string& text);
    /// The player shows exactly when a clip is given.
    UIVideoDescriptionPopUp& SetVideo(std::shared_ptr<Engine::VideoClip> clip);
    /// Hides the player until the provider delivers the clip of the id.
    UIVideoDescriptionPopUp& SetVideo(const std::string& videoClipId);
    void SetVideoClip(std::shared_ptr<Engine::VideoClip> clip) override;

    void Open() override;
    void Close() override;

    static const Engine::FieldTable& DesignerFields();

private:
    void ShowPlayer(bool shown);
};

} // namespace Vorn::Game::Menu
