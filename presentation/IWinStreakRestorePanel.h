#pragma once
// The progression's win-streak restore offer as the match presentation uses it: a panel shown over the
// reward screen. The progression subsystem installs the real one; without it nothing is offered.
// HeadlessWinStreakRestorePanel counts its showings. Main thread.

namespace Vorn::Gameplay {

class IWinStreakRestorePanel {
public:
    virtual ~IWinStreakRestorePanel() = default;
    virtual void Show() = 0;
    virtual bool IsVisible() const = 0;

    /// The installed panel, or null.
    static IWinStreakRestorePanel* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(IWinStreakRestorePanel* panel) { installed_ = panel; }

private:
    static inline IWinStreakRestorePanel* installed_ = nullptr;
};

class HeadlessWinStreakRestorePanel : public IWinStreakRestorePanel {
public:
    void Show() override { ++shown; }
    bool IsVisible() const override { return shown > 0; }

    int shown = 0;
};

} // namespace Vorn::Gameplay
