/*
 * Draws nothing itself: it decides whether an effect may run and supplies the material that a
 * derived effect draws with. Start switches the component off when IsSupported fails. GetMaterial
 * builds the material from the current shader and keeps it until SetShader brings a different
 * shader or OnDisable runs.
 */
#include "game/rendering/ImageEffectBase.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/SystemInfo.h"
#include "game/rendering/EffectMaterial.h"

namespace cindral {

ImageEffectBase::ImageEffectBase() = default;
ImageEffectBase::~ImageEffectBase() = default;

void ImageEffectBase::Start() {
  if (!IsSupported()) SetEnabled(false);
}

void ImageEffectBase::OnDisable() { material_.reset(); }

// Setting the same shader again keeps the material and its property values; a different one drops
// it, so a pointer from an earlier GetMaterial must not be kept across this call.
void ImageEffectBase::SetShader(engine::Shader* shader) {
  if (shader_.Get() == shader) return;
  shader_ = shader;
  material_.reset();
}

engine::Material* ImageEffectBase::GetMaterial() {
  if (!material_) material_ = EffectMaterial::FromShader(shader_);
  return material_.get();
}

bool ImageEffectBase::IsSupported() {
  if (!engine::SystemInfo::SupportsImageEffects()) {
    engine::Log::Warning(engine::Str(TypeName(), ": the device has no image effects; switched off"),
                         this);
    return false;
  }
  engine::Shader* shader = shader_.Get();
  if (shader == nullptr) {
    engine::Log::Error(engine::Str(TypeName(), ": no shader; switched off"), this);
    return false;
  }
  if (!shader->IsSupported()) {
    engine::Log::Warning(
        engine::Str(TypeName(), ": the shader ", shader->Name(), " is not supported; switched off"),
        this);
    return false;
  }
  return true;
}

void ImageEffectBase::RegisterType(engine::TypeBuilder<ImageEffectBase>& t) {
  t.Base<engine::Behaviour>().Field("shader", &ImageEffectBase::shader_);
}

}  // namespace cindral
