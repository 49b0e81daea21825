/*
 * Checks a byte ring and a bounded queue of owned pointers, both sized by a power of two given to
 * the constructor. The ring gives up one byte of its storage while the queue fills all its
 * entries, so the limits tested differ. Both refuse a write that does not fit and keep what they
 * hold; the last test puts several pushing threads against one that pops.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

#include "services/tcp/CircularBuffer.h"
#include "services/tcp/LockFreeQueue.h"
#include "services/tcp/TCPCommon.h"

using TCPCLIENT::CircularBuffer;
using TCPCLIENT::LockFreeQueue;

namespace {
std::vector<uint8_t> Counting(int n, int from = 0) {
    std::vector<uint8_t> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = static_cast<uint8_t>(from + i);
    return v;
}
}  // namespace

// The power makes 16384 bytes of storage. 16383 fit, and the refused byte leaves the stored ones
// as they were, which Peek shows without taking them out.
TEST(CircularBuffer, HoldsOneByteLessThanItsCapacity) {
    CircularBuffer ring(TCPCLIENT::TCPCommon::RECV_BUFFERQUEUE_POWER);
    const std::vector<uint8_t> bytes = Counting(16383);
    EXPECT_TRUE(ring.Write(bytes.data(), 0, 16383));
    EXPECT_EQ(ring.GetStoredSize(), 16383);
    const uint8_t one = 7;
    EXPECT_FALSE(ring.Write(&one, 0, 1));
    EXPECT_EQ(ring.GetStoredSize(), 16383);
    std::vector<uint8_t> back(16383);
    EXPECT_TRUE(ring.Peek(back.data(), 16383));
    EXPECT_EQ(back, bytes);
}

TEST(CircularBuffer, KeepsOrderAcrossTheWrap) {
    CircularBuffer ring(4);  // 16 bytes
    const std::vector<uint8_t> first = Counting(12);
    ASSERT_TRUE(ring.Write(first.data(), 0, 12));
    // Leaves 10 and 11 stored at places 10 and 11, so that the next write fills places 12 to 15
    // with 100 to 103 and continues from place 0 with 104 to 109.
    ASSERT_TRUE(ring.Remove(10));
    const std::vector<uint8_t> second = Counting(10, 100);
    ASSERT_TRUE(ring.Write(second.data(), 0, 10));  // runs past the end of the storage
    EXPECT_EQ(ring.GetStoredSize(), 12);

    std::vector<uint8_t> out(12);
    EXPECT_FALSE(ring.Peek(out.data(), 13));
    ASSERT_TRUE(ring.Read(out.data(), 12));
    const std::vector<uint8_t> want = {10, 11, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109};
    EXPECT_EQ(out, want);
    EXPECT_EQ(ring.GetStoredSize(), 0);
    EXPECT_FALSE(ring.Remove(1));
}

TEST(LockFreeQueue, DeliversInPushOrderAndRefusesWhenFull) {
    LockFreeQueue<int> queue(2);  // 4 entries
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(queue.Push(std::make_unique<int>(i)));
    auto refused = std::make_unique<int>(4);
    EXPECT_FALSE(queue.Push(std::move(refused)));
    ASSERT_TRUE(refused);  // still the caller's, to push again later
    EXPECT_EQ(queue.getSize(), 4);
    EXPECT_EQ(*queue.Pop(), 0);
    EXPECT_TRUE(queue.Push(std::move(refused)));
    for (int want = 1; want <= 4; ++want) {
        auto e = queue.Pop();
        ASSERT_TRUE(e);
        EXPECT_EQ(*e, want);  // the refused push overwrote nothing
    }
    EXPECT_FALSE(queue.Pop());
    EXPECT_EQ(queue.getSize(), 0);
}

// Several producers push while one consumer pops; nothing is lost, duplicated or reordered per producer.
TEST(LockFreeQueue, ManyProducersOneConsumer) {
    constexpr int Producers = 4;
    constexpr int PerProducer = 20000;
    // 128 entries for 80000 pushes, so producers can find it full and have to retry.
    LockFreeQueue<int> queue(7);
    std::atomic<int> refused{0};
    std::vector<std::thread> producers;
    for (int p = 0; p < Producers; ++p) {
        producers.emplace_back([&queue, &refused, p] {
            for (int i = 0; i < PerProducer; ++i) {
                // The value carries its producer and its place in that producer's order: 40005 is
                // producer 2, item 5.
                auto e = std::make_unique<int>(p * PerProducer + i);
                while (!queue.Push(std::move(e))) {
                    refused.fetch_add(1, std::memory_order_relaxed);
                    e = std::make_unique<int>(p * PerProducer + i);
                    std::this_thread::yield();
                }
            }
        });
    }
    std::vector<int> next(Producers, 0);
    int received = 0;
    int misordered = 0;
    while (received < Producers * PerProducer) {
        if (auto e = queue.Pop()) {
            const int p = *e / PerProducer;
            // next holds the item expected from that producer. After a mismatch it is set from
            // what came, so one slip isn't counted again for the items behind it.
            if (*e % PerProducer != next[static_cast<size_t>(p)]) ++misordered;
            next[static_cast<size_t>(p)] = *e % PerProducer + 1;
            ++received;
        } else {
            std::this_thread::yield();
        }
    }
    // Joined before the vector goes, since destroying a joinable thread ends the program.
    for (auto& t : producers) t.join();
    EXPECT_EQ(misordered, 0);
    EXPECT_FALSE(queue.Pop());
    EXPECT_EQ(std::accumulate(next.begin(), next.end(), 0), Producers * PerProducer);
}
