#pragma once
// A capped list of text lines recording what a null backend would have done ("emit 5 on Sparks"), so that
// tests can read it. A long run without a window drops its oldest lines rather than grow. Main thread.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Journal {
public:
    void Record(std::string line) {
        if (lines_.size() >= capacity_) {
            // Half at a time, so that a full journal does not shift on every line.
            lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(lines_.size() / 2 + 1));
        }
        lines_.push_back(std::move(line));
    }
    const std::vector<std::string>& Events() const { return lines_; }
    /// How many lines equal `line`.
    int Count(std::string_view line) const {
        return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
    }
    bool Contains(std::string_view line) const { return Count(line) > 0; }
    void Clear() { lines_.clear(); }
    std::size_t Capacity() const { return capacity_; }
    void SetCapacity(std::size_t lines) { capacity_ = lines > 0 ? lines : 1; }

private:
    std::vector<std::string> lines_;
    std::size_t capacity_ = 100000;
};

/// One process-wide journal per Tag, reached through static calls (`NullRenderLog::Record(...)`).
template <class Tag>
class JournalOf {
public:
    static void Record(std::string line) { Get().Record(std::move(line)); }
    static const std::vector<std::string>& Events() { return Get().Events(); }
    static bool Contains(std::string_view line) { return Get().Contains(line); }
    static int Count(std::string_view line) { return Get().Count(line); }
    static void Clear() { Get().Clear(); }
    static std::size_t Capacity() { return Get().Capacity(); }
    static void SetCapacity(std::size_t lines) { Get().SetCapacity(lines); }

private:
    static Journal& Get() {
        static Journal journal;
        return journal;
    }
};

} // namespace Engine
