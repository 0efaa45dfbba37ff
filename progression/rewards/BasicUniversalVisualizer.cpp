/*
 * Draws the parts that item views share: a picture, a count label and the event that tells
 * listeners a redraw is done. SetPicture passes an id to the sprite provider, which answers
 * through SetSprite. SetPicture and SetCount raise nothing themselves, so a derived view calls
 * RaiseUpdated once after both.
 */
#include "progression/rewards/BasicUniversalVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/tools/ToolsInvoke.h"
#include "ui/localization/LocalizationOrder.h"

namespace Vorn::Game::Menu {

// The cached rectTransform_ is left out, since a copy holding it would return the source's
// rectangle from ViewRect. The listeners of onVisualizationUpdated are not copied here either.
BasicUniversalVisualizer& BasicUniversalVisualizer::operator=(const BasicUniversalVisualizer& other) {
    Engine::Behaviour::operator=(other);
    picture = other.picture;
    imageRatioFitter = other.imageRatioFitter;
    countText = other.countText;
    countTextFormat = other.countTextFormat;
    return *this;
}

const Engine::FieldTable& BasicUniversalVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("picture", &BasicUniversalVisualizer::picture)
                                  .Field("imageRatioFitter", &BasicUniversalVisualizer::imageRatioFitter)
                                  .Field("countText", &BasicUniversalVisualizer::countText)
                                  .Field("countTextFormat", &BasicUniversalVisualizer::countTextFormat);
    return table;
}

void BasicUniversalVisualizer::SetPicture(const std::string& spriteId) {
    if (spriteId.empty()) {
        SetSprite(nullptr);
        return;
    }
    Gameplay::ISpriteProvider::Get().SetSprite(*this, spriteId, LoadingSpriteId);
}

void BasicUniversalVisualizer::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::UI::Image* image = picture.Get();
    if (image == nullptr) {
        return;
    }
    // Read before the move below, which leaves the pointer empty; tested later, it would disable
    // the image for every sprite.
    const bool present = sprite != nullptr;
    image->SetSprite(std::move(sprite));
    image->SetEnabled(present);
    if (ImageAspectRatioFitter* fitter = imageRatioFitter.Get()) {
        fitter->Rebuild();
    }
}

void BasicUniversalVisualizer::SetCount(float count) {
    UI::LocalizedTextMesh* label = countText.Get();
    if (label == nullptr) {
        return;
    }
    std::string text = UI::LocalizationOrder::FixOrder(countTextFormat.UpdateValue(count));
    const std::optional<std::string> id = ItemId();
    const Engine::UI::Text* mesh = label->TextMesh();
    // With rich text off the tag would show as plain letters. It is added after FixOrder so that
    // the reordering never sees it: for an id such as card_archer, an ordered text of 12 becomes
    // the tag followed by 12.
    if (id && id->starts_with("card_") && mesh != nullptr && mesh->richText()) {
        text = "<sprite name=card>" + text;
    }
    label->SetTextValue(text);
}

Engine::UI::RectTransform* BasicUniversalVisualizer::ViewRect() {
    if (!rectTransform_) {
        rectTransform_ = gameObject()->GetComponent<Engine::UI::RectTransform>();
    }
    return rectTransform_.Get();
}

void BasicUniversalVisualizer::RaiseUpdated() {
    SharedUtility::Tools::SafeInvoke(onVisualizationUpdated);
}

} // namespace Vorn::Game::Menu
