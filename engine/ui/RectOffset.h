#pragma once

namespace engine {

// Distances in pixels inside the edges of a rectangle: the padding and margins of interface
// styles.
class RectOffset {
 public:
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  constexpr RectOffset() = default;
  constexpr RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}

  constexpr int Horizontal() const { return left + right; }
  constexpr int Vertical() const { return top + bottom; }

  friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine
