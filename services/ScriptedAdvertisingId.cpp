/*
 * Counts each read before it answers, so a read that throws is counted as well.
 */
#include "services/AdvertisingId.h"

#include <stdexcept>

namespace Services {

std::string ScriptedAdvertisingId::Read() {
    ++reads_;
    if (fails_) {
        throw std::runtime_error("The advertising id is not available");
    }
    return id_;
}

} // namespace Services
