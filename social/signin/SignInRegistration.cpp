/*
 * Makes the sign-in and account components known to the engine by asking for each one's
 * ComponentType, in a block that runs once per process.
 */
#include "social/signin/SignInRegistration.h"

#include "engine/core/ComponentType.h"
#include "social/signin/ChangeNameButton.h"
#include "social/signin/ConnectFacebookButton.h"
#include "social/signin/ConnectGameCenterButton.h"
#include "social/signin/ConnectPlayServicesButton.h"
#include "social/signin/LoadingTips.h"
#include "social/signin/LogInDialog.h"
#include "social/signin/SupportWindow.h"

namespace Vorn::Game::Social {

void RegisterSignInTypes() {
    // The initialiser of a function-local static runs on the first call only, so later calls skip
    // the whole list.
    static const bool done = [] {
        Engine::ComponentType::Of<LogInDialog>();
        Engine::ComponentType::Of<LoadingTips>();
        Engine::ComponentType::Of<SupportWindow>();
        Engine::ComponentType::Of<ChangeNameButton>();
        Engine::ComponentType::Of<ConnectFacebookButton>();
        Engine::ComponentType::Of<ConnectPlayServicesButton>();
        Engine::ComponentType::Of<ConnectGameCenterButton>();
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Game::Social
