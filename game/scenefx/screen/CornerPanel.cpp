/*
 * Holds a window's settings and works out its place in the corner. Awake disables the component,
 * which holds Start back, so the ticking routine begins only once something enables it.
 */
#include "game/scenefx/screen/CornerPanel.h"

#include "engine/render/Screen.h"

namespace cindral {

void CornerPanel::Awake() { SetEnabled(false); }

void CornerPanel::Start() { StartCoroutine(Tick()); }

engine::Coroutine CornerPanel::Tick() {
  for (;;) {
    co_await engine::WaitForSeconds{interval_};
    ++ticks_;
  }
}

// On a 1024 by 768 screen, the default 75 by 50 window lands at 1024 - 75 - 10 = 939 and 768 - 50
// - 10 = 708.
engine::Vector2 CornerPanel::GetCornerPosition() const {
  return engine::Vector2(
      static_cast<float>(engine::Screen::Width()) - start_rect_.width - kMargin,
      static_cast<float>(engine::Screen::Height()) - start_rect_.height - kMargin);
}

void CornerPanel::RegisterType(engine::TypeBuilder<CornerPanel>& t) {
  t.Base<engine::Behaviour>()
      .Field("startRect", &CornerPanel::start_rect_)
      .Field("colourByValue", &CornerPanel::colour_by_value_)
      .Field("allowDrag", &CornerPanel::allow_drag_)
      .Field("interval", &CornerPanel::interval_)
      .Field("decimals", &CornerPanel::decimals_);
}

}  // namespace cindral
