/*
 * Puts the localisation's shared state back to its start values at engine shutdown, so that a
 * later start in the same process doesn't inherit it.
 */
#include "ui/localization/LocalizationStatics.h"

#include "engine/core/Application.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"
#include "ui/localization/LocalizedMultiScene.h"
#include "ui/localization/LocalizedScene.h"

namespace Vorn::UI {

namespace {
void ResetStatics() {
    // With the flag clear, the next Init applies the stored language again.
    Localization::isInited = false;
    LocalizationOrder::Order = std::make_shared<OriginalOrder>();
    LocalizedScene::ResetStatics();
    LocalizedMultiScene::ResetStatics();
}
} // namespace

void HookStaticReset() {
    // The static initialiser runs once, so repeated calls add a single handler.
    static const bool hooked = [] {
        Engine::Application::shuttingDown() += Engine::Action<>(&ResetStatics);
        return true;
    }();
    (void)hooked;
}

} // namespace Vorn::UI
