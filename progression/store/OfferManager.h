#pragma once
// Decides when the menu's offers may appear: never during the first-time steps or a UI tutorial, one popup
// at a time, lowest priority value first, and only once the seconds since the last burst of offers exceed
// the title's minimum gap. Checks one second after the menu is ready and after every processed offer.
// Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentLong.h"
#include "progression/store/OfferBase.h"

#include <vector>

namespace Vorn::Game::Menu {

class OfferManager : public SharedUtility::MonoSingleton<OfferManager> {
    ENGINE_TYPE("Vorn.Game.Menu.OfferManager")
public:
    std::vector<Engine::Ref<OfferBase>> offers;
    const SharedUtility::PersistentLong previousOfferTimestamp{"previous_offer_utc"};

    OfferManager() = default;
    OfferManager& operator=(const OfferManager& other);

    void OnMenuReady(const bool& ready);
    void OnProcessed(OfferBase* offer, bool accepted);
    void Check();
    bool IsVisable() const;
    const std::vector<Engine::Ref<OfferBase>>& Queue() const { return queue; }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Engine::Ref<OfferBase>> queue;
    bool listening_ = false;
};

} // namespace Vorn::Game::Menu
