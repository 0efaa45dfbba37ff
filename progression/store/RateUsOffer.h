#pragma once
// Asks for a store review after the third finished match: first the app store's own review flow (the popup
// stays unseen meanwhile), and when that fails the popup with never, later and yes. Each answer rests the
// request for a while: later 3 days, never 30 days, yes or a completed review 365 days. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/storage/PersistentLong.h"
#include "progression/store/OfferBase.h"
#include "ui/UIButton.h"

#include <cstdint>

namespace Vorn::Game::Menu {

class RateUsOffer : public OfferBase {
    ENGINE_TYPE("Vorn.Game.Menu.RateUsOffer")
public:
    static constexpr std::int64_t NeverMs = 2'592'000'000;
    static constexpr std::int64_t LaterMs = 259'200'000;
    static constexpr std::int64_t ReviewedMs = 31'536'000'000;
    static constexpr std::int32_t MatchesBeforeAsking = 3;

    Engine::Ref<UI::UIButton> neverButton;
    Engine::Ref<UI::UIButton> laterButton;
    Engine::Ref<UI::UIButton> yesButton;
    const SharedUtility::PersistentLong RateUsDisabledUntil{"rate_us_next_timestamp"};

    RateUsOffer() = default;
    RateUsOffer& operator=(const RateUsOffer& other);

    bool IsAvailable() override;
    void OnShow() override;
    void OnHide() override;

    void OnShowNeverClicked();
    void OnShowLaterClicked();
    void OnYesClicked();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;

private:
    void Rest(std::int64_t ms, bool accepted);
    void RequestNativeReview();
    void ReviewFailed(const char* code);
};

} // namespace Vorn::Game::Menu
