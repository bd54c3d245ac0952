/*
 * Copies the public colour to the renderer's material at start and after each frame's updates,
 * touching the material only when the colour differs from the one last shown.
 */
#include "game/puzzles/families/ColourHolder.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"

namespace cindral {

void ColourHolder::Start() {
  // A renderer set through the registered field takes precedence over the one on the object.
  if (renderer_.Get() == nullptr) renderer_ = GetComponent<engine::Renderer>();
  if (renderer_.Get() == nullptr) {
    engine::Log::Error("The colour holder has no renderer to show its colour", this);
  }
  Show();
}

void ColourHolder::LateUpdate() { Show(); }

void ColourHolder::Show() {
  // The flag makes the first write happen even if the colour equals the initial value of shown_. A
  // missing renderer or material returns before either is recorded, so the next frame tries again.
  if (shown_once_ && shown_ == colour) return;
  engine::Renderer* renderer = renderer_.Get();
  if (renderer == nullptr) return;
  engine::Material* material = renderer->Material();
  if (material == nullptr) return;
  material->SetColor(colour);
  shown_ = colour;
  shown_once_ = true;
}

void ColourHolder::RegisterType(engine::TypeBuilder<ColourHolder>& t) {
  t.Base<engine::Behaviour>()
      .Field("colour", &ColourHolder::colour)
      .Field("renderer", &ColourHolder::renderer_);
}

}  // namespace cindral
