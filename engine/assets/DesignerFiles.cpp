#include "engine/assets/DesignerFiles.h"

#include "engine/assets/LeftOutTypes.h"
#include "engine/assets/ResourceLookup.h"
#include "engine/core/AssetType.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/LayerMask.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace Engine::Detail {

namespace {

using nlohmann::json;

constexpr int MaximumDepth = 64; // of the object hierarchy and of nested values

const EnumTable& WrapModes() {
    static const EnumTable table{
        {{"Default", 0}, {"Once", 1}, {"Clamp", 1}, {"Loop", 2}, {"PingPong", 4}, {"ClampForever", 8}},
        false};
    return table;
}

bool IsNumber(const json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

class FileReader {
public:
    /// `sceneName` is empty for templates and settings assets.
    FileReader(const std::string& file, bool asTemplates, std::string_view sceneName)
        : file_(file), asTemplates_(asTemplates), sceneName_(sceneName), inScene_(!sceneName.empty()) {}

    /// The roots of the file's objects (the single root of a template), or false after logging.
    bool ReadObjects(const json& objects) {
        for (const json& node : objects) {
            if (!MakeObject(node, nullptr, "", 0)) {
                return Abandon();
            }
        }
        for (auto& pending : components_) {
            where_ = pending.path;
            if (!ReadComponent(pending)) {
                return Abandon();
            }
        }
        for (GameObject* root : roots_) {
            Runtime::Get().RefreshActivation(*root); // flags only: nothing wakes while held back
        }
        return true;
    }

    ScriptableObject* ReadSettings(const json& document) {
        where_ = "asset";
        if (!document["asset"].is_string()) {
            Fail("the asset type is not a text");
            return nullptr;
        }
        const std::string typeName = document["asset"].get<std::string>();
        const AssetType* type = AssetType::Find(typeName);
        if (type == nullptr) {
            Fail("unknown settings asset type '" + typeName + "'");
            return nullptr;
        }
        where_ = typeName;
        for (const auto& [key, value] : document.items()) {
            if (key != "asset" && key != "fields") {
                Fail("unknown key '" + key + "'");
                return nullptr;
            }
        }
        ScriptableObject* asset = type->create();
        if (document.contains("fields") && !ReadFields(document["fields"], *type->fields, asset, 0)) {
            Object::DestroyImmediate(asset);
            return nullptr;
        }
        asset->OnLoaded();
        return asset;
    }

    const std::vector<GameObject*>& roots() const { return roots_; }

    bool Fail(const std::string& what) {
        if (!failed_) {
            failed_ = true;
            std::string message = file_ + ": " + where_;
            if (!field_.empty()) {
                message += ": field '" + field_ + "'";
            }
            Debug::LogError(message + ": " + what);
        }
        return false;
    }

private:
    struct PendingComponent {
        const json* node;
        Component* component;
        std::string path;
        std::int64_t objectId;
    };

    bool Abandon() {
        for (GameObject* root : roots_) {
            if (root->IsAlive()) {
                Object::DestroyImmediate(root);
            }
        }
        roots_.clear();
        return false;
    }

    /// `object` is null for a left-out component, whose id stays taken so that references to it read as null.
    bool TakeId(const json& node, Object* object, std::int64_t& id) {
        id = 0;
        if (!node.contains("id")) {
            return true;
        }
        const json& value = node["id"];
        if (!value.is_number_integer() || value.get<std::int64_t>() <= 0) {
            return Fail("an id is a positive integer");
        }
        id = value.get<std::int64_t>();
        if (!ids_.emplace(id, object).second) {
            return Fail("the id " + std::to_string(id) + " is used twice");
        }
        return true;
    }

    bool ReadVector(const json& value, std::size_t minimum, std::size_t maximum, float* out) {
        if (!value.is_array() || value.size() < minimum || value.size() > maximum) {
            return Fail("expected " +
                        (minimum == maximum ? std::to_string(minimum)
                                            : std::to_string(minimum) + " to " + std::to_string(maximum)) +
                        " numbers");
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!IsNumber(value[i])) {
                return Fail("expected numbers");
            }
            out[i] = value[i].get<float>();
        }
        return true;
    }

    bool ReadRotation(const json& value, Quaternion& out) {
        float v[4] = {0, 0, 0, 1};
        if (!ReadVector(value, 3, 4, v)) {
            return false;
        }
        out = value.size() == 3 ? Quaternion::Euler(v[0], v[1], v[2]) : Quaternion(v[0], v[1], v[2], v[3]);
        return true;
    }

    bool ReadLayer(const json& value, std::int32_t& layer) {
        if (value.is_string()) {
            layer = LayerMask::NameToLayer(value.get<std::string>());
            if (layer < 0) {
                return Fail("unknown layer '" + value.get<std::string>() + "'");
            }
            return true;
        }
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 31) {
            return Fail("a layer is a layer name or a number from 0 to 31");
        }
        layer = value.get<std::int32_t>();
        return true;
    }

