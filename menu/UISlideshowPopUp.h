#pragma once
// A popup of slides, each a picture or a video (built in or from the content bundles) with a title and a
// description: previous and next buttons, one dot per slide, optional wrap-around, and close buttons that
// appear on the last slide. Built after Clear, shown from the first slide by Open, emptied when closed.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/VideoClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/AddressableReferences.h"
#include "foundation/assets/UIVideoPlayer.h"
#include "ui/UIButton.h"
#include "ui/UIPopupBase.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Vorn::Game::Menu {

class UISlideshowPopUp : public UI::UIPopupBase<UISlideshowPopUp> {
    ENGINE_TYPE("Vorn.Game.Menu.UISlideshowPopUp")
public:
    struct Slide {
        std::variant<std::monostate, std::shared_ptr<Engine::Sprite>, SharedUtility::AssetReferenceSprite,
                     std::shared_ptr<Engine::VideoClip>, SharedUtility::AssetReferenceVideoClip>
            graphic;
        std::string title;
        std::string description;
        Engine::Ref<Engine::UI::Image> slideIndex;
    };

    Engine::Ref<Engine::UI::Image> slideImage;
    Engine::Ref<Engine::UI::RectTransform> slideImageBg;
    Engine::Ref<Components::UIVideoPlayer> slideVideo;
    Engine::Ref<Engine::UI::RectTransform> slideVideoBg;
    Engine::Ref<UI::LocalizedText> descriptionText;
    Engine::Ref<UI::UIButton> prevButton;
    Engine::Ref<UI::UIButton> nextButton;
    /// The template of one index dot; hidden, its parent holds the dots.
    Engine::Ref<Engine::UI::Image> slideIndexEtalon;
    Engine::Color slideIndexSelected{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color slideIndexDefault{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Slide> Slides;
    std::int32_t Index = 0;
    bool IsLooped = false;

    UISlideshowPopUp() = default;
    UISlideshowPopUp& operator=(const UISlideshowPopUp& other) = default;

    UISlideshowPopUp& AddSlide(std::shared_ptr<Engine::Sprite> sprite, const std::string& title,
                               const std::string& description);
    UISlideshowPopUp& AddSlide(SharedUtility::AssetReferenceSprite sprite, const std::string& title,
                               const std::string& description);
    UISlideshowPopUp& AddSlide(std::shared_ptr<Engine::VideoClip> clip, const std::string& title,
                               const std::string& description);
    UISlideshowPopUp& AddSlide(SharedUtility::AssetReferenceVideoClip clip, const std::string& title,
                               const std::string& description);
    UISlideshowPopUp& SetDescriptionValue(const std::string& text);
    UISlideshowPopUp& SetLooped(bool looped);
    void Next();
    void Previous();

    void Open() override;
    void Close() override;
    UISlideshowPopUp& Clear() override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;

private:
    UISlideshowPopUp& AddSlide(Slide slide);
    void Refresh();
    void ClearSlides();
    void ShowImage(bool shown);
    void ShowVideo(bool shown);
};

} // namespace Vorn::Game::Menu
