#pragma once
// The phone app store's in-app review and store page. A review is two asynchronous steps, asking for a
// review flow and launching it; each ends in success or a named error code. The platform layer installs the
// real service; without one every review step ends in ServiceUnavailable and the store page stays shut.
// StandInStoreReview is the stand-in for local runs and tests. Main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Services {

enum class ReviewErrorCode : std::int32_t {
    NoError = 0,
    ServiceUnavailable = 1,
    RequestFailed = 2,
    LaunchFailed = 3,
};

inline const char* ToString(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError:
        return "NoError";
    case ReviewErrorCode::ServiceUnavailable:
        return "ServiceUnavailable";
    case ReviewErrorCode::RequestFailed:
        return "RequestFailed";
    case ReviewErrorCode::LaunchFailed:
        return "LaunchFailed";
    }
    return "Unknown";
}

class StoreReview {
public:
    using Done = std::function<void(ReviewErrorCode)>;

    virtual ~StoreReview() = default;
    /// Asks for a review flow; `done` runs once when the answer arrives.
    virtual void RequestReviewFlow(Done done) = 0;
    /// Launches the flow obtained last; `done` runs once when the player left it.
    virtual void LaunchReviewFlow(Done done) = 0;
    virtual void OpenStorePage() = 0;

    static StoreReview* Installed() { return installed_; }
    /// Not owned; null removes it.
    static void Install(StoreReview* review) { installed_ = review; }

    static void RequestReview(Done done) {
        if (installed_ != nullptr) {
            installed_->RequestReviewFlow(std::move(done));
        } else if (done) {
            done(ReviewErrorCode::ServiceUnavailable);
        }
    }
    static void LaunchReview(Done done) {
        if (installed_ != nullptr) {
            installed_->LaunchReviewFlow(std::move(done));
        } else if (done) {
            done(ReviewErrorCode::ServiceUnavailable);
        }
    }
    static void OpenStore() {
        if (installed_ != nullptr) {
            installed_->OpenStorePage();
        }
    }

private:
    static inline StoreReview* installed_ = nullptr;
};

/// Answers each step at once with the chosen code and counts the steps and store-page openings.
class StandInStoreReview : public StoreReview {
public:
    explicit StandInStoreReview(ReviewErrorCode request = ReviewErrorCode::NoError,
                                ReviewErrorCode launch = ReviewErrorCode::NoError)
        : requestAnswer(request), launchAnswer(launch) {}

    void RequestReviewFlow(Done done) override {
        ++requests;
        if (done) {
            done(requestAnswer);
        }
    }
    void LaunchReviewFlow(Done done) override {
        ++launches;
        if (done) {
            done(launchAnswer);
        }
    }
    void OpenStorePage() override { ++storePageOpenings; }

    ReviewErrorCode requestAnswer;
    ReviewErrorCode launchAnswer;
    int requests = 0;
    int launches = 0;
    int storePageOpenings = 0;
};

} // namespace Services
