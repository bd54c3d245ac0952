// The hint manager's page of the developer debug menu.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"
#include "engine/ui/GuiLayout.h"
#include "game/platform/DebugMenu.h"
#include "game/playeraids/HintManager.h"

namespace cindral {
namespace {

// Kept as a module of the current world, so the flag belongs to no single hint manager and the
// static accessors below can reach it without an instance.
struct HintDebugFlags : engine::WorldModule {
  bool log_choices = false;
};

// Null while no world is current: LogsChoices then reads false and SetLogsChoices drops the value.
HintDebugFlags* Flags() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? &world->Module<HintDebugFlags>() : nullptr;
}

constexpr float kQuickSeconds = 1.0f;

}  // namespace

bool HintManager::LogsChoices() {
  HintDebugFlags* flags = Flags();
  return flags != nullptr && flags->log_choices;
}

void HintManager::SetLogsChoices(bool on) {
  if (HintDebugFlags* flags = Flags()) flags->log_choices = on;
}

void HintManager::ShortenDelays() {
  default_delay_ = kQuickSeconds;
  next_stage_delay_ = kQuickSeconds;
  // Only ever lowers the running countdown: 45 becomes 1, 0.4 stays, and the -1 of a stopped
  // countdown stays -1, so a stage waiting to be viewed is not restarted.
  if (countdown_ > kQuickSeconds) countdown_ = kQuickSeconds;
}

void HintManager::RegisterDebugPage() {
  if (!DebugMenu::IsEnabled()) return;
  debug_page_ = DebugMenu::FindOrCreatePage(kDebugPageName, true);
  if (!debug_page_) return;
  debug_page_->Drawing.Add(this, &HintManager::DrawDebugPage);
  // The menu entry can outlive this manager, so its callback holds a Ref and checks it at each
  // press instead of capturing this.
  engine::Ref<HintManager> self(this);
  debug_page_->AddEntry(std::make_shared<DebugMenuToggleEntry>(
                            kDebugLogChoicesText, LogsChoices(),
                            [](DebugMenuEntry& entry) {
                              // Needs no manager: the setter is static, so this callback captures
                              // nothing.
                              SetLogsChoices(static_cast<DebugMenuToggleEntry&>(entry).Value());
                              return static_cast<int>(DebugMenuEntry::kStay);
                            }),
                        DebugMenuPage::kReplace);
  debug_page_->AddEntry(std::make_shared<DebugMenuEntry>(
                            kDebugQuickText,
                            [self](DebugMenuEntry& entry) {
                              if (HintManager* hints = self.Get()) {
                                hints->ShortenDelays();
                              } else {
                                engine::Log::Error(engine::Str("The debug entry '", entry.Name(),
                                                               "' outlived its hint manager"));
                              }
                              return static_cast<int>(DebugMenuEntry::kStay);
                            }),
                        DebugMenuPage::kReplace);
}

void HintManager::DrawDebugPage(engine::Object*, const DebugMenuPageArgs&) {
  using engine::GuiLayout;
  using engine::Str;
  const HintEntry* hint = CurrentHint();
  // Stages count from 0, with -1 before the first is ready: of three stages, stage_ 0 prints
  // "stage 1 of 3" and -1 prints "stage 0 of 3".
  GuiLayout::Label(hint != nullptr ? Str("Current hint: ", hint->key, ", stage ", stage_ + 1,
                                         " of ", hint->stage_count)
                                   : std::string("Current hint: none"));
  // A stopped countdown is negative and prints as 0.
  GuiLayout::Label(Str("Countdown: ", std::max(countdown_, 0.0f), " s of ", initial_countdown_,
                       " s; delays ", default_delay_, " s, then ", next_stage_delay_, " s"));
  GuiLayout::Label(Str("Candidates: ", candidates_.size(), " of ", entries_.size(), " hints"));
}

}  // namespace cindral
