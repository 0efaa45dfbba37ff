#pragma once
// What a bot controller asks of the adaptive difficulty: the settings of its difficulty. The implementing
// component installs itself while it lives; without one a bot keeps the settings it has. Main thread.

namespace Vorn::Gameplay {

class AI_Controller;

class IDifficultyManager {
public:
    virtual ~IDifficultyManager() = default;

    /// Puts the current bucket's entry for the controller's difficulty into its settings; true when
    /// the settings now refer to another record.
    virtual bool AssignSettings(AI_Controller& controller) = 0;

    static IDifficultyManager* Current() { return current_; }
    static void Install(IDifficultyManager* manager) { current_ = manager; }
    /// Clears the instance only when it is `manager`.
    static void Uninstall(IDifficultyManager* manager) {
        if (current_ == manager) {
            current_ = nullptr;
        }
    }

private:
    static inline IDifficultyManager* current_ = nullptr;
};

} // namespace Vorn::Gameplay
