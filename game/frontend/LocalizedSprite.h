#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace cindral {

// Swaps the sprite of a UI image for the current language's variant from the sprite folder:
// the base name (the name source's name less the authored language's suffix) followed by the
// current language's suffix text (the suffix key's text, line breaks trimmed).
class LocalizedSprite : public engine::Behaviour {
 public:
  static constexpr const char* kSpriteFolder = "LocalizedSprites/";
  static constexpr const char* kSuffixKey = "LANGUAGE_SUFFIX";

  void Refresh();
  // Takes the suffix text's length less one off the name source's name (the suffix texts end
  // in one line break). A suffix that is empty or longer than the name plus one leaves the base
  // name empty, with one warning.
  void ComputeBaseName();
  const std::string& BaseName() const { return base_name_; }

  void SetNameSource(engine::Object* source) { name_source_ = source; }
  void SetTargetImage(engine::Image* image) { target_image_ = image; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<LocalizedSprite>& t);

 private:
  void OnLanguageChanged(engine::Object*, const engine::EventArgs&) { Refresh(); }

  engine::Ref<engine::Object> name_source_;
  engine::Ref<engine::Image> target_image_;
  engine::Ref<engine::Sprite> loaded_sprite_;
  std::string base_name_;
  bool started_ = false;
  bool warned_ = false;
  engine::ScopedSubscription language_changed_;
};

}  // namespace cindral
