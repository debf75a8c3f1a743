/*
 * Checks that the containers own what they hold, by filling them with autoreleased boxes, draining
 * the pool and then reading the boxes back. Some tests keep raw pointers to the boxes, which stay
 * valid after the drain only while a container retains them. Each test then edits its container
 * and checks the order, the lookups and the answer for absent entries.
 */
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Set.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

std::vector<int> values(const Array<Integer>& array)
{
    std::vector<int> result;
    for (Integer* box : array)
        result.push_back(box->getValue());
    return result;
}

} // namespace

TEST(Container, ArrayRetainsAndKeepsOrder)
{
    RefPtr<Array<Integer>> array = Array<Integer>::create();
    Integer* one = Integer::create(1);
    Integer* two = Integer::create(2);
    array->addObject(one);
    array->addObject(two);
    array->insertObject(Integer::create(0), 0);
    // An index past the end appends, so 99 in an array of three puts the box last. The null added
    // next is ignored, and the count stays at four.
    array->insertObject(Integer::create(3), 99);
    array->addObject(nullptr);
    AutoreleasePool::instance().drain();

    // The array's references alone keep the boxes alive after the drain.
    EXPECT_EQ(values(*array), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(one->referenceCount(), 1u);
    EXPECT_EQ(array->objectAt(1), one);
    EXPECT_EQ(array->objectAt(4), nullptr);
    EXPECT_EQ(array->lastObject()->getValue(), 3);
    EXPECT_TRUE(array->contains(two));
    EXPECT_EQ(array->indexOfObject(two), 2u);

    array->exchangeObjectsAtIndices(0, 3);
    EXPECT_EQ(values(*array), (std::vector<int>{3, 1, 2, 0}));
    array->removeObject(two);
    array->removeObjectAtIndex(0);
    array->removeObjectAtIndex(7);
    EXPECT_EQ(values(*array), (std::vector<int>{1, 0}));
    // The array held the last reference to two, so from here on it serves only as an address to
    // search for and must not be dereferenced.
    EXPECT_FALSE(array->contains(two));
    // An absent object is reported as count(), one past the last valid index.
    EXPECT_EQ(array->indexOfObject(two), array->count());
    array->removeAllObjects();
    EXPECT_TRUE(array->empty());
    EXPECT_EQ(array->lastObject(), nullptr);
}

TEST(Container, SetKeepsOneEntryPerObjectInInsertionOrder)
{
    RefPtr<Set<Integer>> set = Set<Integer>::create();
    Integer* a = Integer::create(7);
    Integer* b = Integer::create(7);
    set->addObject(a);
    set->addObject(b);
    set->addObject(a);
    AutoreleasePool::instance().drain();

    // Both boxes hold 7 yet make two entries, because membership goes by object and not by value.
    ASSERT_EQ(set->count(), 2u);
    EXPECT_EQ(set->anyObject(), a);
    std::vector<Integer*> order(set->begin(), set->end());
    EXPECT_EQ(order, (std::vector<Integer*>{a, b}));
    set->removeObject(a);
    EXPECT_FALSE(set->contains(a));
    EXPECT_TRUE(set->contains(b));
    set->removeAllObjects();
    EXPECT_EQ(set->anyObject(), nullptr);
}

TEST(Container, DictionaryReplacesRemovesAndCasts)
{
    RefPtr<Dictionary<>> dictionary = Dictionary<>::create();
    dictionary->setObject(String::create("cowboy"), "key");
    dictionary->setObject(Integer::create(1), "kill_points");
    dictionary->setObject(Integer::create(-10), "kill_points");
    AutoreleasePool::instance().drain();

    EXPECT_EQ(dictionary->count(), 2u);
    EXPECT_EQ(dictionary->objectForKey<Integer>("kill_points")->getValue(), -10);
    EXPECT_EQ(dictionary->objectForKey<String>("key")->getValue(), "cowboy");
    // The key exists but holds a String, so asking for an Integer gives null, just as a missing
    // key does.
    EXPECT_EQ(dictionary->objectForKey<Integer>("key"), nullptr);
    EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"key", "kill_points"}));

    // Setting null removes the key instead of storing an empty entry.
    dictionary->setObject(nullptr, "key");
    dictionary->removeObjectForKey("missing");
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"kill_points"}));
    dictionary->removeAllObjects();
    EXPECT_TRUE(dictionary->empty());
}
