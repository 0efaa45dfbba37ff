/*
 * Turns JSON objects into remote actions and back through one table of kinds. Each row bundles how
 * one concrete class is created, read and written; Read finds the row by its "Type" name, Write by
 * the runtime type of the object. A new kind takes one more row in Types().
 */
#include "online/RemoteActionJsonConverter.h"

#include "engine/core/Log.h"
#include "models/JsonExtensions.h"
#include "online/RemoteActionTypes.h"

#include <memory>

namespace Vorn::Networking {

namespace {

using Lumio::Utility::Json;
using Lumio::Utility::JsonReader;

// Hides T behind common signatures so that kinds with different fields fit one table. The casts
// hold because Read fills an object made by the same row and Write picks the row by exact runtime
// type.
template <class T>
RemoteActionJsonConverter::TypeEntry Entry(const char* name) {
    return {name, std::type_index(typeid(T)), [] { return RemoteActionPtr(std::make_shared<T>()); },
            [](const Json& token, RemoteAction& action, JsonReader& reader) {
                return reader.ReadOrdinary(token, static_cast<T&>(action));
            },
            [](const RemoteAction& action) {
                return Lumio::Utility::JsonExtensions::DefaultFromObject(static_cast<const T&>(action));
            }};
}

} // namespace

const std::vector<RemoteActionJsonConverter::TypeEntry>& RemoteActionJsonConverter::Types() {
    // Built on first use and kept until the program ends, so the pointers Find returns stay valid.
    static const std::vector<TypeEntry> types = {
        Entry<EmptyAction>("Empty"),
        Entry<RepeatingAction>("Repeating"),
        Entry<ArrayOfActions>("Array"),
        Entry<ApplicationQuitAction>("ApplicationQuit"),
        Entry<OpenUrlAction>("OpenUrl"),
        Entry<UIPopUpAction>("UIPopUp"),
        Entry<RewardItemsLocallyAction>("RewardItemsLocally"),
        Entry<FetchRemoteActionsAction>("FetchRemoteActions"),
        Entry<LogFirebaseEventAction>("LogFirebaseEvent"),
    };
    return types;
}

const RemoteActionJsonConverter::TypeEntry* RemoteActionJsonConverter::Find(const std::string& name) {
    for (const auto& entry : Types()) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

bool RemoteActionJsonConverter::Read(const Json& token, RemoteActionPtr& target, JsonReader& reader) {
    // Cleared first, so no early return leaves an earlier action in the target.
    target.reset();
    if (token.is_null()) {
        return true;
    }
    if (!token.is_object()) {
        return reader.Fail("a remote action is a JSON object");
    }
    const auto type = token.find("Type");
    if (type == token.end() || !type->is_string()) {
        return reader.Fail("a remote action needs a \"Type\" text");
    }
    const std::string name = type->get<std::string>();
    const TypeEntry* entry = Find(name);
    if (entry == nullptr) {
        Engine::Debug::LogError("The type descriptor is not defined in Dictionary [" + name + "]");
        // Counts as success, so one unknown kind does not fail the document around it.
        return true;
    }
    RemoteActionPtr action = entry->make();
    // A half-read action is dropped here and never reaches the target.
    if (!entry->read(token, *action, reader)) {
        return false;
    }
    target = std::move(action);
    return true;
}

Json RemoteActionJsonConverter::Write(const RemoteActionPtr& action) {
    if (!action) {
        return Json(nullptr);
    }
    // Filled on the first write. The lookup needs an exact type match, so a class without a row,
    // even one derived from a listed kind, is written as null.
    if (m_names.empty()) {
        for (const auto& entry : Types()) {
            m_names.emplace(entry.type, entry.name);
        }
    }
    const RemoteAction& dynamic = *action; // typeid of a plain reference: no expression to evaluate
    const auto name = m_names.find(std::type_index(typeid(dynamic)));
    if (name == m_names.end()) {
        return Json(nullptr);
    }
    // Find cannot return null here, because the names in m_names come from Types().
    Json fields = Find(name->second)->write(*action);
    if (!fields.is_object()) {
        return fields;
    }
    Json written = Json::object();
    written["Type"] = name->second;
    for (auto& [member, value] : fields.items()) {
        written[member] = std::move(value);
    }
    return written;
}

} // namespace Vorn::Networking
