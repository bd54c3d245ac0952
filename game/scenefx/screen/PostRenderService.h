#pragma once

#include "engine/base/Event.h"

namespace cindral {

// The process's post-render event, raised by every hooked camera after it has rendered.
class PostRenderService {
 public:
  // Made on first use.
  static PostRenderService& Instance();

  engine::Event<engine::EventArgs> PostRender;

  void RaisePostRender();
  // Modes 0 and 1 are the ones other components act on; this service is in neither.
  int Mode() const { return 4; }

 private:
  PostRenderService() { Init(); }
  void Init() {}
};

}  // namespace cindral
