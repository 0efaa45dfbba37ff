/*
 * Hands out the installed clip provider, or a lazily built headless one that Reset empties by
 * assigning a fresh instance over it.
 */
#include "presentation/IVideoClipProvider.h"

namespace Vorn::Gameplay {
namespace {

HeadlessVideoClipProvider& HeadlessClips() {
    static HeadlessVideoClipProvider provider;
    return provider;
}

} // namespace

IVideoClipProvider& IVideoClipProvider::Get() {
    return installed_ != nullptr ? *installed_ : HeadlessClips();
}

void IVideoClipProvider::Reset() {
    installed_ = nullptr;
    HeadlessClips() = HeadlessVideoClipProvider{};
}

} // namespace Vorn::Gameplay
