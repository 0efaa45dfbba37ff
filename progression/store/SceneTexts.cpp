/*
 * Hands each localized text in a hierarchy to the scene's localisation, which must exist by then:
 * a call made too early registers nothing and is not repeated.
 */
#include "progression/store/SceneTexts.h"

#include "ui/localization/LocalizedScene.h"
#include "ui/localization/LocalizedText.h"

namespace Vorn::Game::Menu {

void RegisterSceneTexts(Engine::GameObject& root) {
    UI::LocalizedScene* localization = UI::LocalizedScene::Instance();
    if (localization == nullptr) {
        return;
    }
    for (UI::LocalizedText* text : root.GetComponentsInChildren<UI::LocalizedText>(true)) {
        localization->Register(text);
    }
}

} // namespace Vorn::Game::Menu
