#pragma once
// A developer's check of a client's grid against the authority's, placed under a paint grid: it asks the
// authority for the grid's team values every tenth of a second and keeps the answer beside the local
// ones, changing the grid only when ApplyValues is called by hand. Development builds only: elsewhere it
// says so and removes itself. The authority answers each connection at most once per fetch interval.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "netcode/NetworkMessage.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Netcode {
class NetworkConnectionToClient;
}

namespace Vorn::Gameplay::Painting {

class PaintGrid;
class PaintGridSyncMessage;

class PaintGridServerDebugger : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Painting.PaintGridServerDebugger")
public:
    enum class DrawFilter : std::int32_t { None = 0, ServerDifference = 1, LocalDifference = 2 };

    /// A client's request for the authority's values of one grid.
    class RequestPaintGridSyncMessage : public Netcode::NetworkMessage {
        ENGINE_TYPE("Vorn.Gameplay.Painting.PaintGridServerDebugger.RequestPaintGridSyncMessage")
    public:
        std::uint32_t gridId = 0;
        std::string label;

        void Serialize(Netcode::NetworkWriter& writer) const override;
        void Deserialize(Netcode::NetworkReader& reader) override;
        void Reset() override;
    };

    /// What the authority's answers are labelled with, whatever the request says.
    static constexpr const char* AnswerLabel = "debug";

    PaintGridServerDebugger& operator=(const PaintGridServerDebugger& other);
    static const Engine::FieldTable& DesignerFields();

    /// The grid in this object's parents, found on first use.
    PaintGrid* Grid();
    /// Asks the authority for this grid's values.
    void Fetch();
    /// The authority's answer, by whichever debugger holds the requested grid.
    static void OnRequestPaintGridSyncMessage(Netcode::NetworkConnectionToClient& connection,
                                              RequestPaintGridSyncMessage& request);
    void TryDeserializeServerGrid(const PaintGridSyncMessage& message);
    /// Copies the authority's values over the grid's own (the totals stay).
    void ApplyValues();

    bool draw = true;
    DrawFilter filter = DrawFilter::ServerDifference;
    float nodeSize = 0.06f;
    float normalsSize = 0.0f;
    Engine::Vector3 offset;
    bool autoFetch = true;
    float autoFetchInterval = 0.1f;
    std::array<std::int32_t, 16> ServerTeamTotalScores{};
    std::vector<std::uint8_t> ServerTeamValues;
    float nextFetchTime = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<PaintGrid> grid_;
    bool handlerRegistered_ = false;
    bool listening_ = false;
    bool removed_ = false;
    /// Per connection id, when its last request was answered.
    std::map<int, float> answeredAt_;
};

} // namespace Vorn::Gameplay::Painting
