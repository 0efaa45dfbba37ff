#pragma once
// The first-time-user step machine of the main menu: keeps the current step's number in "ftue_index", asks
// the steps in number order whether they are finished, ends the current one when it is, begins the next,
// and removes itself for good once the last step is done (99). Main thread; Check is re-entrant (a step's
// OnBegin may call it).

#include "engine/core/Delegate.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentInt.h"
#include "missions/ftue/FTUEScenario.h"
#include "ui/UIElementBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorn::Gameplay::FTUE {

class FTUEDisableElements;

class FTUEManager : public SharedUtility::MonoSingleton<FTUEManager> {
    ENGINE_TYPE("Vorn.Gameplay.FTUE.FTUEManager")
public:
    static constexpr std::int32_t FTUE_FINISHED_INDEX = 99;
    static const SharedUtility::PersistentInt& Index();

    /// The steps; sorted by number when the manager is created.
    std::vector<Engine::Ref<FTUEScenario>> Scenarios;
    /// The tutorial step, whose element list the last step shows again.
    Engine::Ref<FTUEScenario> tutorialScenario;
    /// Hides menu elements behind placeholders while the steps run.
    Engine::Ref<FTUEDisableElements> disableElements;
    /// The guide's face in the speech bubbles; set by the menu (sprites are no designer value).
    std::shared_ptr<Engine::Sprite> tutorialMonologAvatar;
    bool debug = false;
    /// Lets some steps count as finished when the player already has trophies.
    bool skipCompleatedSteps = false;

    FTUEManager() = default;
    FTUEManager& operator=(const FTUEManager& other);

    /// Re-evaluates the steps: ends the current one when finished, begins the next once.
    void Check();
    void OnMenuReady(const bool& isReady);
    /// Checks only while the menu is ready.
    void OnShowArenaElement();

    /// The first step that is a T, or null.
    template <class T>
    T* GetScenario() const {
        for (const auto& step : Scenarios) {
            if (auto* found = dynamic_cast<T*>(step.Get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// The step begun last in this menu load, or null.
    FTUEScenario* Playing() const { return playing_.Get(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    FTUEScenario* Find(std::int32_t number) const;
    void Finish();

    Engine::Ref<FTUEScenario> playing_;
    Engine::Ref<UI::UIElementBase> arenaElement_;
    Engine::Action<const bool&> onReady_;
    Engine::Action<> onArena_;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::FTUE
