#pragma once

// Type ids of message types and the process-wide query-id counter.

#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Lumio::Messaging {

// Two message types whose names give the same 16-bit id: "IDs are same for types : {0} and {1}".
class TypeIdClash : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TypeIdProvider {
public:
    // Start from 23; for each UTF-16 code unit, running * 31 + unit in wrapping signed 32-bit arithmetic.
    // Every type name of the protocol is ASCII, so its bytes are its code units. Empty text: 0.
    static constexpr std::int32_t GetHashCode(std::string_view text) {
        if (text.empty()) {
            return 0;
        }
        std::uint32_t hash = 23;
        for (const char unit : text) {
            hash = hash * 31u + static_cast<std::uint8_t>(unit);
        }
        return static_cast<std::int32_t>(hash);
    }

    static constexpr std::uint16_t IdOfName(std::string_view fullName) {
        return static_cast<std::uint16_t>(static_cast<std::uint32_t>(GetHashCode(fullName)) & 0xFFFFu);
    }

    // The id of T; the first call per type records it and throws TypeIdClash when another type already
    // recorded holds the same id (that earlier type keeps working).
    template <class T>
    static std::uint16_t GetId() {
        static const std::uint16_t id = Record(T::kFullTypeName, T::kTypeId);
        return id;
    }

    // 1, 2, ..., 65535, 1, ...: never 0, one counter for the whole process.
    static std::uint16_t GetNextQueryId();

    // The full name of the type recorded under `typeId`, if any type with that id has been used.
    static std::optional<std::string> AssemblyFindType(std::uint16_t typeId);
    // "Message with type ID {0} is : {1}", or the error "Message is not defined in the assembly".
    static void LogTypeInfo(std::uint16_t typeId);

    // Declares a type without asking for its id (so that diagnostics can name it); clashes throw as above.
    static std::uint16_t Record(std::string_view fullName, std::uint16_t id);

    // Tests only: restart the query counter at 0 (the next id is 1).
    static void ResetQueryIdsForTesting(std::uint16_t last = 0);
};

} // namespace Lumio::Messaging
