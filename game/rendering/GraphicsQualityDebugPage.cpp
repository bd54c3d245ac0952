// The graphics settings' page of the developer debug menu.
#include <charconv>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/ui/GuiLayout.h"
#include "game/platform/DebugMenu.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {
namespace {

using engine::GuiLayout;
using engine::Str;

// Builds a debug page that shows the current graphics record and lets a developer change it.
// Registration makes the page once and adds the fixed entries; drawing reads the record afresh,
// and opening rebuilds the switches for the camera's effects. Edits go straight into the shared
// record, and some of them also reapply it.
const char* YesNo(bool value) { return value ? "yes" : "no"; }

int Stay() { return static_cast<int>(DebugMenuEntry::kStay); }

void DrawRecord(engine::Object*, const DebugMenuPageArgs&) {
  const GraphicsSettingsData& s = GraphicsQualitySettings::Current();
  GuiLayout::Label(Str("Shader level: ", s.shader_lod, ", quality level ", s.quality_level));
  GuiLayout::Label(Str("Render size: ", s.render_width, " x ", s.render_height));
  GuiLayout::Label(Str("Depth of field: ", DepthOfFieldLevelName(s.depth_of_field_level)));
  GuiLayout::Label(Str("Metal: ", YesNo(s.use_metal), ", low end: ", YesNo(s.low_end),
                       ", phone: ", YesNo(s.is_phone)));
  GuiLayout::Label(
      Str("Frame rate: ", s.high_frame_rate ? 60 : 30, ", anti-aliasing: ", s.anti_aliasing));
  GuiLayout::Label(Str("Applied: ", YesNo(GraphicsQualitySettings::IsApplied())));
}

// One switch for each post effect on the camera, with the effect as its user data; made again
// each time the page opens, since the camera changes with the scene.
void AddEffectEntries(DebugMenuPage& page) {
  // Loops over a copy, because RemoveEntry changes the page's own list. The name prefix marks the
  // entries made here, so the fixed ones stay.
  for (const auto& entry : std::vector<std::shared_ptr<DebugMenuEntry>>(page.Entries())) {
    if (entry->Name().starts_with(GraphicsQualitySettings::kDebugEffectPrefix))
      page.RemoveEntry(entry);
  }
  PostFXController* controller = PostFXController::Instance();
  if (controller == nullptr) return;
  for (PostFXEffect* effect : controller->Effects()) {
    if (effect == nullptr) continue;
    // Captures nothing: the effect is fetched from the entry's user data at each change, so an
    // effect that is gone shows as null and is reported instead of used.
    auto changed = [](DebugMenuEntry& entry) {
      auto* effect = dynamic_cast<PostFXEffect*>(entry.UserData());
      auto* toggle = dynamic_cast<DebugMenuToggleEntry*>(&entry);
      if (effect == nullptr || toggle == nullptr) {
        engine::Log::Error(Str("The debug entry '", entry.Name(), "' outlived its post effect"));
      } else {
        effect->SetEnabled(toggle->Value());
      }
      return Stay();
    };
    // Two effects of one type get the same name, so both entries must be kept; replacing would
    // leave only the last one with a switch.
    page.AddEntry(std::make_shared<DebugMenuToggleEntry>(
                      Str(GraphicsQualitySettings::kDebugEffectPrefix, effect->TypeName()),
                      effect->Enabled(), changed, effect),
                  DebugMenuPage::kKeepBoth);
  }
}

}  // namespace

void GraphicsQualitySettings::RegisterDebugPage() {
  // A page that already exists means registration has run, so a second call adds no second set of
  // handlers.
  if (!DebugMenu::IsEnabled() || DebugMenu::FindOrCreatePage(kDebugPageName, false)) return;
  std::shared_ptr<DebugMenuPage> page = DebugMenu::FindOrCreatePage(kDebugPageName, true);
  if (!page) return;
  // Handlers are added, not replaced, which is why they are attached only to a newly made page.
  page->Drawing.Add(&DrawRecord);
  page->Opened.Add([](engine::Object*, const DebugMenuPageArgs& args) {
    if (args.page != nullptr) AddEffectEntries(*args.page);
  });
  // Entries go to the front: the last added is drawn first.
  page->AddEntry(std::make_shared<DebugMenuEntry>(kDebugReapplyText,
                                                  [](DebugMenuEntry&) {
                                                    Reapply();
                                                    return Stay();
                                                  }),
                 DebugMenuPage::kReplace);
  page->AddEntry(
      std::make_shared<DebugMenuTextFieldEntry>(
          kDebugRenderWidthText, std::to_string(Current().render_width),
          [](DebugMenuEntry& entry) {
            const std::string& text = static_cast<DebugMenuTextFieldEntry&>(entry).Text();
            int width = 0;
            auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), width);
            // The whole text must be a positive number: 1024 passes, 1024px stops before the end,
            // -5 parses but is not above 0, and empty or overflowing text sets the error. A
            // refused text leaves the record as it was.
            if (error != std::errc() || end != text.data() + text.size() || width <= 0) {
              engine::Log::Warning(Str("The render width '", text, "' is no width in pixels"));
              return Stay();
            }
            Current().render_width = width;
            Reapply();
            return Stay();
          }),
      DebugMenuPage::kReplace);
  page->AddEntry(
      std::make_shared<DebugMenuStepperEntry>(
          kDebugQualityLevelText, Current().quality_level, 0, kDebugHighestQualityLevel, 1,
          [](DebugMenuEntry& entry) {
            // Only the record changes here; unlike the width, the level is not reapplied by this
            // entry.
            Current().quality_level = static_cast<DebugMenuStepperEntry&>(entry).Value();
            return Stay();
          }),
      DebugMenuPage::kReplace);
  // Added last, so this switch stands above the other fixed entries.
  page->AddEntry(std::make_shared<DebugMenuToggleEntry>(
                     kDebugClearShaderCacheText, Current().clear_shader_cache,
                     [](DebugMenuEntry& entry) {
                       SetClearShaderCache(static_cast<DebugMenuToggleEntry&>(entry).Value());
                       return Stay();
                     }),
                 DebugMenuPage::kReplace);
}

}  // namespace cindral
