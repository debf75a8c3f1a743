/*
 * Checks reference counting with an object that counts its own deaths, then the edge rules of
 * rectangles and affine transforms. The lifetime tests drain the autorelease pool, so that
 * afterwards only the references held by a RefPtr keep an object alive.
 */
#include "engine/base/AffineTransform.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Probe : public Ref {
public:
    explicit Probe(int* deaths) : deaths_(deaths) {}
    ~Probe() override { ++*deaths_; }

private:
    int* deaths_;
};

} // namespace

TEST(Ref, AutoreleasedObjectDiesAtDrainUnlessRetained)
{
    int deaths = 0;
    Probe* kept = makeAutoreleased<Probe>(&deaths);
    makeAutoreleased<Probe>(&deaths);
    RefPtr<Probe> holder = kept;
    EXPECT_EQ(kept->referenceCount(), 2u);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    holder = nullptr;
    EXPECT_EQ(deaths, 2);
}

TEST(Ref, RefPtrSelfAssignmentKeepsObject)
{
    int deaths = 0;
    RefPtr<Probe> a = makeAutoreleased<Probe>(&deaths);
    AutoreleasePool::instance().drain();
    // Assigning the pointer it already holds must not drop the last reference on the way, or the
    // object would die here.
    a = a.get();
    RefPtr<Probe> b = std::move(a);
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(a);
    b.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Geometry, TouchingRectanglesIntersect)
{
    Rect a(0, 0, 10, 10);
    // Edges belong to the rectangle, so sharing one side or just the corner at 10, 10 is enough.
    EXPECT_TRUE(a.intersectsRect(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(a.intersectsRect(Rect(10.01f, 0, 5, 5)));
    EXPECT_TRUE(a.containsPoint(Point(10, 10)));
    EXPECT_FALSE(a.containsPoint(Point(10, 10.5f)));
}

TEST(Geometry, TransformInverseRoundTrips)
{
    AffineTransform t{0, -2, 3, 0, 5, 7};
    Point p(1.5f, -4);
    Point back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-5);
    EXPECT_NEAR(back.y, p.y, 1e-5);
    AffineTransform move = AffineTransform::translation(10, 0);
    // The receiver of concat() is applied last: both maps p through t first and then through move.
    AffineTransform both = move.concat(t);
    EXPECT_EQ(both.apply(p), move.apply(t.apply(p)));
}
