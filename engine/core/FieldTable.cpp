#include "engine/core/FieldTable.h"

namespace Engine {

const FieldTable::Entry* FieldTable::Find(std::string_view name) const {
    for (const FieldTable* level = this; level != nullptr; level = level->base_) {
        for (const auto& entry : level->entries_) {
            if (entry.name == name) {
                return &entry;
            }
        }
    }
    return nullptr;
}

FieldTable::SceneHook FieldTable::sceneHook() const {
    for (const FieldTable* level = this; level != nullptr; level = level->base_) {
        if (level->sceneHook_ != nullptr) {
            return level->sceneHook_;
        }
    }
    return nullptr;
}

std::vector<const FieldTable*> FieldTable::Levels() const {
    std::vector<const FieldTable*> levels;
    for (const FieldTable* level = this; level != nullptr; level = level->base_) {
        levels.insert(levels.begin(), level);
    }
    return levels;
}

const FieldTable& FieldTable::None() {
    static const FieldTable none;
    return none;
}

} // namespace Engine
