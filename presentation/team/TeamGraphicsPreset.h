#pragma once
// A team graphics preset: the colours, materials, sprites and text keys of a match that depend on a team,
// each item named by an id and held once for the local side and once per other side. Loaded from the
// resources as a settings asset and read-only after that, apart from each collection's lazily built index.
// Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"
#include "engine/render/MaterialAsset.h"
#include "hero/TeamGraphics.h"
#include "match/Teams.h"
#include "ui/localization/LocalizedKey.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Vorn::Gameplay {

/// One item in its team variants.
template <class T>
struct TeamGraphicsContainer {
    std::string id;
    /// The local team's item (local-view index 0 or 1).
    T local{};
    /// The other teams' items; see GetExactItem for which one a team gets.
    std::vector<T> opponents;

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("id", &TeamGraphicsContainer::id)
                                      .Field("local", &TeamGraphicsContainer::local)
                                      .Field("opponents", &TeamGraphicsContainer::opponents);
        return table;
    }
};

/// The containers of one kind, in authoring order, looked up by id.
template <class T>
class TeamGraphicsCollection {
public:
    using Container = TeamGraphicsContainer<T>;
    using ReferenceType = Character::TeamGraphics::ReferenceType;

    std::vector<Container> list;

    /// Team 0 or 1 wear `local`; team n >= 2 the opponent at n - 1, held to the list's last. With two or
    /// more opponents the first is thus never worn: authored data puts a spare there.
    static T GetExactItem(std::uint8_t teamIndex, const T& local, const std::vector<T>& opponents) {
        if (teamIndex < 2 || opponents.empty()) {
            return local;
        }
        const std::size_t at = std::min<std::size_t>(opponents.size() - 1, teamIndex - 1u);
        return opponents[at];
    }
    /// The same rule over the team id as the local player sees it.
    static T GetLocalizedItem(std::uint8_t teamIndex, const T& local, const std::vector<T>& opponents) {
        return GetExactItem(Teams::GetLocalizedIndex(teamIndex), local, opponents);
    }

    /// The item of `id` for a team as this phone's player sees it; the kind's empty value (logged) when
    /// the id is missing.
    T Get(const std::string& id, std::uint8_t teamIndex, ReferenceType referenceType) const {
        return Get(id, teamIndex, referenceType, Teams::LocalTeam());
    }
    /// The same for a given local team id (0: no local player).
    T Get(const std::string& id, std::uint8_t teamIndex, ReferenceType referenceType,
          std::uint8_t localTeam) const {
        if (dict_.size() != list.size()) {
            // Refilled while two containers share an id; the later one always wins.
            dict_.clear();
            for (const Container& container : list) {
                dict_[container.id] = &container;
            }
        }
        const auto found = dict_.find(id);
        if (found == dict_.end()) {
            Engine::Debug::LogError("Color container does not exist: " + id);
            return T{};
        }
        const Container& container = *found->second;
        return referenceType == ReferenceType::Exact
                   ? GetExactItem(teamIndex, container.local, container.opponents)
                   : GetExactItem(Teams::LocalizedIndex(teamIndex, localTeam), container.local,
                                  container.opponents);
    }

    TeamGraphicsCollection() = default;
    TeamGraphicsCollection(const TeamGraphicsCollection& other) : list(other.list) {}
    TeamGraphicsCollection& operator=(const TeamGraphicsCollection& other) {
        list = other.list;
        dict_.clear();
        return *this;
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable().Field("list", &TeamGraphicsCollection::list);
        return table;
    }

private:
    // Points into `list`; rebuilt whenever the counts differ, which every change of `list` makes them do
    // or clears through assignment.
    mutable std::unordered_map<std::string, const Container*> dict_;
};

using TeamColors = TeamGraphicsCollection<Engine::Color>;
using TeamMaterials = TeamGraphicsCollection<Engine::Ref<Engine::MaterialAsset>>;
/// Sprites by the name the rich text and the images' atlases know them under.
using TeamSprites = TeamGraphicsCollection<std::string>;
using TeamTexts = TeamGraphicsCollection<UI::TextTranslation>;

class TeamGraphicsPreset : public Engine::ScriptableObject {
    ENGINE_TYPE("Vorn.Gameplay.TeamGraphicsPreset")
public:
    /// The colour the paint mode paints with.
    static constexpr const char* PaintColor = "paint";

    TeamColors colors;
    TeamMaterials materials;
    TeamSprites sprites;
    TeamTexts texts;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay
