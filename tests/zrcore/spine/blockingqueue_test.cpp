// The bounded queue between core threads: full, drain, shutdown and wake
// semantics, and many producers feeding one consumer.
#include "blockingqueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The link lives inside the item, so the queue needs no allocation per offer. producer and
// sequence are filled only by the multi-producer test.
struct Item {
    BLOCKING_QUEUE_LINK link;
    int producer = 0;
    int sequence = 0;
};

class ZrBlockingQueue : public ::testing::Test
{
protected:
    // Capacity 4, which the full-queue test fills exactly.
    void SetUp() override { ASSERT_EQ(initializeBlockingQueue(&m_Queue, 4), 0); }
    void TearDown() override
    {
        // Tests that destroy the queue themselves set m_Destroyed, so it is not destroyed a second
        // time here.
        if (!m_Destroyed) {
            destroyBlockingQueue(&m_Queue);
        }
    }

    // The item is both the data handed out and the owner of the link the queue chains it by.
    int offer(Item& item) { return offerQueueItem(&m_Queue, &item, &item.link); }

    BLOCKING_QUEUE m_Queue;
    bool m_Destroyed = false;
};

TEST_F(ZrBlockingQueue, HandsItemsOutInOrder)
{
    Item items[3];
    for (auto& item : items) {
        ASSERT_EQ(offer(item), QUEUE_OK);
    }
    for (auto& item : items) {
        void* data = nullptr;
        ASSERT_EQ(waitForQueueElement(&m_Queue, &data), QUEUE_OK);
        EXPECT_EQ(data, &item);
    }
    // Once everything is taken, currentSize and both ends are empty again, while lifetimeSize
    // keeps the three accepted offers.
    EXPECT_EQ(m_Queue.currentSize, 0);
    EXPECT_EQ(m_Queue.lifetimeSize, 3);
    EXPECT_EQ(m_Queue.head, nullptr);
    EXPECT_EQ(m_Queue.tail, nullptr);
}

TEST_F(ZrBlockingQueue, FullQueueRefusesWithoutCountingTheOffer)
{
    Item items[5];
    for (int i = 0; i < 4; i++) {
        ASSERT_EQ(offer(items[i]), QUEUE_OK);
    }
    // The fifth offer is refused and not counted: both sizes stay at 4.
    EXPECT_EQ(offer(items[4]), QUEUE_FULL);
    EXPECT_EQ(m_Queue.currentSize, 4);
    EXPECT_EQ(m_Queue.lifetimeSize, 4);
}

TEST_F(ZrBlockingQueue, OffersAfterShutdownOrDrainAreRefusedEvenWithRoom)
{
    Item item;
    // Shutdown closes the queue to offers while it is still empty.
    shutdownBlockingQueue(&m_Queue);
    EXPECT_EQ(offer(item), QUEUE_INTERRUPTED);

    // A second queue tests drain apart from shutdown, and it needs its own destroy. Its refused
    // offer leaves lifetimeSize at 0.
    BLOCKING_QUEUE draining;
    ASSERT_EQ(initializeBlockingQueue(&draining, 4), 0);
    drainBlockingQueue(&draining);
    EXPECT_EQ(offerQueueItem(&draining, &item, &item.link), QUEUE_INTERRUPTED);
    EXPECT_EQ(draining.lifetimeSize, 0);
    destroyBlockingQueue(&draining);
}

TEST_F(ZrBlockingQueue, DrainingHandsOutTheRestThenReportsNoElement)
{
    Item items[2];
    ASSERT_EQ(offer(items[0]), QUEUE_OK);
    ASSERT_EQ(offer(items[1]), QUEUE_OK);
    // After drain, items already queued are still handed out in order. Only after the last one
    // does wait return QUEUE_NO_ELEMENT, with data set to null, instead of blocking.
    drainBlockingQueue(&m_Queue);

    void* data = nullptr;
    ASSERT_EQ(waitForQueueElement(&m_Queue, &data), QUEUE_OK);
    EXPECT_EQ(data, &items[0]);
    ASSERT_EQ(waitForQueueElement(&m_Queue, &data), QUEUE_OK);
    EXPECT_EQ(data, &items[1]);
    EXPECT_EQ(waitForQueueElement(&m_Queue, &data), QUEUE_NO_ELEMENT);
    EXPECT_EQ(data, nullptr);
}

TEST_F(ZrBlockingQueue, ShutdownNeverHandsOutRemainingItemsAndDestroyReturnsThem)
{
    Item items[3];
    for (auto& item : items) {
        ASSERT_EQ(offer(item), QUEUE_OK);
    }
    // Unlike drain, shutdown stops handing out even though three items remain, and both wait and
    // poll report it.
    shutdownBlockingQueue(&m_Queue);

    void* data = nullptr;
    EXPECT_EQ(waitForQueueElement(&m_Queue, &data), QUEUE_INTERRUPTED);
    EXPECT_EQ(pollQueueElement(&m_Queue, &data), QUEUE_INTERRUPTED);

    // Destroy returns the items still queued as a chain through flink in offer order, so their
    // owner can take them back.
    PBLOCKING_QUEUE_LINK remaining = destroyBlockingQueue(&m_Queue);
    m_Destroyed = true;
    int count = 0;
    for (PBLOCKING_QUEUE_LINK link = remaining; link != nullptr; link = link->flink) {
        EXPECT_EQ(link->data, &items[count]);
        count++;
    }
    EXPECT_EQ(count, 3);
}

