/*
 * Ties the texture paint to two class-wide events. Start subscribes to both: a match turning
 * active wipes the textures, and a deserialized grid message queues one team's points with the
 * painter. OnDestroy takes both handlers off again, since each is bound to this object and must
 * not be called after it is gone.
 */
#include "paint/grid/PaintManager.h"

#include "engine/core/Time.h"
#include "engine/paintkit/PaintableTexture.h"
#include "hero/TeamGraphics.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/Teams.h"
#include "paint/grid/GridToPaint.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridSyncMessage.h"

#include <algorithm>

namespace Vorn::Gameplay::Painting {

// The subscription flag is left out on purpose: it tells whether this very object added its
// handlers, and a copied value would make OnDestroy remove too much or too little.
PaintManager& PaintManager::operator=(const PaintManager& other) {
    MonoSingleton::operator=(other);
    gridToPaint = other.gridToPaint;
    return *this;
}

const Engine::FieldTable& PaintManager::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("gridToPaint", &PaintManager::gridToPaint);
    return table;
}

void PaintManager::ClearAll() {
    for (Engine::PaintableTexture* texture : Engine::PaintableTexture::All()) {
        texture->Clear();
        texture->ClearStates();
    }
}

void PaintManager::Start() {
    ModeEventsBase::OnMatchStatusChange.Add(
        Engine::Action<MatchStatus, MatchStatus>::Bind<&PaintManager::OnMatchStatusChange>(this));
    const ModeManagerBase* mode = ModeManagerBase::Inst();
    if (mode != nullptr && mode->GetMatchStatus() == MatchStatus::Active) {
        ClearAll();
    }
    PaintGrid::OnDeserialized.Add(
        Engine::Action<PaintGrid*, const PaintGridSyncMessage&>::Bind<&PaintManager::OnDeserialized>(this));
    subscribed_ = true;
}

void PaintManager::OnDestroy() {
    if (subscribed_) {
        ModeEventsBase::OnMatchStatusChange.Remove(
            Engine::Action<MatchStatus, MatchStatus>::Bind<&PaintManager::OnMatchStatusChange>(this));
        PaintGrid::OnDeserialized.Remove(
            Engine::Action<PaintGrid*, const PaintGridSyncMessage&>::Bind<&PaintManager::OnDeserialized>(
                this));
        subscribed_ = false;
    }
    MonoSingleton::OnDestroy();
}

void PaintManager::OnMatchStatusChange(MatchStatus /*oldStatus*/, MatchStatus value) {
    if (value == MatchStatus::Active) {
        ClearAll();
    }
}

void PaintManager::OnDeserialized(PaintGrid* grid, const PaintGridSyncMessage& message) {
    GridToPaint* painter = gridToPaint.Get();
    if (painter == nullptr || grid == nullptr) {
        return;
    }
    // The maximum only ever moves the start later: messages at 10.0 s and 10.3 s hold the repaint
    // until 10.8 s, and a later deadline already set is kept.
    painter->DelayUntil = std::max(painter->DelayUntil, Engine::Time::time() + RepaintDelay);
    const Character::TeamGraphics::ColorReference paint{"paint"};
    // The grid is searched by the raw team value, but the colour is looked up by the localized
    // index; the two must not be swapped.
    painter->PaintTeam(*grid, message.teamValue, paint.Get(Teams::GetLocalizedIndex(message.teamValue)));
}

} // namespace Vorn::Gameplay::Painting
