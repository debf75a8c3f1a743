/*
 * Checks that boxes made by create() outlive a drain of the autorelease pool when a RefPtr holds
 * them, and still give back the value they were made with.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Bool.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Box, HoldsValueAndIsAutoreleased)
{
    RefPtr<Bool> yes = Bool::create(true);
    RefPtr<Integer> integer = Integer::create(-10);
    RefPtr<Float> single = Float::create(16.5f);
    RefPtr<Double> wide = Double::create(1401234567.25);
    RefPtr<String> text = String::create("cowboy");
    EXPECT_TRUE(AutoreleasePool::instance().contains(text.get()));
    AutoreleasePool::instance().drain();

    EXPECT_TRUE(yes->getValue());
    EXPECT_FALSE(Bool::create(false)->getValue());
    EXPECT_EQ(integer->getValue(), -10);
    EXPECT_EQ(single->getValue(), 16.5f);
    EXPECT_EQ(wide->getValue(), 1401234567.25);
    EXPECT_EQ(text->getValue(), "cowboy");
    // The pool's reference went with the drain, which leaves the one held by text.
    EXPECT_EQ(text->referenceCount(), 1u);
    AutoreleasePool::instance().drain();
}
