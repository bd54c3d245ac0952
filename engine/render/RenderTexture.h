#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/render/Texture.h"

namespace engine {

// A texture a camera can render into. Headless: it keeps the size and format a renderer would
// allocate and whether the allocation exists.
class RenderTexture : public Texture {
 public:
  RenderTexture();
  // Non-positive sizes become 1 and a negative depth 0, each with an error.
  RenderTexture(int width, int height, int depth = 0, int format = 0);
  ~RenderTexture() override;

  // Bits of the depth buffer (0, 16, 24, 32).
  int Depth() const { return depth_; }
  int Format() const { return format_; }
  // Refused with an error while created, and for non-positive sizes or a negative depth.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetDepth(int depth);
  void SetFormat(int format);

  // Allocates; true when the texture is created afterwards.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

  // A created texture owned by the current World until ReleaseTemporary; null (with an error)
  // when no World exists.
  static RenderTexture* GetTemporary(int width, int height, int depth = 0, int format = 0);
  // Destroys a texture from GetTemporary (Refs to it read null; memory goes at the end of the
  // frame). Null is ignored; anything else is refused with an error.
  static void ReleaseTemporary(RenderTexture* texture);
  // Temporaries of the current World not yet released.
  static int TemporaryCount();

  bool IsTemporary() const { return temporary_; }

  static void RegisterType(TypeBuilder<RenderTexture>& t);

 private:
  bool CheckResizable(const char* what) const;

  int depth_ = 0;
  int format_ = 0;
  bool created_ = false;
  bool temporary_ = false;
};

}  // namespace engine
