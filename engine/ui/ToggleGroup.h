#pragma once
// Toggles of which at most one is on. Without allowSwitchOff one is always on: when the group is enabled
// or started with none on, its first toggle is turned on; with several on, all but the first are turned
// off.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine::UI {

class Toggle;

class ToggleGroup : public Behaviour {
    ENGINE_TYPE("Engine.UI.ToggleGroup")
public:
    ToggleGroup() = default;
    /// Copies start without members; their toggles join them.
    ToggleGroup& operator=(const ToggleGroup& other);

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    std::vector<Toggle*> toggles() const;
    /// Turns every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    /// Turns every toggle but `toggle` off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    /// Applies the rule above now.
    void EnsureValidState();

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

} // namespace Engine::UI
