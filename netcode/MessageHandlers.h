#pragma once
// One handler per message type on one side (server or client), with a pool of received instances.
//
// Dispatch reads the id, takes a pooled instance, deserializes it and calls the handler; afterwards the
// instance is reset and goes back to the pool. A message that cannot be read whole (short, or with bytes
// left over) or has no handler is reported to the caller, which decides what becomes of the sender. A
// handler's exception is logged and goes no further.

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "netcode/MessagePool.h"
#include "netcode/NetworkMessage.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Netcode {

class NetworkConnection;

enum class DispatchResult { Handled, UnknownId, Unreadable };

class MessageHandlers {
public:
    template <Message T>
    void Register(Engine::Action<NetworkConnection&, T&> handler) {
        handlers_[MessageId<T>()] = std::make_unique<Typed<T>>(std::move(handler));
    }
    template <Message T>
    void Unregister() {
        handlers_.erase(MessageId<T>());
    }
    template <Message T>
    bool Has() const {
        return handlers_.contains(MessageId<T>());
    }
    void Clear() { handlers_.clear(); }

    /// Reads one message frame (id and body) and runs its handler.
    DispatchResult Dispatch(NetworkConnection& sender, NetworkReader& reader, std::uint16_t& id) const {
        id = reader.ReadUInt16();
        if (reader.Failed()) {
            return DispatchResult::Unreadable;
        }
        const auto it = handlers_.find(id);
        if (it == handlers_.end()) {
            return DispatchResult::UnknownId;
        }
        const auto handler = it->second;
        return handler->Invoke(sender, reader) ? DispatchResult::Handled : DispatchResult::Unreadable;
    }

private:
    struct Base {
        virtual ~Base() = default;
        virtual bool Invoke(NetworkConnection& sender, NetworkReader& reader) = 0;
    };

    template <Message T>
    struct Typed final : Base {
        explicit Typed(Engine::Action<NetworkConnection&, T&> h) : handler(std::move(h)) {}
        bool Invoke(NetworkConnection& sender, NetworkReader& reader) override {
            T* message = MessagePool<T>::Get();
            message->Deserialize(reader);
            // Bytes left over mean the frame is not this message: as unreadable as a short one.
            const bool readable = !reader.Failed() && reader.Remaining() == 0;
            if (readable && handler) {
                try {
                    handler(sender, *message);
                } catch (const std::exception& e) {
                    Engine::Debug::LogException(e);
                } catch (...) {
                    Engine::Debug::LogException(std::current_exception());
                }
            }
            // A handler that locked the message keeps it; otherwise it is reset and reused.
            MessagePool<T>::Release(message);
            return readable;
        }
        Engine::Action<NetworkConnection&, T&> handler;
    };

    // Shared: a handler may unregister itself (or others) while it runs.
    std::unordered_map<std::uint16_t, std::shared_ptr<Base>> handlers_;
};

} // namespace Netcode
