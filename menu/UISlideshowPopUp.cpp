/*
 * Steps through a list of pictures and videos, one on screen at a time. AddSlide only collects
 * slides and their dots; Open, Next and Previous move Index and then call Refresh, which redraws
 * the popup from Slides, Index and IsLooped. The owner calls Clear first, then SetLooped and
 * AddSlide, then Open, because Clear and Close both drop the slides and switch looping off.
 * Graphics given as asset references are set from a load callback, which may run after Refresh has
 * returned.
 */
#include "menu/UISlideshowPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/render/VideoPlayer.h"
#include "foundation/assets/AddressablesExtension.h"
#include "menu/ContentAssetConversion.h"

namespace Vorn::Game::Menu {

// Lists the layout references and dot colours only; the slides, the position and looping are set
// up at run time.
const Engine::FieldTable& UISlideshowPopUp::DesignerFields() {
    using P = UISlideshowPopUp;
    static const auto table = Engine::FieldTable(&UIPopupBase::DesignerFields())
                                  .Field("slideImage", &P::slideImage)
                                  .Field("slideImageBg", &P::slideImageBg)
                                  .Field("slideVideo", &P::slideVideo)
                                  .Field("slideVideoBg", &P::slideVideoBg)
                                  .Field("descriptionText", &P::descriptionText)
                                  .Field("prevButton", &P::prevButton)
                                  .Field("nextButton", &P::nextButton)
                                  .Field("slideIndexEtalon", &P::slideIndexEtalon)
                                  .Field("slideIndexSelected", &P::slideIndexSelected)
                                  .Field("slideIndexDefault", &P::slideIndexDefault);
    return table;
}

void UISlideshowPopUp::Awake() {
    UIPopupBase::Awake();
    if (UI::UIButton* previous = prevButton.Get()) {
        previous->onClickEvent.Add(Engine::Action<>::Bind<&UISlideshowPopUp::Previous>(this));
    }
    if (UI::UIButton* next = nextButton.Get()) {
        next->onClickEvent.Add(Engine::Action<>::Bind<&UISlideshowPopUp::Next>(this));
    }
    // The template serves only as a source for copies, so it is hidden here and AddSlide switches
    // each copy on.
    if (Engine::UI::Image* etalon = slideIndexEtalon.Get()) {
        etalon->gameObject()->SetActive(false);
    }
}

// The slide keeps a reference to its own dot, so that Refresh can colour it and ClearSlides can
// destroy it. The size is read before the push, so the first dot is "index_0". Without a template
// the slide is still added, just with no dot. Nothing is redrawn here: a slide added while the
// popup is open affects the buttons at the next Refresh.
UISlideshowPopUp& UISlideshowPopUp::AddSlide(Slide slide) {
    if (Engine::UI::Image* etalon = slideIndexEtalon.Get()) {
        auto* dot = Engine::Instantiate(etalon, etalon->transform()->parent());
        dot->gameObject()->SetName("index_" + std::to_string(Slides.size()));
        dot->gameObject()->SetActive(true);
        slide.slideIndex = dot;
    }
    Slides.push_back(std::move(slide));
    return *this;
}

// In this and the next three overloads the type of the first argument decides which alternative of
// the variant is stored, and Refresh branches on that. The empty last member is the dot, filled in
// by the private overload.
UISlideshowPopUp& UISlideshowPopUp::AddSlide(std::shared_ptr<Engine::Sprite> sprite, const std::string& title,
                                             const std::string& description) {
    return AddSlide(Slide{std::move(sprite), title, description, {}});
}

UISlideshowPopUp& UISlideshowPopUp::AddSlide(SharedUtility::AssetReferenceSprite sprite,
                                             const std::string& title, const std::string& description) {
    return AddSlide(Slide{std::move(sprite), title, description, {}});
}

UISlideshowPopUp& UISlideshowPopUp::AddSlide(std::shared_ptr<Engine::VideoClip> clip,
                                             const std::string& title, const std::string& description) {
    return AddSlide(Slide{std::move(clip), title, description, {}});
}

UISlideshowPopUp& UISlideshowPopUp::AddSlide(SharedUtility::AssetReferenceVideoClip clip,
                                             const std::string& title, const std::string& description) {
    return AddSlide(Slide{std::move(clip), title, description, {}});
}

// Lasts until the next Refresh, which writes the current slide's description over it.
UISlideshowPopUp& UISlideshowPopUp::SetDescriptionValue(const std::string& text) {
    if (UI::LocalizedText* label = descriptionText.Get()) {
        label->SetTextValue(text);
    }
    return *this;
}

// Does not redraw, so the previous and next buttons follow at the next Refresh.
UISlideshowPopUp& UISlideshowPopUp::SetLooped(bool looped) {
    IsLooped = looped;
    return *this;
}

// With 3 slides, going on from Index 2 gives 3, which wraps to 0 when looped and otherwise falls
// back to 2, so the last slide is simply drawn again.
void UISlideshowPopUp::Next() {
    const auto count = static_cast<std::int32_t>(Slides.size());
    ++Index;
    if (Index >= count) {
        Index = IsLooped ? 0 : count - 1;
    }
    Refresh();
}

// The mirror of Next: with 3 slides, going back from 0 gives -1, which becomes 2 when looped and 0
// otherwise.
void UISlideshowPopUp::Previous() {
    const auto count = static_cast<std::int32_t>(Slides.size());
    --Index;
    if (Index < 0) {
        Index = IsLooped ? count - 1 : 0;
    }
    Refresh();
}

// The base opens first because Refresh closes the popup when there are no slides. The other way
// round, an empty slideshow would be closed and then opened.
void UISlideshowPopUp::Open() {
    UIPopupBase::Open();
    Index = 0;
    Refresh();
}

// The slides go with the popup, so opening it again needs them added again.
void UISlideshowPopUp::Close() {
    UIPopupBase::Close();
    ClearSlides();
}

UISlideshowPopUp& UISlideshowPopUp::Clear() {
    UIPopupBase::Clear();
    ClearSlides();
    return *this;
}

void UISlideshowPopUp::ClearSlides() {
    Index = 0;
    // The dots are objects of their own under the template's parent, so emptying the vector alone
    // would leave them there. A dot that is already gone yields null and is skipped.
    for (const Slide& slide : Slides) {
        if (Engine::UI::Image* dot = slide.slideIndex.Get()) {
            Engine::Object::Destroy(dot->gameObject());
        }
    }
    Slides.clear();
    if (Engine::UI::Image* image = slideImage.Get()) {
        image->SetSprite(nullptr);
    }
    IsLooped = false;
}

void UISlideshowPopUp::ShowImage(bool shown) {
    if (Engine::UI::Image* image = slideImage.Get()) {
        image->gameObject()->SetActive(shown);
    }
    if (Engine::UI::RectTransform* frame = slideImageBg.Get()) {
        frame->gameObject()->SetActive(shown);
    }
}

void UISlideshowPopUp::ShowVideo(bool shown) {
    if (Components::UIVideoPlayer* video = slideVideo.Get()) {
        video->gameObject()->SetActive(shown);
    }
    if (Engine::UI::RectTransform* frame = slideVideoBg.Get()) {
        frame->gameObject()->SetActive(shown);
    }
}

void UISlideshowPopUp::Refresh() {
    // With an empty list, Next or Previous can leave Index at -1. Returning here keeps it from
    // being used as a subscript, and Close sets it back to 0 through ClearSlides.
    if (Slides.empty()) {
        Engine::Debug::LogError("Slide count is Zero");
        Close();
        return;
    }
    // Needs Index to lie between 0 and the slide count minus 1. Open, Next, Previous and
    // ClearSlides keep to that, but Index and Slides are public, so code that writes them directly
    // must do the same.
    Slide& slide = Slides[static_cast<std::size_t>(Index)];
    Engine::UI::Image* image = slideImage.Get();
    // Two separate chains follow, one for the picture and one for the video. A slide holds at most
    // one kind of graphic, so at least one chain reaches its else branch and hides its part; a
    // slide without a graphic hides both.
    if (const auto* sprite = std::get_if<std::shared_ptr<Engine::Sprite>>(&slide.graphic)) {
        ShowImage(true);
        if (image != nullptr) {
            image->SetSprite(*sprite);
        }
    } else if (auto* reference = std::get_if<SharedUtility::AssetReferenceSprite>(&slide.graphic)) {
        ShowImage(true);
        // The load may finish after the image is destroyed, so the callback holds a Ref and looks
        // the image up again instead of keeping the raw pointer.
        Engine::Ref<Engine::UI::Image> target(image);
        SharedUtility::AddressablesExtension::Load(
            *reference, Engine::Action<Engine::ContentAssetPtr>([target](Engine::ContentAssetPtr asset) {
                if (Engine::UI::Image* shown = target.Get()) {
                    shown->SetSprite(SpriteFromAsset(asset));
                }
            }));
    } else {
        if (image != nullptr) {
            image->SetSprite(nullptr);
        }
        ShowImage(false);
    }

    Components::UIVideoPlayer* video = slideVideo.Get();
    // Captures nothing, so the load callback below can keep a copy and run it after Refresh has
    // returned. The null check also covers a player that is gone by the time its clip arrives.
    const auto play = [](Components::UIVideoPlayer* player, std::shared_ptr<Engine::VideoClip> clip) {
        if (player == nullptr) {
            return;
        }
        player->SetClip(std::move(clip));
        if (Engine::VideoPlayer* engine = player->Player()) {
            engine->Play();
        }
    };
    if (const auto* clip = std::get_if<std::shared_ptr<Engine::VideoClip>>(&slide.graphic)) {
        ShowVideo(true);
        play(video, *clip);
    } else if (auto* reference = std::get_if<SharedUtility::AssetReferenceVideoClip>(&slide.graphic)) {
        ShowVideo(true);
        Engine::Ref<Components::UIVideoPlayer> target(video);
        SharedUtility::AddressablesExtension::Load(
            *reference,
            Engine::Action<Engine::ContentAssetPtr>([target, play](Engine::ContentAssetPtr asset) {
                play(target.Get(), VideoClipFromAsset(asset));
            }));
    } else {
        // Reached for pictures as well as for slides without a graphic: the player is emptied and
        // stopped before it is hidden, so a video from the slide before does not run on behind a
        // picture.
        if (video != nullptr) {
            video->SetClip(nullptr);
            if (Engine::VideoPlayer* engine = video->Player()) {
                engine->Stop();
            }
        }
        ShowVideo(false);
    }

    SetTitleValue(slide.title);
    if (UI::LocalizedText* label = descriptionText.Get()) {
        label->SetTextValue(slide.description);
    }
    const auto count = static_cast<std::int32_t>(Slides.size());
    // Without looping, 3 slides show only next at Index 0, both buttons at 1 and only previous at
    // 2. With looping both stay visible, even for a single slide.
    if (UI::UIButton* previous = prevButton.Get()) {
        previous->gameObject()->SetActive(IsLooped || Index > 0);
    }
    if (UI::UIButton* next = nextButton.Get()) {
        next->gameObject()->SetActive(IsLooped || Index < count - 1);
    }
    for (std::size_t i = 0; i < Slides.size(); ++i) {
        if (Engine::UI::Image* dot = Slides[i].slideIndex.Get()) {
            dot->SetColor(static_cast<std::int32_t>(i) == Index ? slideIndexSelected : slideIndexDefault);
        }
    }
    // The dots share the template's parent, so switching that one object hides them together when
    // there are fewer than 2 slides. Anything else placed under that parent is hidden too.
    if (Engine::UI::Image* etalon = slideIndexEtalon.Get()) {
        if (Engine::Transform* dots = etalon->transform()->parent()) {
            dots->gameObject()->SetActive(count >= 2);
        }
    }
    // Index counts from 0, so with 3 slides this holds at 2. The buttons are only ever switched on
    // here, so going back to an earlier slide does not make Refresh hide them.
    if (count == 1 || Index == count - 1) {
        for (const auto& button : closeButtons) {
            if (UI::UIAutonomeButton* close = button.Get()) {
                close->gameObject()->SetActive(true);
            }
        }
    }
}

} // namespace Vorn::Game::Menu
