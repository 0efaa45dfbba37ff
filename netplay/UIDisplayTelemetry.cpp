/*
 * Fills five text lines with network and frame figures, taken from the network clock, the active
 * server or client, the frame tracker and the last message of the authority. Awake and Start
 * gather the sources and hide the lines that are switched off; Update then applies alpha, decides
 * whether to refresh and rewrites the lines. TelemetryLines formats the figures and Show writes
 * them. References are tested before use, so a scene may wire just some of the lines.
 */
#include "netplay/UIDisplayTelemetry.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netplay/FPSTracker.h"
#include "netplay/ServerTelemetry.h"
#include "netplay/TelemetryLines.h"

#include <string>

namespace Vorn::Networking {
namespace {

// Activates the line's object as well, so a line hidden in Awake reappears once its flag is set at
// run time.
void Show(const Engine::Ref<Engine::UI::Text>& line, std::string text) {
    if (line) {
        line->gameObject()->SetActive(true);
        line->SetText(std::move(text));
    }
}

void ShowObject(const Engine::Ref<Engine::UI::Text>& line, bool shown) {
    if (line) {
        line->gameObject()->SetActive(shown);
    }
}

/// The traffic of this process's transport: the authority's when it runs here, else the client's.
const Netcode::Traffic* LocalTraffic() {
    // The order matters on a host, which runs a server and a client at once: asking the client
    // first would give the client's traffic there.
    if (const Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        return &server->traffic();
    }
    if (const Netcode::NetworkClient* client = Netcode::NetworkClient::Active()) {
        return &client->traffic();
    }
    return nullptr;
}

} // namespace

void UIDisplayTelemetry::Awake() {
    canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    fpsTracker = Engine::FindObjectOfType<FPSTracker>();
    if (toggleView) {
        toggleView->onClick().Add(Engine::Action<>::Bind<&UIDisplayTelemetry::OnToggleClick>(this));
        // Lets OnDestroy remove the handler just when it was added here; the action built there is
        // bound to the same method and object.
        clickSubscribed_ = true;
    }
    if (version) {
        version->SetText(std::string("v") + VORN_APPLICATION_VERSION);
    }
    ShowObject(line1, displayPing);
    ShowObject(line2, displayFps);
    ShowObject(line3, displayTransportTelemetry);
    ShowObject(line4, displayServerTransportTelemetry);
    ShowObject(line5, displayServerFps);
}

void UIDisplayTelemetry::Start() {
    serverTelemetry = Engine::FindObjectOfType<ServerTelemetry>();
}

void UIDisplayTelemetry::OnDestroy() {
    if (clickSubscribed_ && toggleView) {
        toggleView->onClick().Remove(Engine::Action<>::Bind<&UIDisplayTelemetry::OnToggleClick>(this));
    }
    clickSubscribed_ = false;
}

void UIDisplayTelemetry::OnToggleClick() {
    if (panel) {
        panel->SetActive(!panel->activeSelf());
    }
}

void UIDisplayTelemetry::Update() {
    // Stands ahead of the hidden-panel return, so a new alpha reaches the canvas group even while
    // the panel is off. The comparison avoids setting an unchanged value.
    if (canvasGroup && canvasGroup->alpha() != alpha) {
        canvasGroup->SetAlpha(alpha);
    }
    const bool authority = Netcode::NetworkServer::active();
    const bool headlessAuthority = authority && Netcode::NetworkServer::IsHeadless();
    // Without an assigned panel this test fails, and the lines are refreshed each frame.
    if (panel && !panel->activeSelf() && !headlessAuthority) {
        return;
    }
    if (displayPing) {
        Show(line1, TelemetryLines::Ping(Netcode::NetworkTime::rtt(), Netcode::NetworkTime::rttVariance()));
    }
    if (displayFps && fpsTracker) {
        Show(line2,
             TelemetryLines::Fps("", fpsTracker->MinFPS(), fpsTracker->MaxFPS(), fpsTracker->AverageFPS()));
    }
    if (const Netcode::Traffic* traffic = LocalTraffic(); displayTransportTelemetry && traffic != nullptr) {
        Show(line3, TelemetryLines::Traffic("", static_cast<double>(traffic->bytesReceivedPerSecond),
                                            static_cast<long long>(traffic->packetsReceivedPerSecond),
                                            static_cast<double>(traffic->bytesSentPerSecond),
                                            static_cast<long long>(traffic->packetsSentPerSecond)));
    }
    // The authority's own figures are the local ones: a host never shows the received lines. Before the
    // first message the figures are zeros no authority sent, so nothing is shown.
    if (!serverTelemetry || !serverTelemetry->ReceiveServerTelemetry() || !serverTelemetry->HasReceived() ||
        authority) {
        return;
    }
    const TelemtryMessage& m = serverTelemetry->Message;
    if (displayServerTransportTelemetry) {
        Show(line4, TelemetryLines::Traffic("[S] ", m.downSpeedPerSecond, m.packetsReceivedPerSecond,
                                            m.upSpeedPerSecond, m.packetsSentPerSecond));
    }
    if (displayServerFps) {
        Show(line5, TelemetryLines::Fps("[S] ", m.minFps, m.maxFps, m.avgFps));
    }
}

} // namespace Vorn::Networking
