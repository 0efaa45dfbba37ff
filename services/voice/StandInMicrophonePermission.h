#pragma once
// The phone's permission question, answered as scripted: a request turns the permission to the scripted
// answer in the next frame (the dialog closing); without an answer the dialog stays open and nothing
// changes.

#include "services/voice/MicrophonePermission.h"
#include "services/voice/NextFrameQueue.h"

#include <optional>

namespace Services::Voice {

class StandInMicrophonePermission final : public MicrophonePermission {
public:
    explicit StandInMicrophonePermission(bool grantedNow = false) : granted(grantedNow) {}

    bool IsGranted() const override { return granted; }
    void Request() override {
        ++requests;
        if (answer) {
            queue_.Post([this, value = *answer] { granted = value; });
        }
    }

    bool granted;
    std::optional<bool> answer;
    int requests = 0;

private:
    NextFrameQueue queue_;
};

} // namespace Services::Voice
