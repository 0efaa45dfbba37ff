#pragma once

// The record codec of every listed schema type is compiled once, in this folder's CodecInstances*.cpp:
// every other translation unit calls those instances instead of generating the same code again, which
// keeps the record-heavy folders quick to build. A type missing from the lists still works; it is only
// compiled wherever it is used.

#include "lumio/schema/AccountSchemaTypes.h"
#include "lumio/schema/GameSchemaTypes.h"
#include "lumio/schema/InternalMessages.h"
#include "lumio/schema/RecordLayout.h"
#include "lumio/schema/RegisteredRecords.h"
#include "lumio/schema/SocialSchemaTypes.h"

#define LUMIO_INTERNAL_MESSAGES(X)                                                                           \
    X(InternalMessages::ErrorMessage)                                                                        \
    X(InternalMessages::ErrorResponse)                                                                       \
    X(InternalMessages::PingMessage)                                                                         \
    X(InternalMessages::PongMessage)                                                                         \
    X(InternalMessages::PasueKeepAliveMessage)

#define LUMIO_CODEC_INSTANCE(T)                                                                              \
    template void WriteRecord<T>(MessagePackWriter&, const T&);                                              \
    template bool ReadFreshRecord<T>(MessagePackReader&, T&);                                                \
    template bool ReadRecord<T>(MessagePackReader&, T&);

#define LUMIO_EXTERN_CODEC_INSTANCE(T)                                                                       \
    extern template void WriteRecord<T>(MessagePackWriter&, const T&);                                       \
    extern template bool ReadFreshRecord<T>(MessagePackReader&, T&);                                         \
    extern template bool ReadRecord<T>(MessagePackReader&, T&);

namespace Lumio::Messaging {

LUMIO_REGISTERED_RECORDS(LUMIO_EXTERN_CODEC_INSTANCE)
LUMIO_ACCOUNT_SCHEMA_TYPES(LUMIO_EXTERN_CODEC_INSTANCE)
LUMIO_SOCIAL_SCHEMA_TYPES(LUMIO_EXTERN_CODEC_INSTANCE)
LUMIO_GAME_SCHEMA_TYPES(LUMIO_EXTERN_CODEC_INSTANCE)
LUMIO_INTERNAL_MESSAGES(LUMIO_EXTERN_CODEC_INSTANCE)

} // namespace Lumio::Messaging
