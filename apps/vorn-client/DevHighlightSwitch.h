#pragma once
// Developer builds: the client's switch of the Supers' highlight cinematic for the gameplay test tool.

#include "telemetry/devtools/SuperHighlightSwitch.h"

namespace Vorn::Client {

class DevHighlightSwitch final : public Testing::ISuperHighlightSwitch {
public:
    void RemoveHighlight() override;
};

} // namespace Vorn::Client
