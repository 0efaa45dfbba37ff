#include "engine/audio/NullAudioLog.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}

std::size_t& CapacityValue() {
    static std::size_t capacity = 100000;
    return capacity;
}
} // namespace

void NullAudioLog::Record(std::string line) {
    auto& lines = Lines();
    if (lines.size() >= CapacityValue()) {
        // Half at a time, so that a full log does not shift on every line.
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(lines.size() / 2 + 1));
    }
    lines.push_back(std::move(line));
}

std::size_t NullAudioLog::Capacity() {
    return CapacityValue();
}

void NullAudioLog::SetCapacity(std::size_t lines) {
    CapacityValue() = lines > 0 ? lines : 1;
}

const std::vector<std::string>& NullAudioLog::Events() {
    return Lines();
}

bool NullAudioLog::Contains(std::string_view line) {
    return Count(line) > 0;
}

int NullAudioLog::Count(std::string_view line) {
    return static_cast<int>(std::count(Lines().begin(), Lines().end(), line));
}

void NullAudioLog::Clear() {
    Lines().clear();
}

} // namespace Engine
