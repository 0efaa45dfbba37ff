#pragma once
// The JSON form of remote actions: one object whose "Type" member names the kind (written first) and
// whose other members fill its fields by name. Attached to every value of type RemoteActionPtr, so
// nested actions (a button's, a list's, a repetition's) read and write the same way.

#include "models/JsonReader.h"
#include "models/JsonTraits.h"
#include "online/RemoteAction.h"

#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Vorn::Networking {

class RemoteActionJsonConverter {
public:
    using Json = Lumio::Utility::Json;

    struct TypeEntry {
        std::string name;
        std::type_index type;
        std::function<RemoteActionPtr()> make;
        std::function<bool(const Json&, RemoteAction&, Lumio::Utility::JsonReader&)> read;
        std::function<Json(const RemoteAction&)> write;
    };

    // The nine kinds in their fixed order.
    static const std::vector<TypeEntry>& Types();

    // Null gives no action; an unknown "Type" is logged and gives no action; an object without one
    // fails the read.
    static bool Read(const Json& token, RemoteActionPtr& target, Lumio::Utility::JsonReader& reader);
    static Json Write(const RemoteActionPtr& action);

private:
    static const TypeEntry* Find(const std::string& name);
    static inline std::unordered_map<std::type_index, std::string> m_names;
};

} // namespace Vorn::Networking

namespace Lumio::Utility {

template <>
struct JsonConverter<Vorn::Networking::RemoteActionPtr> {
    static Json Write(const Vorn::Networking::RemoteActionPtr& value) {
        return Vorn::Networking::RemoteActionJsonConverter::Write(value);
    }
    static bool Read(const Json& token, Vorn::Networking::RemoteActionPtr& target, JsonReader& reader) {
        return Vorn::Networking::RemoteActionJsonConverter::Read(token, target, reader);
    }
};

} // namespace Lumio::Utility
