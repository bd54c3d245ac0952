/*
 * Works out a base name at start and, on start, on a later enable and on a language change, loads
 * the sprite for the current suffix. Nothing is loaded while the image already shows a sprite of
 * the wanted name. The sprite kept from the last load here is unloaded once the image has moved to
 * another.
 */
#include "game/frontend/LocalizedSprite.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/Localization.h"

namespace cindral {

namespace {

std::string TrimLineBreaks(std::string text) {
  size_t first = text.find_first_not_of("\r\n");
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of("\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

void LocalizedSprite::Awake() {
  language_changed_ =
      Localization::LanguageChanged().Add(this, &LocalizedSprite::OnLanguageChanged);
}

void LocalizedSprite::Start() {
  started_ = true;
  ComputeBaseName();
  Refresh();
}

void LocalizedSprite::OnEnable() {
  // An enable before Start is passed over, since Start does the first refresh itself.
  if (started_) Refresh();
}

void LocalizedSprite::OnDestroy() { language_changed_.Reset(); }

void LocalizedSprite::ComputeBaseName() {
  engine::Object* source = name_source_.Get();
  if (source == nullptr) {
    engine::Log::Error("LocalizedSprite: no name source; the sprite stays", this);
    return;
  }
  const std::string& name = source->Name();
  std::string suffix = Localization::Get(kSuffixKey);
  if (suffix.empty() || suffix.size() > name.size() + 1) {
    if (!warned_) {
      engine::Log::Warning(engine::Str("LocalizedSprite: the language suffix '", suffix,
                                       "' does not fit the name '", name, "'; the sprite stays"),
                           this);
      warned_ = true;
    }
    return;
  }
  // The name Logo_en (7) and the suffix _en with its line break (4) give 7 + 1 - 4 = 4 characters:
  // Logo.
  base_name_ = name.substr(0, name.size() + 1 - suffix.size());
}

void LocalizedSprite::Refresh() {
  if (base_name_.empty()) ComputeBaseName();
  if (base_name_.empty()) return;
  if (!target_image_) target_image_ = GetComponent<engine::Image>();
  engine::Image* image = target_image_.Get();
  if (image == nullptr) {
    engine::Log::Error("LocalizedSprite: no image to show the sprite on", this);
    return;
  }
  std::string wanted = TrimLineBreaks(base_name_ + Localization::Get(kSuffixKey));
  if (const engine::Sprite* shown = image->Sprite(); shown != nullptr && shown->Name() == wanted)
    return;
  auto* sprite = engine::Resources::Load<engine::Sprite>(kSpriteFolder + wanted);
  // Without a sprite of that name the image and the record of the last load both stay as they are.
  if (sprite == nullptr) return;
  image->SetSprite(sprite);
  engine::Sprite* previous = loaded_sprite_.Get();
  // Runs after SetSprite, so the image is no longer on the sprite that goes. If Load returned the
  // sprite already held, it must stay.
  if (previous != nullptr && previous != sprite) engine::Resources::UnloadAsset(previous);
  loaded_sprite_ = sprite;
}

void LocalizedSprite::RegisterType(engine::TypeBuilder<LocalizedSprite>& t) {
  t.Base<engine::Behaviour>()
      .Field("nameSource", &LocalizedSprite::name_source_)
      .Field("targetImage", &LocalizedSprite::target_image_);
}

}  // namespace cindral
