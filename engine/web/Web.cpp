#include "engine/web/Web.h"

#include "engine/web/WebPump.h"

namespace Engine {

void Web::Reset() {
    Detail::WebPump::Get().Reset();
}

std::size_t Web::PendingCount() {
    return Detail::WebPump::Get().PendingCount();
}

} // namespace Engine
