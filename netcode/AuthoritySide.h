#pragma once
// Whether a component belongs to the authority's side of its object. The process-wide server flag alone
// cannot tell: a process running a server beside a loopback client holds the client's copies too.

namespace Engine {
class Component;
}

namespace Netcode {

/// A server runs in this process and `component` is not part of a client's copy (nor being made as one).
/// On a host's shared instance and on a dedicated server: true; on a pure client: false.
bool AuthoritySide(const Engine::Component& component);

} // namespace Netcode
