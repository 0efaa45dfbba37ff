// The one compiled instance of the record codec of these lists (see CodecInstances.h).

#include "lumio/schema/CodecInstances.h"
#include "lumio/schema/RecordCodec.h"

namespace Lumio::Messaging {

LUMIO_REGISTERED_RECORDS(LUMIO_CODEC_INSTANCE)
LUMIO_INTERNAL_MESSAGES(LUMIO_CODEC_INSTANCE)

} // namespace Lumio::Messaging
