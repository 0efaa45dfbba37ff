#include "engine/physics/PhysicsSettings.h"

#include "engine/core/Log.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Engine {

namespace {

struct Table {
    std::array<std::string, PhysicsSettings::LayerCount> names;
    std::array<std::uint32_t, PhysicsSettings::LayerCount> collides{};
};

// The same table as assets/ProjectSettings.json, used when the file cannot be read.
Table BuiltIn() {
    Table t;
    t.names[0] = "Default";
    t.names[1] = "TransparentFX";
    t.names[2] = "Ignore Raycast";
    t.names[4] = "Water";
    t.names[5] = "UI";
    t.names[8] = "Hero";
    t.names[9] = "Ignore Hero";
    t.names[10] = "Ignore All";
    t.names[11] = "Dynamic";
    t.names[12] = "Dynamic Only";
    t.names[13] = "Environment";
    t.collides.fill(0xFFFFFFFFu);
    auto ignore = [&](int a, int b) {
        t.collides[a] &= ~(1u << b);
        t.collides[b] &= ~(1u << a);
    };
    for (int i = 0; i < PhysicsSettings::LayerCount; ++i) {
        ignore(10, i);
    }
    ignore(9, 8);
    return t;
}

struct State {
    Table table;
    bool loaded = false;
    std::uint32_t version = 0;
};

State& Current() {
    static State state;
    return state;
}

int Find(const Table& t, std::string_view name) {
    for (int i = 0; i < PhysicsSettings::LayerCount; ++i) {
        if (!t.names[i].empty() && t.names[i] == name) {
            return i;
        }
    }
    return -1;
}

bool Parse(std::string_view text, std::string_view origin, Table& out) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debug::LogError(std::string("Physics settings are not valid JSON: ") + std::string(origin));
        return false;
    }
    Table t;
    t.collides.fill(0xFFFFFFFFu);
    const auto layers = json.find("layers");
    if (layers == json.end() || !layers->is_array() || layers->size() > PhysicsSettings::LayerCount) {
        Debug::LogError(std::string("Physics settings need \"layers\", an array of at most 32 names: ") +
                        std::string(origin));
        return false;
    }
    for (std::size_t i = 0; i < layers->size(); ++i) {
        if (!(*layers)[i].is_string()) {
            Debug::LogError(std::string("Physics settings: layer names are texts: ") + std::string(origin));
            return false;
        }
        t.names[i] = (*layers)[i].get<std::string>();
    }
    const auto pairs = json.find("ignoredCollisions");
    if (pairs != json.end()) {
        if (!pairs->is_array()) {
            Debug::LogError(std::string("Physics settings: \"ignoredCollisions\" is an array: ") +
                            std::string(origin));
            return false;
        }
        for (const auto& pair : *pairs) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                Debug::LogError(std::string("Physics settings: an ignored collision is two layer names: ") +
                                std::string(origin));
                return false;
            }
            const std::string a = pair[0].get<std::string>();
            const std::string b = pair[1].get<std::string>();
            const int la = Find(t, a);
            if (la < 0 || (b != "*" && Find(t, b) < 0)) {
                Debug::LogError("Physics settings: unknown layer in ignored collision " + a + ", " + b +
                                ": " + std::string(origin));
                return false;
            }
            for (int lb = 0; lb < PhysicsSettings::LayerCount; ++lb) {
                if (b == "*" || t.names[lb] == b) {
                    t.collides[la] &= ~(1u << lb);
                    t.collides[lb] &= ~(1u << la);
                }
            }
        }
    }
    out = t;
    return true;
}

State& Loaded() {
    State& s = Current();
    if (!s.loaded) {
        s.loaded = true;
        s.table = BuiltIn();
        std::ifstream file{std::string(PhysicsSettings::DefaultPath)};
        if (!file) {
            Debug::LogWarning(std::string("Physics settings not found, using the built-in layers: ") +
                              std::string(PhysicsSettings::DefaultPath));
            return s;
        }
        std::stringstream text;
        text << file.rdbuf();
        Table t;
        if (Parse(text.str(), PhysicsSettings::DefaultPath, t)) {
            s.table = t;
        }
    }
    return s;
}

bool Valid(int layer) {
    return layer >= 0 && layer < PhysicsSettings::LayerCount;
}

} // namespace

bool PhysicsSettings::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        Debug::LogError("Physics settings cannot be read: " + path);
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return LoadFromText(text.str(), path);
}

bool PhysicsSettings::LoadFromText(std::string_view json, std::string_view origin) {
    Table t;
    if (!Parse(json, origin, t)) {
        return false;
    }
    State& s = Current();
    s.table = t;
    s.loaded = true;
    ++s.version;
    return true;
}

void PhysicsSettings::Reset() {
    Current().loaded = false;
    ++Current().version;
}

const std::string& PhysicsSettings::LayerName(int layer) {
    static const std::string none;
    return Valid(layer) ? Loaded().table.names[layer] : none;
}

int PhysicsSettings::LayerByName(std::string_view name) {
    return name.empty() ? -1 : Find(Loaded().table, name);
}

bool PhysicsSettings::LayersCollide(int a, int b) {
    if (!Valid(a) || !Valid(b)) {
        return true;
    }
    return (Loaded().table.collides[a] & (1u << b)) != 0;
}

void PhysicsSettings::SetLayersCollide(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) {
        return;
    }
    Table& t = Loaded().table;
    ++Current().version;
    if (collide) {
        t.collides[a] |= 1u << b;
        t.collides[b] |= 1u << a;
    } else {
        t.collides[a] &= ~(1u << b);
        t.collides[b] &= ~(1u << a);
    }
}

std::uint32_t PhysicsSettings::CollisionMask(int layer) {
    return Valid(layer) ? Loaded().table.collides[layer] : 0xFFFFFFFFu;
}

std::uint32_t PhysicsSettings::Version() {
    return Current().version;
}

} // namespace Engine
