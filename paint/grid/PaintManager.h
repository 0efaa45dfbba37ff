#pragma once
// The client's paint on the arena's textures: wiped when a match becomes active (and at start, for a
// client joining an active match), and for every applied late-join message that team's points handed to
// the grid repaint, which starts half a second after the last message of a burst. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "match/MatchTypes.h"

namespace Vorn::Gameplay::Painting {

class GridToPaint;
class PaintGrid;
class PaintGridSyncMessage;

class PaintManager : public SharedUtility::MonoSingleton<PaintManager> {
    ENGINE_TYPE("Vorn.Gameplay.Painting.PaintManager")
public:
    /// Seconds after the last sync message before the repaint may begin.
    static constexpr float RepaintDelay = 0.5f;

    PaintManager& operator=(const PaintManager& other);
    static const Engine::FieldTable& DesignerFields();

    /// Clears every paintable texture and its stored states.
    static void ClearAll();
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus value);
    void OnDeserialized(PaintGrid* grid, const PaintGridSyncMessage& message);

    Engine::Ref<GridToPaint> gridToPaint;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Painting