TEST_F(ZrBlockingQueue, BlockedWaiterReturnsWhenShutDown)
{
    std::atomic<int> status{-1};
    // The waiter may reach the wait before or after the shutdown, and either way it must return
    // interrupted, so the test does not depend on timing.
    std::thread waiter([&] {
        void* data = nullptr;
        status = waitForQueueElement(&m_Queue, &data);
    });
    shutdownBlockingQueue(&m_Queue);
    waiter.join();
    EXPECT_EQ(status.load(), QUEUE_INTERRUPTED);
}

TEST_F(ZrBlockingQueue, BlockedWaiterReturnsWithoutItemWhenWoken)
{
    std::atomic<int> status{-1};
    std::thread waiter([&] {
        void* data = nullptr;
        status = waitForQueueElement(&m_Queue, &data);
    });
    // Wake makes the waiting call return with no item and clears wakeRequested. A wake that comes
    // before the waiter is kept for it, as the next test shows.
    wakeBlockingQueue(&m_Queue);
    waiter.join();
    EXPECT_EQ(status.load(), QUEUE_NO_ELEMENT);
    EXPECT_FALSE(m_Queue.wakeRequested);
}

TEST_F(ZrBlockingQueue, WakeWithoutWaiterMakesOnlyTheNextWaitReturnEmpty)
{
    // The wake is held until a wait consumes it, and only that one wait returns empty; the next
    // wait hands out the item as usual.
    wakeBlockingQueue(&m_Queue);
    void* data = nullptr;
    EXPECT_EQ(waitForQueueElement(&m_Queue, &data), QUEUE_NO_ELEMENT);

    Item item;
    ASSERT_EQ(offer(item), QUEUE_OK);
    EXPECT_EQ(waitForQueueElement(&m_Queue, &data), QUEUE_OK);
    EXPECT_EQ(data, &item);
}

TEST_F(ZrBlockingQueue, PollNeverBlocks)
{
    void* data = nullptr;
    // Poll returns QUEUE_NO_ELEMENT at once on an empty queue.
    EXPECT_EQ(pollQueueElement(&m_Queue, &data), QUEUE_NO_ELEMENT);
    Item item;
    ASSERT_EQ(offer(item), QUEUE_OK);
    EXPECT_EQ(pollQueueElement(&m_Queue, &data), QUEUE_OK);
    EXPECT_EQ(data, &item);
}

TEST_F(ZrBlockingQueue, DetachEmptiesTheQueueAndKeepsItUsable)
{
    Item items[3];
    for (auto& item : items) {
        ASSERT_EQ(offer(item), QUEUE_OK);
    }
    // Detach hands back the whole chain and empties the queue without closing it.
    PBLOCKING_QUEUE_LINK detached = detachBlockingQueueItems(&m_Queue);
    int count = 0;
    for (PBLOCKING_QUEUE_LINK link = detached; link != nullptr; link = link->flink) {
        count++;
    }
    EXPECT_EQ(count, 3);
    EXPECT_EQ(m_Queue.currentSize, 0);

    void* data = nullptr;
    EXPECT_EQ(pollQueueElement(&m_Queue, &data), QUEUE_NO_ELEMENT);
    // items[0] left the queue by detach, so its link is free to be offered again.
    ASSERT_EQ(offer(items[0]), QUEUE_OK);
    EXPECT_EQ(pollQueueElement(&m_Queue, &data), QUEUE_OK);
    EXPECT_EQ(data, &items[0]);
}

TEST_F(ZrBlockingQueue, ManyProducersOneConsumerLoseNothingAndKeepEachProducersOrder)
{
    // 8 producers times 5000 items makes 40000 offers through a queue of 4, so producers keep
    // meeting QUEUE_FULL and yield before retrying.
    constexpr int producers = 8;
    constexpr int perProducer = 5000;
    std::vector<Item> items(producers * perProducer);

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; p++) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < perProducer; i++) {
                Item& item = items[p * perProducer + i];
                item.producer = p;
                item.sequence = i;
                int status;
                while ((status = offer(item)) == QUEUE_FULL) {
                    std::this_thread::yield();
                }
                ASSERT_EQ(status, QUEUE_OK);
            }
        });
    }

    std::vector<int> nextSequence(producers, 0);
    for (int received = 0; received < producers * perProducer; received++) {
        void* data = nullptr;
        ASSERT_EQ(waitForQueueElement(&m_Queue, &data), QUEUE_OK);
        auto* item = static_cast<Item*>(data);
        // Items from different producers may interleave, but each producer's items must come out
        // with sequences 0, 1, 2 and on, in the order offered.
        ASSERT_EQ(item->sequence, nextSequence[item->producer]);
        nextSequence[item->producer]++;
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // A lifetimeSize of 40000 shows each item was accepted exactly once, with full refusals not
    // counted.
    EXPECT_EQ(m_Queue.lifetimeSize, producers * perProducer);
    EXPECT_EQ(m_Queue.currentSize, 0);
}

} // namespace
