#pragma once
// The ticket counter with the time until the next free ticket. When a ticket is overdue (the backend
// clock more than 9999 ms past its recharge) the first counter asks the backend for fresh user data and
// inventory, at most once a minute. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/core/ITaskListener.h"
#include "foundation/core/MonoSpawnable.h"
#include "ui/FormattedNumber.h"
#include "ui/localization/LocalizedText.h"

#include <cstdint>
#include <memory>

namespace Lumio::Shared::Models {
struct UserDataModel;
}

namespace Vorn::UI {
class LanguagePreset;
class FontPreset;
} // namespace Vorn::UI

namespace Vorn::Game::Menu {

class TicketsVisualizer : public SharedUtility::MonoSpawnable<TicketsVisualizer>,
                          public SharedUtility::ITaskListener {
    ENGINE_TYPE("Vorn.Game.Menu.TicketsVisualizer")
public:
    static constexpr float RefreshSeconds = 20.0f;
    static constexpr std::int64_t OverdueMs = 9999;
    static constexpr std::int64_t RefetchIntervalMs = 60001;

    Engine::Ref<UI::LocalizedText> ticketsText;
    Engine::Ref<UI::LocalizedText> rechargeText;
    /// Local UTC milliseconds of this counter's last refetch.
    std::int64_t lastFetchUtc = 0;

    TicketsVisualizer() = default;
    TicketsVisualizer& operator=(const TicketsVisualizer& other);

    void EnsureTicketsAreUpToDate();
    void OnTicketsUpdated();
    void TaskInvoke() override { EnsureTicketsAreUpToDate(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUserDataUpdated(const std::shared_ptr<Lumio::Shared::Models::UserDataModel>&);
    void OnMenuReady(const bool& ready);
    void OnLanguageChanged(UI::LanguagePreset*);
    void OnFontChanged(UI::FontPreset*);

    UI::FormattedNumber timeFormat_;
    /// The counter's punch on every balance, kept for restarts.
    Engine::Tween onUpdatedTween_;
    bool listening_ = false;
};

} // namespace Vorn::Game::Menu
