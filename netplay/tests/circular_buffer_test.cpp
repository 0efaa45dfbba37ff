/*
 * Checks a fixed-capacity ring buffer through each way of reading it: index, iterator, array copy,
 * the two raw segments, and front and back. The tests push and pop at both ends until the contents
 * wrap around the storage, then require all the views to agree on front-to-back order. Misuse is
 * checked by exception type and exact text.
 */
#include "netplay/CircularBuffer.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Chars = std::vector<char>;

Chars Enumerated(const CircularBuffer<char>& buffer) {
    Chars out;
    for (char c : buffer) {
        out.push_back(c);
    }
    return out;
}

// Reads through Size and the index operator, where index 0 is the front wherever the storage
// starts.
Chars Indexed(const CircularBuffer<char>& buffer) {
    Chars out;
    for (int i = 0; i < buffer.Size(); ++i) {
        out.push_back(buffer[i]);
    }
    return out;
}

// Every view of the elements gives front-to-back order.
void ExpectOrder(const CircularBuffer<char>& buffer, const Chars& expected) {
    EXPECT_EQ(Indexed(buffer), expected);
    EXPECT_EQ(buffer.ToArray(), expected);
    EXPECT_EQ(Enumerated(buffer), expected);
    // Wrapped contents lie in two runs of storage; joined in this order they must give the logical
    // sequence.
    const auto [first, second] = buffer.ToArraySegments();
    Chars joined(first.begin(), first.end());
    joined.insert(joined.end(), second.begin(), second.end());
    EXPECT_EQ(joined, expected);
    // Front throws on an empty buffer and front() of an empty vector is undefined, so this helper
    // stops here and serves only buffers with elements.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(buffer.Front(), expected.front());
    EXPECT_EQ(buffer.Back(), expected.back());
}

TEST(CircularBufferTest, PushFrontOntoFullLosesTheBack) {
    CircularBuffer<char> buffer(3);
    for (char c : {'a', 'b', 'c', 'd'}) {
        buffer.PushFront(c);
    }
    EXPECT_TRUE(buffer.IsFull());
    ExpectOrder(buffer, {'d', 'c', 'b'});
}

TEST(CircularBufferTest, PushBackOntoFullLosesTheFront) {
    CircularBuffer<char> buffer(3);
    for (char c : {'a', 'b', 'c', 'd'}) {
        buffer.PushBack(c);
    }
    ExpectOrder(buffer, {'b', 'c', 'd'});
    // Wrapped twice over, mixed with pops from both ends.
    buffer.PushBack('e');
    // After e and f the buffer holds d, e, f; popping the front leaves e, f. The z pushed below
    // fills it again without loss, and popping the back then drops f.
    buffer.PushBack('f');
    buffer.PopFront();
    ExpectOrder(buffer, {'e', 'f'});
    buffer.PushFront('z');
    buffer.PopBack();
    ExpectOrder(buffer, {'z', 'e'});
    EXPECT_EQ(buffer.Size(), 2);
    buffer[1] = 'y';
    ExpectOrder(buffer, {'z', 'y'});
}

TEST(CircularBufferTest, ConstructionFromItemsAndSetCapacity) {
    CircularBuffer<char> full(3, {'a', 'b', 'c'});
    EXPECT_TRUE(full.IsFull());
    // A buffer built full behaves like one filled by pushes: d overwrites a, the oldest element.
    full.PushBack('d');
    ExpectOrder(full, {'b', 'c', 'd'});

    CircularBuffer<char> partial(4, {'a', 'b'});
    partial.PushBack('c');
    ExpectOrder(partial, {'a', 'b', 'c'});

    // Shrinking to exactly the size leaves it full; the next push overwrites the front.
    full.SetCapacity(3);
    full.PushFront('x');
    // x was pushed in front and d fell off the back, so the start has moved within the storage;
    // setting the capacity must keep the logical order.
    full.SetCapacity(3);
    ExpectOrder(full, {'x', 'b', 'c'});
    full.PushBack('q');
    ExpectOrder(full, {'b', 'c', 'q'});
    full.SetCapacity(5);
    EXPECT_FALSE(full.IsFull());
    full.PushBack('r');
    ExpectOrder(full, {'b', 'c', 'q', 'r'});
}

// Catches E and types derived from it; other exceptions escape and fail the test. The out-of-range
// and invalid-argument errors derive from logic_error, so the text comparison is what tells them
// apart when E is logic_error.
template <class E, class F>
void ExpectError(F&& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no error for: " << message;
    } catch (const E& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

TEST(CircularBufferTest, MisuseRaisesTheErrorTexts) {
    ExpectError<std::invalid_argument>([] { CircularBuffer<char> b(0); },
                                       "Circular buffer cannot have negative or zero capacity.");
    ExpectError<std::invalid_argument>([] { CircularBuffer<char> b(-1); },
                                       "Circular buffer cannot have negative or zero capacity.");
    ExpectError<std::invalid_argument>(
        [] {
            CircularBuffer<char> b(1, {'a', 'b'});
        },
        "Too many items to fit circular buffer");
    CircularBuffer<char> buffer(2, {'a', 'b'});
    ExpectError<std::invalid_argument>([&] { buffer.SetCapacity(1); },
                                       "Too many items to fit circular buffer");
    ExpectError<std::invalid_argument>([&] { buffer.SetCapacity(0); },
                                       "Circular buffer cannot have negative or zero capacity.");
    // The index equal to the size is the first invalid one. The size of 2 in the text also shows
    // that the rejected capacity changes dropped nothing.
    ExpectError<std::out_of_range>([&] { (void)buffer[2]; }, "Cannot access index 2. Buffer size is 2");

    CircularBuffer<char> empty(2);
    ExpectError<std::out_of_range>([&] { (void)empty[0]; }, "Cannot access index 0. Buffer is empty");
    ExpectError<std::logic_error>([&] { (void)empty.Front(); }, "Cannot access an empty buffer.");
    ExpectError<std::logic_error>([&] { (void)empty.Back(); }, "Cannot access an empty buffer.");
    ExpectError<std::logic_error>([&] { empty.PopFront(); }, "Cannot access an empty buffer.");
    ExpectError<std::logic_error>([&] { empty.PopBack(); }, "Cannot access an empty buffer.");
    // Copying and iterating an empty buffer are allowed and give nothing; only access to an
    // element throws.
    EXPECT_TRUE(empty.ToArray().empty());
    EXPECT_EQ(empty.begin(), empty.end());
}

} // namespace
} // namespace Vorn::Networking
