#pragma once
// The device's advertising id service. Reading it is synchronous; it fails with an exception when the
// device has none or the service is unavailable.

#include <string>
#include <utility>

namespace Services {

class AdvertisingId {
public:
    virtual ~AdvertisingId() = default;
    /// The id as text; throws std::runtime_error when it cannot be read.
    virtual std::string Read() = 0;
};

/// The stand-in: answers at once with its id, or fails when scripted to; journals each read.
class ScriptedAdvertisingId final : public AdvertisingId {
public:
    explicit ScriptedAdvertisingId(std::string id = "00000000-0000-0000-0000-000000000000")
        : id_(std::move(id)) {}

    void ScriptFailure(bool fails) { fails_ = fails; }
    std::string Read() override;
    int Reads() const { return reads_; }

private:
    std::string id_;
    bool fails_ = false;
    int reads_ = 0;
};

} // namespace Services
