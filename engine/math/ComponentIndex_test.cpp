#include "engine/math/ComponentIndex.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

// Every value type reads and writes its components in order through the index, and names
// itself when the index is out of range, on the const and the writable path.
template <class T>
void ExpectIndexing(T value, int count, const std::string& name) {
  SCOPED_TRACE(name);
  for (int i = 0; i < count; ++i) value[i] = static_cast<decltype(+value[i])>(10 + i);
  const T& read = value;
  for (int i = 0; i < count; ++i) EXPECT_EQ(read[i], 10 + i) << i;
  for (int bad : {-1, count}) {
    try {
      value[bad] = 0;
      ADD_FAILURE() << bad << " was taken";
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "Invalid " + name + " index");
    }
    EXPECT_THROW(static_cast<void>(read[bad]), std::out_of_range) << bad;
  }
}

TEST(ComponentIndexTest, EachValueTypeIndexesItsComponentsInOrderAndNamesItselfOutOfRange) {
  ExpectIndexing(Vector2(), 2, "Vector2");
  ExpectIndexing(Vector3(), 3, "Vector3");
  ExpectIndexing(Vector4(), 4, "Vector4");
  ExpectIndexing(Quaternion(), 4, "Quaternion");
  ExpectIndexing(Color(), 4, "Color");
  ExpectIndexing(Color32(), 4, "Color32");
  // In member order.
  Quaternion q(1, 2, 3, 4);
  Color32 c(5, 6, 7, 8);
  EXPECT_EQ(q[0] + 10 * q[3], 41.0f);
  EXPECT_EQ(c[1] + 10 * c[2], 76);
}

}  // namespace
}  // namespace engine
