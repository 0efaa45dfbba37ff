/*
 * Two helpers do their work in one engine callback and then remove themselves. The first hands
 * child texts to the registry that fits their tag, the second redraws a designer-set list.
 */
#include "ui/localization/LocalizedScreenHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/localization/LocalizedMultiScene.h"
#include "ui/localization/LocalizedScene.h"

#include <string>

namespace Vorn::UI {

void RegisterLocalizedTextComponents::Awake() {
    for (LocalizedText* text : gameObject()->GetComponentsInChildren<LocalizedText>(true)) {
        // Chosen by tag because Register refuses a text whose tag differs from the registry's;
        // other tags are passed over silently.
        if (text->localizationTag == Tag::SceneIndependent) {
            if (auto* registry = LocalizedMultiScene::Instance()) {
                registry->Register(text);
            }
        } else if (text->localizationTag == Tag::Unassigned) {
            if (auto* registry = LocalizedScene::Instance()) {
                registry->Register(text);
            }
        }
    }
    Destroy(this);
}

void LocalizedTextRefreshOnStart::Start() {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (LocalizedText* text = texts[i].Get()) {
            text->Refresh();
        } else {
            // An empty slot doesn't stop the loop: if the second of three is empty, 0 and 2 are
            // refreshed and the error names 1.
            Engine::Debug::LogError("LocalizedTextRefreshOnStart text is not found at " + std::to_string(i));
        }
    }
    Destroy(this);
}

const Engine::FieldTable& LocalizedTextRefreshOnStart::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("texts", &LocalizedTextRefreshOnStart::texts);
    return table;
}

} // namespace Vorn::UI
