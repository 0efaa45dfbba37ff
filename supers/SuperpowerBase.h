#pragma once
// The Super base as the Supers build on it: what bots read of a Super (the kinds of its consumer and its
// configuration), the tuning read from the configuration's "properties", and the way an effect reaches
// every machine once: the authority sends the client call, and runs the effect itself only where no
// client runs (a dedicated server); a host runs it through its own client's call. Main thread.

#include "bots/IBotSuperpower.h"
#include "engine/core/Log.h"
#include "hero/Superpower.h"
#include "models/SuperpowerConfig.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vorn::Gameplay::Super {

class SuperpowerBase : public Character::Superpower, public IBotSuperpower {
public:
    EnergyConsumerKind EnergyConsumerKinds() const override;
    std::shared_ptr<const Lumio::Shared::Models::SuperpowerConfig> Config() const override {
        return Superpower::Config();
    }

    /// Where the owner hero is simulated (the authority) and the Super is ready: the gate of every use.
    bool CanDecide();
    /// The owner's Super button went down this frame.
    bool SuperJustPressed();
    /// The press Supers' gate, checked in this order: ready and decided here, the button went down this
    /// frame, the consumer allows a use, and the Super may be used. The Super then attempts its use and
    /// pays only when that succeeds.
    bool PressAllowsUse();

protected:
    /// The tuning under "properties": the class defaults when the key is missing or does not read (a
    /// warning); `Sanitise` (when T has one) puts unusable values back to their defaults.
    template <class T>
    T ReadProperties() {
        const auto& config = Superpower::Config();
        if (!config || !config->data.contains("properties")) {
            Engine::Debug::LogWarning(Name() +
                                      ": no \"properties\" in the Super configuration; the defaults apply");
            return T{};
        }
        auto read = config->Deserialize<T>("properties", T{});
        if (!read) {
            Engine::Debug::LogWarning(Name() + ": its \"properties\" do not read (" +
                                      read.GetError().message + "); the defaults apply");
            return T{};
        }
        T props = read.Value();
        if constexpr (requires { props.Sanitise(); }) {
            props.Sanitise();
        }
        return props;
    }

    /// Sends the client call with its arguments; true when the caller must also run the effect here
    /// (no client runs on this machine).
    template <class... Args>
    bool SendEffect(std::string_view rpc, const Args&... args) {
        auto writer = Netcode::NetworkWriterPool::Get();
        Netcode::RemoteCalls::WriteArguments(*writer, args...);
        SendRpc(rpc, *writer);
        return !Netcode::NetworkClient::active();
    }

private:
    std::string Name() const;
};

} // namespace Vorn::Gameplay::Super
