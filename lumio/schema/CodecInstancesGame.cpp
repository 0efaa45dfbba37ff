// The one compiled instance of the record codec of these lists (see CodecInstances.h).

#include "lumio/schema/CodecInstances.h"
#include "lumio/schema/RecordCodec.h"

namespace Lumio::Messaging {

LUMIO_GAME_SCHEMA_TYPES(LUMIO_CODEC_INSTANCE)

} // namespace Lumio::Messaging
