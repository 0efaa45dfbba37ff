/*
 * Gives the tests networked behaviours whose replication and calls can be watched from outside.
 * The setters write through SetSyncVar with a mask bit, and each class's static table ties the
 * same bits to its fields, with a derived table built on its base's. Record sends calls by name
 * with its arguments written to a pooled writer, while its Awake registers the receiving bodies
 * under those names. The bodies and hooks only append to vectors, which the tests compare with
 * what they expect.
 */
#pragma once
// Networked test objects: a two-level class with synchronised fields, a dictionary and calls.

#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netcode/SyncDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Netcode::Testing {

struct HookCall {
    int value;
    int storedAtCall; // the field when the hook ran: the old value, since hooks run before the store
};

// A field's bit appears twice, in its setter and in Fields(), and the two must agree: the setter
// marks the bit and the table says which field it stands for. Here health is 1 and label is 2;
// only health has a hook.
class SyncedBase : public NetworkBehaviour {
    ENGINE_TYPE("Tests.SyncedBase")
public:
    std::uint8_t health = 0;
    std::string label;
    std::vector<HookCall> healthHooks;

    void SetHealth(std::uint8_t value) { SetSyncVar(health, value, 1, &SyncedBase::OnHealthSync); }
    void SetLabel(const std::string& value) { SetSyncVar<SyncedBase>(label, value, 2); }
    // The parameter is the new value while the member still holds the old one. Going from 0 to 5
    // records {5, 0}.
    void OnHealthSync(std::uint8_t value) { healthHooks.push_back({value, health}); }

    const SyncClass* GetSyncClass() const override { return &Fields(); }
    static const SyncClass& Fields() {
        // Built on the first call and kept for the rest of the program. Derived tables take its
        // address, so it must not become a temporary or a per-object value.
        static const auto table =
            SyncClass().Field(&SyncedBase::health, 1, &SyncedBase::OnHealthSync).Field(&SyncedBase::label, 2);
        return table;
    }
};

class SyncedDerived : public SyncedBase {
    ENGINE_TYPE("Tests.SyncedDerived")
public:
    float speed = 0.0f;
    std::uint32_t target = 0;

    // Bits 4 and 8 carry on after the base's 1 and 2, so the four fields can be told apart in one
    // mask: health and speed together give 1 + 4 = 5.
    void SetSpeed(float value) { SetSyncVar<SyncedDerived>(speed, value, 4); }
    void SetTarget(std::uint32_t value) { SetSyncVar<SyncedDerived>(target, value, 8); }

    const SyncClass* GetSyncClass() const override { return &Fields(); }
    static const SyncClass& Fields() {
        static const auto table = SyncClass(&SyncedBase::Fields())
                                      .Field(&SyncedDerived::speed, 4)
                                      .Packed(&SyncedDerived::target, 8);
        return table;
    }
};

/// A subclass whose field reuses a base bit: when bit 2 is set, both levels write their field.
class ReusingDerived : public SyncedBase {
    ENGINE_TYPE("Tests.ReusingDerived")
public:
    std::uint8_t extra = 0;

    void SetExtra(std::uint8_t value) { SetSyncVar<ReusingDerived>(extra, value, 2); }

    const SyncClass* GetSyncClass() const override { return &Fields(); }
    static const SyncClass& Fields() {
        static const auto table = SyncClass(&SyncedBase::Fields()).Field(&ReusingDerived::extra, 2);
        return table;
    }
};

/// A record with a synchronised dictionary and the three kinds of calls.
class Record : public NetworkBehaviour {
    ENGINE_TYPE("Tests.Record")
public:
    SyncDictionary data;
    std::int32_t score = 0;
    // One line per dictionary change, as "operation:key=value" with the operation as its enum
    // number.
    std::vector<std::string> dataChanges;
    std::vector<std::string> calls;
    /// Also gets every call, and outlives the object (calls that reach it just before it goes).
    std::vector<std::string>* callSink = nullptr;

    void SetScore(std::int32_t value) { SetSyncVar<Record>(score, value, 1); }

    const SyncClass* GetSyncClass() const override { return &Fields(); }
    static const SyncClass& Fields() {
        // The dictionary is listed without a mask bit, and score takes bit 1. That bit is free
        // because Record derives straight from NetworkBehaviour.
        static const auto table = SyncClass().Collection(&Record::data).Packed(&Record::score, 1);
        return table;
    }

    // Calls.
    void CmdSay(const std::string& text) {
        // The write order here must match the parameter order of the Invoke method, and the name
        // must be the one registered in Awake, since a call message identifies its body by a hash
        // of the name.
        auto w = NetworkWriterPool::Get();
        w->WriteString(text);
        SendCommand("CmdSay", *w);
    }
    void RpcShout(const std::string& text, int channel) {
        auto w = NetworkWriterPool::Get();
        w->WriteString(text);
        SendRpc("RpcShout", *w, channel);
    }
    // A null target means the owner of the object.
    void TargetWhisper(NetworkConnection* target, const std::string& text) {
        auto w = NetworkWriterPool::Get();
        w->WriteString(text);
        SendTargetRpc(target, "TargetWhisper", *w);
    }

protected:
    void Awake() override {
        // Runs for every instance, so a test that starts after RemoteCalls::Clear() gets its
        // registrations back with its first Record. CmdMove and RpcScore have no sending method in
        // this class; tests build their payloads by hand.
        RemoteCalls::RegisterCommand<Record>("CmdSay", &Record::InvokeCmdSay);
        RemoteCalls::RegisterCommand<Record>("CmdMove", &Record::InvokeCmdMove);
        RemoteCalls::RegisterRpc<Record>("RpcShout", &Record::InvokeRpcShout);
        RemoteCalls::RegisterRpc<Record>("RpcScore", &Record::InvokeRpcScore);
        RemoteCalls::RegisterTargetRpc<Record>("TargetWhisper", &Record::InvokeTargetWhisper);
        data.Callback().Add([this](SyncDictionary::Operation op, std::string key, std::string value) {
            dataChanges.push_back(std::to_string(static_cast<int>(op)) + ":" + key + "=" + value);
        });
    }

private:
    // The sink is not owned: whoever sets it must keep the vector alive for as long as calls can
    // still reach this object.
    void Note(const std::string& call) {
        calls.push_back(call);
        if (callSink != nullptr) {
            callSink->push_back(call);
        }
    }
    // The sender is supplied by the receiving side and is not part of the payload. Without one the
    // line ends in -1, so "hi" gives "cmd:hi@-1".
    void InvokeCmdSay(NetworkConnectionToClient* sender, std::string text) {
        Note("cmd:" + text + "@" + std::to_string(sender ? sender->connectionId() : -1));
    }
    void InvokeRpcShout(std::string text) { Note("rpc:" + text); }
    void InvokeCmdMove(NetworkConnectionToClient*, std::uint32_t step, Engine::Vector3 to) {
        // The casts cut the floats to whole numbers to keep the text simple: step 7 to (1, 2, 3)
        // gives "move:7@1,2,3".
        Note("move:" + std::to_string(step) + "@" + std::to_string(static_cast<int>(to.x)) + "," +
             std::to_string(static_cast<int>(to.y)) + "," + std::to_string(static_cast<int>(to.z)));
    }
    void InvokeRpcScore(std::int32_t points, bool critical, std::string who) {
        Note("score:" + std::to_string(points) + (critical ? "!" : "") + who);
    }
    void InvokeTargetWhisper(std::string text) { Note("target:" + text); }
};

} // namespace Netcode::Testing
