#include "engine/input/Cursor.h"

namespace Engine {

namespace {
struct CursorState {
    CursorLockMode lock = CursorLockMode::None;
    bool visible = true;
};

CursorState& Cursors() {
    static CursorState state;
    return state;
}
} // namespace

CursorLockMode Cursor::lockState() {
    return Cursors().lock;
}
void Cursor::SetLockState(CursorLockMode mode) {
    Cursors().lock = mode;
}
bool Cursor::visible() {
    return Cursors().visible;
}
void Cursor::SetVisible(bool visible) {
    Cursors().visible = visible;
}
void Cursor::Reset() {
    Cursors() = CursorState{};
}

} // namespace Engine
