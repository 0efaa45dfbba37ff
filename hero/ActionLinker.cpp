#include "hero/ActionLinker.h"

namespace Vorn::Character {

void ActionLinker::OnModulesChanged() {
    Unsubscribe();
}

void ActionLinker::Destroy() {
    Unsubscribe();
}

void ActionLinker::Unsubscribe() {
    kicking = nullptr;
    throwing = nullptr;
    dashing = nullptr;
}

} // namespace Vorn::Character
