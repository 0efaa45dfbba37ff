#include "netplay/MatchHandoffSeams.h"

namespace Vorn::Networking {

IMatchMenu& IMatchMenu::Get() {
    static NoMatchMenu none;
    return installed_ != nullptr ? *installed_ : none;
}

IMatchHistory& IMatchHistory::Get() {
    static NoMatchHistory none;
    return installed_ != nullptr ? *installed_ : none;
}

ILocalMatchArenas& ILocalMatchArenas::Get() {
    static NoLocalMatchArenas none;
    return installed_ != nullptr ? *installed_ : none;
}

} // namespace Vorn::Networking
