#pragma once
// A sprite chosen by language: the pair whose language key is the announced preset's code, else the
// default sprite. LocalizedImage puts it on the image of its object.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/localization/LocalizedTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Vorn::UI {

struct LanguageSpritePair {
    std::string languageKey;
    std::shared_ptr<Engine::Sprite> sprite;
};

class LocalizedSprite : public Engine::Behaviour, public ILanguageListener {
public:
    /// Set in code: sprites are not designer data of the engine.
    std::vector<LanguageSpritePair> sprites;
    std::shared_ptr<Engine::Sprite> defaultSprite;
    Tag localizationTag = Tag::Unassigned;

    void OnLanguageChanged(LanguagePreset* language) override;
    virtual void SetSprite(const std::shared_ptr<Engine::Sprite>& sprite) = 0;

    static const Engine::FieldTable& DesignerFields();

protected:
    LocalizedSprite() = default;
    LocalizedSprite& operator=(const LocalizedSprite& other);
};

class LocalizedImage : public LocalizedSprite {
    ENGINE_TYPE("Vorn.UI.LocalizedImage")
public:
    LocalizedImage() = default;
    LocalizedImage& operator=(const LocalizedImage& other);

    void SetSprite(const std::shared_ptr<Engine::Sprite>& sprite) override;

private:
    Engine::Ref<Engine::UI::Image> image_;
};

} // namespace Vorn::UI