    /// A placement of a template: its root object, with the placement's name, active flag and local
    /// transform in place of the root's, is read as if written here. Its ids join the file's.
    bool PlaceTemplate(const json& node, Transform* parent, const std::string& parentPath, int depth) {
        const std::string name = node.contains("name") && node["name"].is_string()
                                     ? node["name"].get<std::string>()
                                     : std::string("template");
        where_ = parentPath.empty() ? name : parentPath + "/" + name;
        if (!node["template"].is_string()) {
            return Fail("a template placement names the template by its resource path");
        }
        const std::string path = node["template"].get<std::string>();
        for (const auto& [key, value] : node.items()) {
            if (key != "template" && key != "name" && key != "active" && key != "position" &&
                key != "rotation" && key != "scale" && key != "fields" && key != "children") {
                return Fail("unknown key '" + key + "' of a template placement");
            }
        }
        if (std::find(placing_.begin(), placing_.end(), path) != placing_.end()) {
            return Fail("the template '" + path + "' contains itself");
        }
        std::string text;
        std::string error;
        if (!ReadTemplateText(path, text, error)) {
            return Fail(error);
        }
        json document = json::parse(text, nullptr, false);
        if (document.is_discarded() || !document.is_object() || !document.contains("template") ||
            !document["template"].is_object()) {
            return Fail("'" + path + "' is not a template file");
        }
        json root = std::move(document["template"]);
        for (const char* key : {"name", "active", "position", "rotation", "scale"}) {
            if (node.contains(key)) {
                root[key] = node[key];
            }
        }
        if (node.contains("fields") && !OverrideFields(node["fields"], path, root)) {
            return false;
        }
        if (node.contains("children")) {
            // Objects the placement adds under the copy's root, after the template's own children.
            if (!node["children"].is_array()) {
                return Fail("'children' is a list");
            }
            if (!root.contains("children")) {
                root["children"] = json::array();
            }
            if (!root["children"].is_array()) {
                return Fail("'children' is a list");
            }
            for (const json& child : node["children"]) {
                root["children"].push_back(child);
            }
        }
        // Kept for the whole read: the pending components point into it.
        const json& placed = placed_.emplace_back(std::move(root));
        placing_.push_back(path);
        const bool made = MakeObject(placed, parent, parentPath, depth);
        placing_.pop_back();
        return made;
    }

    /// A placement's `fields`: {"<component id>": {FIELDS}}, each field put in place of the template's.
    bool OverrideFields(const json& overrides, const std::string& path, json& root) {
        if (!overrides.is_object()) {
            return Fail("a placement's 'fields' is a JSON object of component ids");
        }
        for (const auto& [key, fields] : overrides.items()) {
            std::int64_t id = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
            if (error != std::errc() || end != key.data() + key.size() || id <= 0) {
                return Fail("'" + key + "' of a placement's 'fields' is not a component id");
            }
            if (!fields.is_object()) {
                return Fail("the fields of the component " + key + " are a JSON object");
            }
            json* component = FindComponent(root, id, 0);
            if (component == nullptr) {
                return Fail("the template '" + path + "' has no component with the id " + key);
            }
            if (!component->contains("fields")) {
                (*component)["fields"] = json::object();
            }
            json& target = (*component)["fields"];
            if (!target.is_object()) {
                return Fail("'fields' is a JSON object");
            }
            for (const auto& [name, value] : fields.items()) {
                target[name] = value;
            }
        }
        return true;
    }

