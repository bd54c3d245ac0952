/*
 * Checks that a Ref follows its object's life record, through conversion, comparison and access.
 * One object is marked destroyed while its memory still exists and others are freed outright,
 * since a Ref must read null in both cases.
 */
#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

class Base : public Object {
 public:
  using Object::Object;
  // MarkDestroyed is protected in Object, so this opens it to the test.
  void Kill() { MarkDestroyed(); }
};
class Derived : public Base {
 public:
  using Base::Base;
};

TEST(RefTest, ReadsNullOnceTheObjectIsDestroyedOrFreed) {
  auto object = std::make_unique<Derived>("x");
  Ref<Derived> ref(object.get());
  Ref<Base> base = ref;  // upcast keeps the handle
  Ref<Object> any = base;
  EXPECT_TRUE(ref);
  EXPECT_EQ(base.Get(), object.get());
  object->Kill();
  EXPECT_FALSE(ref);
  EXPECT_EQ(any.Get(), nullptr);
  EXPECT_TRUE(ref == nullptr);
  object.reset();  // the handle outlives the memory
  // Get tests the shared life record before handing out the pointer, so the freed object is not
  // touched.
  EXPECT_EQ(base.Get(), nullptr);
}

TEST(RefTest, DowncastAndEquality) {
  Derived d("d");
  Base b("b");
  Ref<Base> to_derived(&d);
  Ref<Base> to_base(&b);
  EXPECT_EQ(to_derived.As<Derived>().Get(), &d);
  EXPECT_EQ(to_base.As<Derived>().Get(), nullptr);
  EXPECT_TRUE(to_derived == Ref<Derived>(&d));
  EXPECT_FALSE(to_derived == to_base);
  EXPECT_TRUE(Ref<Base>().IsUnset());
  // Both read null, and equality compares what Get returns, whatever the types.
  EXPECT_TRUE(Ref<Base>() == Ref<Derived>());
}

TEST(RefTest, ReachingThroughNullThrowsInsteadOfCrashing) {
  Ref<Base> empty;
  EXPECT_THROW(empty->Name(), NullReferenceError);
  auto object = std::make_unique<Base>("x");
  Ref<Base> ref(object.get());
  object.reset();
  EXPECT_THROW(ref->Name(), NullReferenceError);
}

TEST(ObjectTest, InstanceIdsAreUnique) {
  Object a;
  Object b;
  EXPECT_NE(a.InstanceId(), b.InstanceId());
  EXPECT_FALSE(a.IsDestroyed());
}

}  // namespace
}  // namespace engine
