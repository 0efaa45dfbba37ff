#pragma once
// The phone's native share sheet: opened with a text, it answers once with how the player left it and the
// target the player chose (an app's name; empty when none is known). The platform layer installs the real
// one; without it nothing is shared and the answer is Unknown. StandInShareSheet is the stand-in for local
// runs and tests. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Services {

enum class ShareResult : std::int32_t { Unknown = 0, Shared = 1, NotShared = 2 };

inline const char* ToString(ShareResult result) {
    switch (result) {
    case ShareResult::Shared:
        return "Shared";
    case ShareResult::NotShared:
        return "NotShared";
    default:
        return "Unknown";
    }
}

class ShareSheet {
public:
    /// (result, chosen target)
    using Callback = std::function<void(ShareResult, const std::string&)>;

    virtual ~ShareSheet() = default;
    /// Shows the sheet with the text; the callback runs once, when the sheet closes.
    virtual void Share(const std::string& text, Callback callback) = 0;

    /// The installed sheet, or null when the platform has none.
    static ShareSheet* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(ShareSheet* sheet) { installed_ = sheet; }

    /// Through the installed sheet; without one the callback gets Unknown at once.
    static void Open(const std::string& text, Callback callback) {
        if (installed_ != nullptr) {
            installed_->Share(text, std::move(callback));
        } else if (callback) {
            callback(ShareResult::Unknown, std::string());
        }
    }

private:
    static inline ShareSheet* installed_ = nullptr;
};

/// Records every shared text and answers at once with the chosen result and target.
class StandInShareSheet : public ShareSheet {
public:
    explicit StandInShareSheet(ShareResult chosenAnswer = ShareResult::Shared,
                               std::string chosenTarget = "stand-in")
        : answer(chosenAnswer), target(std::move(chosenTarget)) {}

    void Share(const std::string& text, Callback callback) override {
        sharedTexts.push_back(text);
        if (callback) {
            callback(answer, target);
        }
    }

    ShareResult answer;
    std::string target;
    std::vector<std::string> sharedTexts;
};

} // namespace Services
