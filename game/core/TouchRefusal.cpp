/*
 * Words the reasons a touch has no effect, and logs them as warnings when the report is on. The
 * wording functions keep no state and work with the report off. Report passes through Warn, the
 * one place that checks the flag and asks the namer for the source, so both must be set before a
 * warning can name where a touch came from.
 */
#include "game/core/TouchRefusal.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerBase.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/screen/FoundItemPopup.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral {

using engine::Str;

namespace {

bool g_reported = false;

std::function<std::string(int)>& SourceNamer() {
  // Built on first use and kept until the process ends, so it can still be called during static
  // destruction.
  static auto* namer = new std::function<std::string(int)>();  // never freed
  return *namer;
}

}  // namespace

std::string TouchRefusal::WhyTouchesAreRefused() {
  ControlManagerBase* input = ControlManagerBase::Instance();
  // The first match wins. The scene is searched for a box or prompt only while an interceptor is
  // set, and a pending box is named before a waiting prompt.
  if (input != nullptr && input->HasInterceptor()) {
    MessageBox* box = engine::FindObjectOfType<MessageBox>();
    if (box != nullptr && box->IsPending())
      return Str("the message box '", box->MessageKey(), "' held the touches",
                 box->CanDismiss() ? "" : " before it could close");
    FoundItemPopup* prompt = engine::FindObjectOfType<FoundItemPopup>();
    if (prompt != nullptr && prompt->IsWaiting()) return "the found-item prompt held the touches";
    return "another owner held the touches";
  }
  CindralController* controller = CindralController::Instance();
  // Without a controller there is no reason to give, which reads the same as "not refused".
  if (controller == nullptr) return std::string();
  if (controller->IsCutscenePlaying()) return "a cutscene was playing";
  if (controller->IsInputBlocked()) return InputBlocked(controller->InputBlockCount());
  if (controller->IsExaminingItem()) return "an item was being examined";
  return std::string();
}

std::string TouchRefusal::InputBlocked(int blocks) {
  return Str("the game's input was blocked (", blocks, " block(s))");
}

std::string TouchRefusal::SleepOf(const PuzzleItem& item, const std::string& name) {
  if (item.IsActive()) return std::string();
  // An inactive item that is not disabled is worded as locked, whatever its state number.
  return Str("'", name, "' is ", item.IsDisabled() ? "asleep" : "locked", " (puzzle state ",
             item.GetState(), ")");
}

bool TouchRefusal::OnScreen(const engine::Vector2& p) {
  // The far edges are outside: on a screen 1024 wide, x = 1023.5 is on it and x = 1024 is not.
  return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(engine::Screen::Width()) &&
         p.y < static_cast<float>(engine::Screen::Height());
}

std::string TouchRefusal::OffScreen(const std::string& what, const engine::Vector2& at) {
  return Str(what, " is off the screen, at (", at.x, ", ", at.y, ")");
}

void TouchRefusal::SetReported(bool on) { g_reported = on; }

bool TouchRefusal::Reported() { return g_reported; }

void TouchRefusal::SetSourceNamer(std::function<std::string(int)> namer) {
  SourceNamer() = std::move(namer);
}

void TouchRefusal::Report(int finger_id, std::string_view what, std::string_view why) {
  // An empty reason means nothing was refused, so a caller can pass the result of
  // WhyTouchesAreRefused or SleepOf without testing it.
  if (!why.empty()) Warn(finger_id, Str("the game refused ", what, ": ", why));
}

void TouchRefusal::Warn(int finger_id, std::string_view text) {
  if (!g_reported) return;
  // Calling an unset std::function throws, so it is tested first.
  std::string source = SourceNamer() ? SourceNamer()(finger_id) : std::string();
  engine::Log::Warning(Str(source.empty() ? std::string() : source + ": ", text));
}

std::string TouchRefusal::TouchText(int finger_id, const engine::Vector2& at) {
  return Str("the touch of finger ", finger_id, " at (", at.x, ", ", at.y, ")");
}

}  // namespace cindral
