/*
 * Raises the matching public event through SafeInvoke; TweenSequence's overrides call these first,
 * then raise their own events.
 */
#include "ui/TweenPlayer.h"

#include "foundation/tools/ToolsInvoke.h"

namespace Vorn::UI {

void TweenPlayer::OnSequenceStepCompleted() {
    SharedUtility::Tools::SafeInvoke(OnStepCompleted);
}

void TweenPlayer::OnSequenceCompleted() {
    SharedUtility::Tools::SafeInvoke(OnCompleted);
}

} // namespace Vorn::UI
