/*
 * Builds the settings container and joins it to the title registry once, on the first Container
 * call; later calls return that same object.
 */
#include "netplay/ServerSettings.h"

#include "online/containers/Title.h"

namespace Vorn::Networking {

TitleDataContainer<ServerSettings>& ServerSettings::Container() {
    static TitleDataContainer<ServerSettings>& container = [] () -> TitleDataContainer<ServerSettings>& {
        static TitleDataContainer<ServerSettings> made(TitleKey, ServerSettings{});
        Title::JoinServerSettings(&made);
        return made;
    }();
    return container;
}

} // namespace Vorn::Networking
