#pragma once

// The registry of generated record formatters: one shared instance whose lookup of type T answers T's
// formatter, or null for a type it does not know so that the next resolver of the chain answers. Each
// formatter is made on the first lookup of its type and kept for the life of the process.

#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/Message.h"
#include "lumio/schema/RecordLayout.h"
#include "lumio/schema/RegisteredRecords.h"

namespace Lumio::Messaging {

template <class T>
class IFormatter {
public:
    virtual ~IFormatter() = default;
    virtual void Serialize(MessagePackWriter& writer, const T& value) const = 0;
    virtual bool Deserialize(MessagePackReader& reader, T& target) const = 0;
};

// Stateless: the layout is the record's own member declaration. Records with a layout of their own
// specialise this class.
template <class T>
class RecordFormatter final : public IFormatter<T> {
public:
    using DeclaredLayout = void;

    void Serialize(MessagePackWriter& writer, const T& value) const override { WriteRecord(writer, value); }
    bool Deserialize(MessagePackReader& reader, T& target) const override {
        return ReadRecord(reader, target);
    }
};

template <class T>
concept GeneratedServed =
    IsRegisteredRecord<T>::value || IsExtraRecord<T>::value || TaggedRecord<T> || MessageType<T>;

template <class T>
concept DeclaredLayout = GeneratedServed<T> && requires {
    typename RecordFormatter<T>::DeclaredLayout;
};

class GeneratedResolver {
public:
    static const GeneratedResolver& Instance() {
        static const GeneratedResolver instance;
        return instance;
    }

    template <class T>
    const IFormatter<T>* GetFormatter() const {
        if constexpr (GeneratedServed<T>) {
            // The per-type cache cell, filled once under the usual static initialisation.
            static const RecordFormatter<T> formatter;
            return &formatter;
        } else {
            return nullptr;
        }
    }

private:
    GeneratedResolver() = default;
};

} // namespace Lumio::Messaging
