#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace cindral {

// Settings of a small developer window in a screen corner. It draws nothing; in play it
// switches itself off when it wakes, and if switched on its routine only ticks.
class CornerPanel : public engine::Behaviour {
 public:
  // Distance of the window from the screen's edges, in pixels.
  static constexpr float kMargin = 10.0f;

  void Awake() override;
  void Start() override;

  // Puts a window of the start rectangle's size kMargin from the bottom-right corner (screen
  // pixels, y down).
  engine::Vector2 GetCornerPosition() const;

  const engine::Rect& StartRect() const { return start_rect_; }
  void SetStartRect(const engine::Rect& rect) { start_rect_ = rect; }
  float Interval() const { return interval_; }
  int Ticks() const { return ticks_; }

  static void RegisterType(engine::TypeBuilder<CornerPanel>& t);

 private:
  engine::Coroutine Tick();

  engine::Rect start_rect_{10.0f, 10.0f, 75.0f, 50.0f};
  bool colour_by_value_ = true;
  bool allow_drag_ = true;
  float interval_ = 0.5f;
  int decimals_ = 1;
  int ticks_ = 0;
};

}  // namespace cindral
