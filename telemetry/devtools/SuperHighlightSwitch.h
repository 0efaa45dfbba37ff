#pragma once
// The gameplay test tool's way to the highlight cinematic of Supers, whose library only the client links:
// the client installs its switch at start; without one (the dedicated server) the tool leaves the
// highlight alone. Main thread.

namespace Vorn::Testing {

class ISuperHighlightSwitch {
public:
    virtual ~ISuperHighlightSwitch() = default;

    /// Destroys the scene's highlight cinematic and its options object; nothing when the scene has none.
    virtual void RemoveHighlight() = 0;

    /// The switch in use, or null to have none (not owned).
    static void Install(ISuperHighlightSwitch* value) { installed_ = value; }
    static ISuperHighlightSwitch* Get() { return installed_; }

private:
    static inline ISuperHighlightSwitch* installed_ = nullptr;
};

} // namespace Vorn::Testing
