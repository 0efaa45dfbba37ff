/*
 * Picks a sprite for the announced language and leaves showing it to the subclass through
 * SetSprite.
 */
#include "ui/localization/LocalizedSprite.h"

#include "engine/core/GameObject.h"
#include "ui/localization/LanguagePreset.h"

namespace Vorn::UI {

LocalizedSprite& LocalizedSprite::operator=(const LocalizedSprite& other) {
    Behaviour::operator=(other);
    sprites = other.sprites;
    defaultSprite = other.defaultSprite;
    localizationTag = other.localizationTag;
    return *this;
}

void LocalizedSprite::OnLanguageChanged(LanguagePreset* language) {
    if (language != nullptr) {
        // The first match wins: with two pairs keyed "de", the second is never used. A matching
        // pair with a null sprite still counts, so the default is not tried.
        for (const auto& pair : sprites) {
            if (pair.languageKey == language->Iso()) {
                SetSprite(pair.sprite);
                return;
            }
        }
    }
    SetSprite(defaultSprite);
}

const Engine::FieldTable& LocalizedSprite::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("localizationTag", &LocalizedSprite::localizationTag);
    return table;
}

// image_ is not copied, because it caches the image of this object; taking the other's would draw
// on the wrong one.
LocalizedImage& LocalizedImage::operator=(const LocalizedImage& other) {
    LocalizedSprite::operator=(other);
    return *this;
}

void LocalizedImage::SetSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    // Looked up on first use, and again on later calls while none is bound.
    if (!image_) {
        image_ = GetComponent<Engine::UI::Image>();
    }
    if (Engine::UI::Image* image = image_.Get()) {
        image->SetSprite(sprite);
    }
}

} // namespace Vorn::UI
