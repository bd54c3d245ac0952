/*
 * Meshes and unmeshes cogs by editing the driven lists that DrivenCog walks when it turns. Engage
 * and Disengage go through the links in order and skip a broken one, so the remaining links still
 * take effect. No record is kept of which links were engaged; the lists themselves are the only
 * state.
 */
#include "game/mechanisms/driven/CogTrain.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/mechanisms/driven/DrivenCog.h"

namespace cindral {

namespace {

// The driving cog's list and the driven part of a link; false (logged) for a broken link.
bool Resolve(const CogTrain::Link& link, DrivenCog*& driving, DrivenCogBase*& driven) {
  driving = link.driving.Get();
  driven = link.driven.Get();
  if (driving != nullptr && driven != nullptr) return true;
  engine::Log::Error("CogTrain: a link misses its driving cog or its driven part; skipped");
  return false;
}

}  // namespace

void CogTrain::Engage() const {
  for (const Link& link : links) {
    DrivenCog* driving = nullptr;
    DrivenCogBase* driven = nullptr;
    if (!Resolve(link, driving, driven)) continue;
    auto& list = driving->Driven();
    bool present = std::any_of(list.begin(), list.end(),
                               [driven](const auto& entry) { return entry.Get() == driven; });
    // A second entry would make the driving cog turn the same part twice per turn, so a repeated
    // Engage must add nothing.
    if (!present) list.emplace_back(driven);
  }
}

void CogTrain::Disengage() const {
  for (const Link& link : links) {
    DrivenCog* driving = nullptr;
    DrivenCogBase* driven = nullptr;
    if (!Resolve(link, driving, driven)) continue;
    auto& list = driving->Driven();
    auto it = std::find_if(list.begin(), list.end(),
                           [driven](const auto& entry) { return entry.Get() == driven; });
    // A link that is not engaged is no error, which lets a caller disengage every train before
    // engaging one.
    if (it != list.end()) list.erase(it);
  }
}

void CogTrain::Link::RegisterStruct(engine::StructBuilder<Link>& b) {
  b.Field("DrivingCog", &Link::driving).Field("DrivenCog", &Link::driven);
}

void CogTrain::RegisterStruct(engine::StructBuilder<CogTrain>& b) {
  b.Field("Links", &CogTrain::links);
}

}  // namespace cindral
