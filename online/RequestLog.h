#pragma once
// JSON texts of failed requests for the error log, written with each type's credential members as
// "<redacted>". The global failed-request hook hands requests over as their base class, so each type the
// game wants logged registers a writer; a request of an unregistered type has no text.

#include "lumio/schema/Message.h"
#include "models/JsonTraits.h"
#include "models/JsonWriter.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn::Networking {

class RequestLog {
public:
    RequestLog() = delete;

    using Writer = std::function<std::string(const Lumio::Messaging::Request&)>;

    template <Lumio::Messaging::RequestType... T>
    requires(sizeof...(T) > 1) static void Register() { (Register<T>(), ...); }

    template <Lumio::Messaging::RequestType T>
    static void Register() {
        Writers()[T::kTypeId] = [](const Lumio::Messaging::Request& request) {
            Lumio::Utility::Json json = Lumio::Utility::JsonWriter::Write(static_cast<const T&>(request));
            if constexpr (requires { T::kRedactedMembers.begin(); }) {
                Redact(json, [](std::string_view name) {
                    return std::ranges::find(T::kRedactedMembers, name) != T::kRedactedMembers.end();
                });
            }
            return json.dump();
        };
    }

    /// The request's JSON text; empty when its type has no writer or cannot be written.
    static std::optional<std::string> ToJson(const Lumio::Messaging::Request& request);

private:
    static std::map<std::uint16_t, Writer>& Writers();
    static void Redact(Lumio::Utility::Json& json, const std::function<bool(std::string_view)>& redacted);
};

} // namespace Vorn::Networking
