#pragma once
// The synchronised fields and collections of one class level of a networked behaviour, declared as data.
//
// A class with synchronised state keeps one static table that names its base level's table, e.g.
//
//   const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
//   static const Netcode::SyncClass& Fields() {
//       static const auto table = Netcode::SyncClass(&Base::Fields())
//                                     .Field(&Weapon::m_State, 4, &Weapon::OnStateSync)
//                                     .Field(&Weapon::m_Ammo, 8);
//       return table;
//   }
//
// Bits are the object's dirty-mask bits: they run on across levels, or reuse a base bit where the game
// says so. Fields are written in the order declared here (declaration order, which is bit order).

#include "netcode/SyncObject.h"
#include "netcode/SyncValue.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Netcode {

class NetworkBehaviour;

class SyncClass {
public:
    struct FieldEntry {
        std::uint64_t bit;
        std::function<void(const NetworkBehaviour&, NetworkWriter&)> write;
        /// Reads the value; when it differs from the held one calls the hook with the new value, then
        /// stores it (a full state on a fresh copy: hooks for the values other than the copy's own).
        std::function<void(NetworkBehaviour&, NetworkReader&)> read;
    };

    explicit SyncClass(const SyncClass* base = nullptr) : base_(base) {}
    /// Tables are built as temporaries and copied into their static: the level list is the copy's own.
    SyncClass(const SyncClass& other)
        : base_(other.base_), fields_(other.fields_), collections_(other.collections_) {}
    SyncClass& operator=(const SyncClass&) = delete;

    template <class C, class V>
    SyncClass& Field(V C::*member, std::uint64_t bit, void (C::*hook)(V) = nullptr,
                     SyncEncoding encoding = SyncEncoding::Plain) {
        fields_.push_back(FieldEntry{bit,
                                     [member, encoding](const NetworkBehaviour& b, NetworkWriter& w) {
                                         SyncValue<V>::Write(w, static_cast<const C&>(b).*member, encoding);
                                     },
                                     [member, hook, encoding](NetworkBehaviour& b, NetworkReader& r) {
                                         V value = SyncValue<V>::Read(r, encoding);
                                         if (r.Failed()) {
                                             return;
                                         }
                                         auto& self = static_cast<C&>(b);
                                         if (hook != nullptr && !(self.*member == value)) {
                                             (self.*hook)(value);
                                         }
                                         self.*member = std::move(value);
                                     }});
        return *this;
    }

    template <class C, class V>
    SyncClass& Packed(V C::*member, std::uint64_t bit, void (C::*hook)(V) = nullptr) {
        return Field(member, bit, hook, SyncEncoding::Packed);
    }

    template <class C, class S>
    SyncClass& Collection(S C::*member) {
        collections_.push_back(
            [member](NetworkBehaviour& b) -> SyncObject& { return static_cast<C&>(b).*member; });
        return *this;
    }

    const SyncClass* base() const { return base_; }
    const std::vector<FieldEntry>& fields() const { return fields_; }
    const std::vector<std::function<SyncObject&(NetworkBehaviour&)>>& collections() const {
        return collections_;
    }

    /// The levels from the root base to this one (built on first use; main thread).
    const std::vector<const SyncClass*>& Levels() const {
        if (levels_.empty()) {
            if (base_ != nullptr) {
                levels_ = base_->Levels();
            }
            levels_.push_back(this);
        }
        return levels_;
    }

private:
    const SyncClass* base_;
    mutable std::vector<const SyncClass*> levels_;
    std::vector<FieldEntry> fields_;
    std::vector<std::function<SyncObject&(NetworkBehaviour&)>> collections_;
};

} // namespace Netcode
