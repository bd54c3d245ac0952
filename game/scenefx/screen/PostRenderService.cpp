/*
 * Hands out one shared service and raises its event only when handlers are attached.
 */
#include "game/scenefx/screen/PostRenderService.h"

namespace cindral {

PostRenderService& PostRenderService::Instance() {
  static PostRenderService service;
  return service;
}

void PostRenderService::RaisePostRender() {
  if (PostRender.HasHandlers()) PostRender.Invoke(nullptr);
}

}  // namespace cindral
