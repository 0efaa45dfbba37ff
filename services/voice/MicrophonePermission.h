#pragma once
// The phone's permission to record audio ("android.permission.RECORD_AUDIO"). Without an installed one the
// permission reads as granted (a desktop has no such question). Main thread.

#include <string>

namespace Services::Voice {

class MicrophonePermission {
public:
    static constexpr const char* Name = "android.permission.RECORD_AUDIO";

    virtual ~MicrophonePermission() = default;
    virtual bool IsGranted() const = 0;
    /// Opens the system's question; the answer shows in IsGranted later.
    virtual void Request() = 0;

    static MicrophonePermission* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(MicrophonePermission* permission) { installed_ = permission; }
    static bool Granted() { return installed_ == nullptr || installed_->IsGranted(); }
    static void RequestInstalled() {
        if (installed_ != nullptr) {
            installed_->Request();
        }
    }

private:
    static inline MicrophonePermission* installed_ = nullptr;
};

} // namespace Services::Voice
