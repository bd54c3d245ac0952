/*
 * Lets one hinged page be turned again and again: once it rests at its upper limit it goes back to
 * its start rotation and the stored callback is told.
 */
#include "game/scenefx/levelprops/JournalPage.h"

#include <cmath>

#include "game/core/MathUtil.h"

namespace cindral {

namespace {
constexpr float kLimitEpsilon = 0.0001f;
}

void JournalPage::CheckSolved() {
  if (GetState() != kActive) return;
  // Being at the limit is not enough: a page arriving at bounce speed or faster is left alone
  // until a later check finds it slower.
  if (MathUtil::ApproxEqual(TotalAngle(), MaxAngle(), kLimitEpsilon) &&
      std::fabs(AngularVelocity()) < BounceSpeed()) {
    ResetPage();
  }
}

void JournalPage::ResetPage() {
  CancelTouches();
  ResetRotation();
  SetAngularVelocity(0.0f);
  // Called last, so the callback finds the page already released, back at its start and still.
  if (reset_) reset_();
}

bool JournalPage::IsBetweenLimits() const {
  float total = TotalAngle();
  return !MathUtil::ApproxEqual(total, MaxAngle(), kLimitEpsilon) &&
         !MathUtil::ApproxEqual(total, MinAngle(), kLimitEpsilon);
}

void JournalPage::RegisterType(engine::TypeBuilder<JournalPage>& t) {
  t.Base<PuzzleItemFreeRotateBetweenPoints>().Message("ResetPage", &JournalPage::ResetPage);
}

}  // namespace cindral
