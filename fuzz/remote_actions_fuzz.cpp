// Arbitrary text read as a remote action, as the backend's remote settings deliver them: a read either
// fails cleanly or gives an action whose written form reads back to the same text.
#include "models/JsonReader.h"
#include "models/JsonWriter.h"
#include "online/RemoteActionTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Lumio::Utility::JsonReader;
    using Lumio::Utility::JsonWriter;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Vorn::Networking::RemoteActionPtr action;
    if (!JsonReader::ParseInto(text, action) || !action) {
        return 0;
    }
    const std::string written = JsonWriter::Dump(JsonWriter::Write(action));
    Vorn::Networking::RemoteActionPtr again;
    if (!JsonReader::ParseInto(written, again) || !again ||
        JsonWriter::Dump(JsonWriter::Write(again)) != written) {
        std::abort();
    }
    return 0;
}