    static json* FindComponent(json& object, std::int64_t id, int depth) {
        if (!object.is_object() || depth > MaximumDepth) {
            return nullptr;
        }
        if (auto list = object.find("components"); list != object.end() && list->is_array()) {
            for (json& component : *list) {
                if (component.is_object() && component.contains("id") && component["id"] == id) {
                    return &component;
                }
            }
        }
        if (auto list = object.find("children"); list != object.end() && list->is_array()) {
            for (json& child : *list) {
                if (json* found = FindComponent(child, id, depth + 1)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    bool MakeObject(const json& node, Transform* parent, const std::string& parentPath, int depth) {
        where_ = parentPath.empty() ? "object" : parentPath + "/object";
        if (depth > MaximumDepth) {
            return Fail("the hierarchy is too deep");
        }
        if (!node.is_object()) {
            return Fail("an object is a JSON object");
        }
        if (node.contains("template")) {
            return PlaceTemplate(node, parent, parentPath, depth);
        }
        const std::string name = node.contains("name") && node["name"].is_string()
                                     ? node["name"].get<std::string>()
                                     : std::string("New Game Object");
        if (node.contains("name") && !node["name"].is_string()) {
            return Fail("a name is a text");
        }
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        where_ = path;
        GameObject* object = Runtime::Get().CreateObject(name, parent, asTemplates_);
        if (parent == nullptr) {
            roots_.push_back(object);
        }
        std::int64_t id = 0;
        if (!TakeId(node, object, id)) {
            return false;
        }
        for (const auto& [key, value] : node.items()) {
            if (key == "id" || key == "name") {
                continue;
            }
            if (key == "active") {
                if (!value.is_boolean()) {
                    return Fail("'active' is true or false");
                }
                Runtime::SetActiveSelfQuiet(*object, value.get<bool>());
            } else if (key == "layer") {
                std::int32_t layer = 0;
                if (!ReadLayer(value, layer)) {
                    return false;
                }
                object->SetLayer(layer);
            } else if (key == "tag") {
                if (!value.is_string()) {
                    return Fail("a tag is a text");
                }
                object->SetTag(value.get<std::string>());
            } else if (key == "position" || key == "scale") {
                float v[3] = {};
                if (!ReadVector(value, 3, 3, v)) {
                    return false;
                }
                if (key == "position") {
                    object->transform()->SetLocalPosition(Vector3(v[0], v[1], v[2]));
                } else {
                    object->transform()->SetLocalScale(Vector3(v[0], v[1], v[2]));
                }
            } else if (key == "rotation") {
                Quaternion rotation;
                if (!ReadRotation(value, rotation)) {
                    return false;
                }
                object->transform()->SetLocalRotation(rotation);
            } else if (key != "components" && key != "children") {
                return Fail("unknown key '" + key + "'");
            }
        }
        if (node.contains("components")) {
            const json& list = node["components"];
            if (!list.is_array()) {
                return Fail("'components' is a list");
            }
            for (const json& entry : list) {
                where_ = path;
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                    return Fail("a component is a JSON object with a type name");
                }
                const std::string typeName = entry["type"].get<std::string>();
                where_ = path + " " + typeName;
                const ComponentType* type = ComponentType::Find(typeName);
                if (type == nullptr && LeftOutTypes::Contains(typeName)) {
                    std::int64_t leftOutId = 0;
                    if (!TakeId(entry, nullptr, leftOutId)) {
                        return false;
                    }
                    LeftOutTypes::Skipped(typeName);
                    continue;
                }
                if (type == nullptr) {
                    return Fail("unknown component type");
                }
                Component* component = Runtime::Get().AddComponent(*object, *type);
                if (component == nullptr) {
                    return Fail("the component cannot be added");
                }
                std::int64_t componentId = 0;
                if (!TakeId(entry, component, componentId)) {
                    return false;
                }
                components_.push_back({&entry, component, where_, id});
            }
        }
        if (node.contains("children")) {
            const json& list = node["children"];
            if (!list.is_array()) {
                where_ = path;
                return Fail("'children' is a list");
            }
            for (const json& child : list) {
                if (!MakeObject(child, object->transform(), path, depth + 1)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool ReadComponent(const PendingComponent& pending) {
        const json& node = *pending.node;
        Component& component = *pending.component;
        for (const auto& [key, value] : node.items()) {
            if (key == "enabled") {
                auto* behaviour = dynamic_cast<Behaviour*>(&component);
                if (behaviour == nullptr || !value.is_boolean()) {
                    return Fail(behaviour == nullptr ? "this component has no enabled switch"
                                                     : "'enabled' is true or false");
                }
                behaviour->SetEnabled(value.get<bool>());
            } else if (key != "type" && key != "id" && key != "fields") {
                return Fail("unknown key '" + key + "'");
            }
        }
        const FieldTable& table = *component.Type()->fields;
        if (node.contains("fields") &&
            !ReadFields(node["fields"], table, static_cast<Object*>(&component), 0)) {
            return false;
        }
        // Also while a scene is only checked, so that a missing id stops the load before anything goes.
        if (auto hook = table.sceneHook(); hook != nullptr && inScene_) {
            if (pending.objectId == 0) {
                return Fail("the object needs an id");
            }
            hook(component, sceneName_, pending.objectId);
        }
        return true;
    }

    bool ReadFields(const json& fields, const FieldTable& table, void* owner, int depth) {
        if (!fields.is_object()) {
            return Fail("'fields' is a JSON object");
        }
        const std::string outer = field_;
        for (auto item = fields.begin(); item != fields.end(); ++item) {
            const std::string& key = item.key();
            const json& value = item.value();
            field_ = outer.empty() ? key : outer + "." + key;
            const FieldTable::Entry* entry = table.Find(key);
            if (entry == nullptr) {
                return Fail("unknown field");
            }
            const bool read = entry->access(
                owner, [&](void* slot) { return ReadValue(value, *entry->type, slot, depth + 1); });
            if (!read) {
                return Fail("the field does not belong to this object");
            }
        }
        field_ = outer;
        return true;
    }

    bool ReadInteger(const json& value, const ValueType& type, std::int64_t& out) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(type.maximum)) {
                return Fail("the number is out of range");
            }
            out = static_cast<std::int64_t>(number);
            return true;
        }
        if (!value.is_number_integer()) {
            return Fail("expected a whole number");
        }
        out = value.get<std::int64_t>();
        if (out < type.minimum || out > type.maximum) {
            return Fail("the number is out of range");
        }
        return true;
    }

    bool EnumValue(const EnumTable& table, const std::string& name, std::int64_t& out) {
        for (const auto& [valueName, number] : table.values) {
            if (valueName == name) {
                out = number;
                return true;
            }
        }
        return Fail("unknown value '" + name + "'");
    }

    bool ReadCurve(const json& value, const ValueType& type, void* slot) {
        if (!value.is_object()) {
            return Fail("a curve is a JSON object with keys");
        }
        CurveValue curve;
        for (const auto& [key, item] : value.items()) {
            if (key == "keys") {
                if (!item.is_array()) {
                    return Fail("the keys are a list");
                }
                for (const json& k : item) {
                    float v[4] = {};
                    if (!k.is_array() || (k.size() != 2 && k.size() != 4)) {
                        return Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
                    }
                    if (!ReadVector(k, 2, 4, v)) {
                        return false;
                    }
                    curve.keys.push_back({v[0], v[1], v[2], v[3]});
                }
            } else if (key == "preWrapMode" || key == "postWrapMode") {
                std::int64_t mode = 0;
                if (item.is_string() ? !EnumValue(WrapModes(), item.get<std::string>(), mode)
                                     : !item.is_number_integer()) {
                    return Fail("a wrap mode is a name or a number");
                }
                if (!item.is_string()) {
                    mode = item.get<std::int64_t>();
                }
                (key == "preWrapMode" ? curve.preWrapMode : curve.postWrapMode) =
                    static_cast<std::int32_t>(mode);
            } else {
                return Fail("unknown curve key '" + key + "'");
            }
        }
        type.assign(slot, &curve);
        return true;
    }

    bool ReadReference(const json& value, const ValueType& type, void* slot) {
        Object* target = nullptr;
        if (value.is_null()) {
            type.assign(slot, &target);
            return true;
        }
        if (!value.is_object() || value.size() != 1 || (!value.contains("ref") && !value.contains("asset"))) {
            return Fail("a reference is null, {\"ref\": id} or {\"asset\": path}");
        }
        if (value.contains("ref")) {
            if (!value["ref"].is_number_integer()) {
                return Fail("a reference id is a whole number");
            }
            const auto id = value["ref"].get<std::int64_t>();
            auto it = ids_.find(id);
            if (it == ids_.end()) {
                return Fail("no object or component with the id " + std::to_string(id));
            }
            target = it->second;
            if (target == nullptr) { // a left-out component
                type.assign(slot, &target);
                return true;
            }
            if (!type.accepts(target)) {
                target = nullptr;
                if (auto* object = dynamic_cast<GameObject*>(it->second)) {
                    for (std::size_t i = 0; i < object->ComponentCount() && target == nullptr; ++i) {
                        if (type.accepts(object->GetComponentAt(i))) {
                            target = object->GetComponentAt(i);
                        }
                    }
                }
            }
            if (target == nullptr) {
                return Fail("the id " + std::to_string(id) + " is not of the field's type");
            }
        } else {
            if (!value["asset"].is_string()) {
                return Fail("an asset path is a text");
            }
            std::string error;
            target = LookUpAsset(value["asset"].get<std::string>(), type.accepts, error);
            if (target == nullptr) {
                return Fail(error);
            }
        }
        type.assign(slot, &target);
        return true;
    }

    bool ReadValue(const json& value, const ValueType& type, void* slot, int depth) {
        if (depth > MaximumDepth) {
            return Fail("the value is nested too deeply");
        }
        switch (type.kind) {
        case ValueKind::Bool: {
            if (!value.is_boolean()) {
                return Fail("expected true or false");
            }
            const bool b = value.get<bool>();
            type.assign(slot, &b);
            return true;
        }
        case ValueKind::Int: {
            std::int64_t number = 0;
            if (!ReadInteger(value, type, number)) {
                return false;
            }
            type.assign(slot, &number);
            return true;
        }
        case ValueKind::Float:
        case ValueKind::Double: {
            if (!IsNumber(value)) {
                return Fail("expected a number");
            }
            const double number = value.get<double>();
            type.assign(slot, &number);
            return true;
        }
        case ValueKind::Text: {
            if (!value.is_string()) {
                return Fail("expected a text");
            }
            const std::string text = value.get<std::string>();
            type.assign(slot, &text);
            return true;
        }
        case ValueKind::Enum:
        case ValueKind::Flags: {
            std::int64_t number = 0;
            if (value.is_string()) {
                if (!EnumValue(*type.enumTable, value.get<std::string>(), number)) {
                    return false;
                }
            } else if (value.is_array() && type.kind == ValueKind::Flags) {
                for (const json& name : value) {
                    std::int64_t bit = 0;
                    if (!name.is_string()) {
                        return Fail("flags are a list of names");
                    }
                    if (!EnumValue(*type.enumTable, name.get<std::string>(), bit)) {
                        return false;
                    }
                    number |= bit;
                }
            } else if (!ReadInteger(value, type, number)) {
                return false;
            }
            type.assign(slot, &number);
            return true;
        }
        case ValueKind::Vector2:
        case ValueKind::Vector3:
        case ValueKind::Vector4: {
            const std::size_t count = type.kind == ValueKind::Vector2   ? 2
                                      : type.kind == ValueKind::Vector3 ? 3
                                                                        : 4;
            float v[4] = {};
            if (!ReadVector(value, count, count, v)) {
                return false;
            }
            const Vector4 vector(v[0], v[1], v[2], v[3]);
            type.assign(slot, &vector);
            return true;
        }
        case ValueKind::Quaternion: {
            Quaternion rotation;
            if (!ReadRotation(value, rotation)) {
                return false;
            }
            type.assign(slot, &rotation);
            return true;
        }
        case ValueKind::Color: {
            float v[4] = {0, 0, 0, 1};
            if (!ReadVector(value, 3, 4, v)) {
                return false;
            }
            const Color colour(v[0], v[1], v[2], v[3]);
            type.assign(slot, &colour);
            return true;
        }
        case ValueKind::Curve:
            return ReadCurve(value, type, slot);
        case ValueKind::LayerMask: {
            std::int64_t mask = 0;
            if (value.is_array()) {
                for (const json& name : value) {
                    std::int32_t layer = 0;
                    if (!ReadLayer(name, layer)) {
                        return false;
                    }
                    mask |= std::int64_t{1} << layer;
                }
            } else if (value.is_number_integer()) {
                mask = value.get<std::int64_t>();
                if (mask < INT32_MIN || mask > UINT32_MAX) {
                    return Fail("the mask is out of range");
                }
            } else {
                return Fail("a layer mask is a list of layer names or a number");
            }
            type.assign(slot, &mask);
            return true;
        }
        case ValueKind::List: {
            if (!value.is_array()) {
                return Fail("expected a list");
            }
            type.resize(slot, value.size());
            const std::string outer = field_;
            for (std::size_t i = 0; i < value.size(); ++i) {
                field_ = outer + "[" + std::to_string(i) + "]";
                if (!ReadValue(value[i], *type.element, type.at(slot, i), depth + 1)) {
                    return false;
                }
            }
            field_ = outer;
            return true;
        }
        case ValueKind::Optional:
            if (value.is_null()) {
                type.reset(slot);
                return true;
            }
            return ReadValue(value, *type.element, type.emplace(slot), depth + 1);
        case ValueKind::Record:
            if (!ReadFields(value, *type.record, slot, depth)) {
                return false;
            }
            if (type.afterRead != nullptr) {
                type.afterRead(slot);
            }
            return true;
        case ValueKind::Reference:
            return ReadReference(value, type, slot);
        }
        return Fail("unsupported value kind");
    }

    const std::string& file_;
    bool asTemplates_;
    std::string sceneName_;
    bool inScene_;
    std::string where_;
    std::string field_;
    bool failed_ = false;
    std::vector<GameObject*> roots_;
    std::vector<PendingComponent> components_;
    std::unordered_map<std::int64_t, Object*> ids_; // null: a left-out component
    std::deque<json> placed_;                       // the placed templates' roots, as read
    std::vector<std::string> placing_;              // the templates being placed, outermost first
};

json Parse(const std::string& file, std::string_view text) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        Debug::LogError(file + ": not valid JSON");
    } else if (!document.is_object()) {
        Debug::LogError(file + ": the file is not a JSON object");
        document = json(json::value_t::discarded);
    }
    return document;
}

bool ReadScene(const std::string& file, std::string_view text, std::string_view sceneName, bool asTemplates) {
    const json document = Parse(file, text);
    if (document.is_discarded()) {
        return false;
    }
    FileReader reader(file, asTemplates, sceneName);
    for (const auto& [key, value] : document.items()) {
        if (key != "objects") {
            return reader.Fail("unknown key '" + key + "'");
        }
    }
    if (!document.contains("objects") || !document["objects"].is_array()) {
        return reader.Fail("a scene file holds a list 'objects'");
    }
    if (!reader.ReadObjects(document["objects"])) {
        return false;
    }
    if (asTemplates) {
        for (GameObject* root : reader.roots()) {
            Object::DestroyImmediate(root);
        }
    }
    return true;
}

} // namespace

Object* ReadAssetFile(const std::string& file, std::string_view text) {
    const json document = Parse(file, text);
    if (document.is_discarded()) {
        return nullptr;
    }
    FileReader reader(file, true, {});
    if (document.contains("asset")) {
        return reader.ReadSettings(document);
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "template") {
            reader.Fail("unknown key '" + key + "'");
            return nullptr;
        }
    }
    if (!document.contains("template")) {
        reader.Fail("the file holds neither 'template' nor 'asset'");
        return nullptr;
    }
    if (!reader.ReadObjects(json::array({document["template"]}))) {
        return nullptr;
    }
    return reader.roots().front();
}

bool CheckSceneFile(const std::string& file, std::string_view text, std::string_view sceneName) {
    return ReadScene(file, text, sceneName, true);
}

bool BuildSceneFile(const std::string& file, std::string_view text, std::string_view sceneName) {
    return ReadScene(file, text, sceneName, false);
}

} // namespace Engine::Detail
