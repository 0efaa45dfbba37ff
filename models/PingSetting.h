#pragma once

#include "models/EnumNames.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Lumio::Shared::Models {

enum class PingMethod : std::int32_t { UDP = 0, HTTP = 5, ENGINE = 10 };

// How to measure the latency to one region (an entry of "ping_settings").
struct PingSetting {
    std::string region;
    PingMethod method = PingMethod::UDP;
    std::int32_t samples = 5;
    std::int32_t retries = 2;
    float timeoutInSeconds = 2;
    std::int32_t periodicityInMinutes = 30;
    std::optional<std::vector<std::string>> endpoints;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("region", self.region);
        visit("method", self.method);
        visit("samples", self.samples);
        visit("retries", self.retries);
        visit("timeoutInSeconds", self.timeoutInSeconds);
        visit("periodicityInMinutes", self.periodicityInMinutes);
        visit("endpoints", self.endpoints);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models

template <>
struct Lumio::Utility::EnumNames<Lumio::Shared::Models::PingMethod> {
    using E = Lumio::Shared::Models::PingMethod;
    static std::span<const EnumName<E>> Entries() {
        static constexpr EnumName<E> entries[] = {{E::UDP, "UDP"}, {E::HTTP, "HTTP"}, {E::ENGINE, "ENGINE"}};
        return entries;
    }
};
