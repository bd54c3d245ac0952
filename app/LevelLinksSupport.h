#pragma once

// What the level links' checks share across their files: reading the facts about objects,
// components and hints, and telling a fault found in the facts alone.

#include <string>

#include "app/LevelLinks.h"

namespace cindral::app {

// A registered type is `wanted` or derives from it.
bool IsOfType(const std::string& type, const std::string& wanted);
// The component of one of the types `needs` names ("A" or "A|B"), or null.
const LevelLinks::ComponentFacts* ComponentOf(const LevelLinks::ObjectFacts& object,
                                              const std::string& needs);
// "A, B", or "no component at all".
std::string ComponentList(const LevelLinks::ObjectFacts& object);

// Where the check finds the object a graph of `scene` binds: in its scene, else in the game
// scene, which stays loaded under every area. Null when neither has it.
struct Located {
  std::string scene;
  const LevelLinks::ObjectFacts* object = nullptr;
};
Located Locate(const LevelLinks::Facts& facts, const std::string& scene, const std::string& name);

// "Scene::Object", as the hint manager keys a hint.
std::string MakeKey(const std::string& scene, const std::string& object);
// The hint definition under the key, with its resource path; null when none.
const LevelLinks::HintDefinitionFacts* HintUnderKey(const LevelLinks::Facts& facts,
                                                    const std::string& key,
                                                    std::string* path = nullptr);
LevelLinks::Fault FactFault(LevelLinks::Kind kind, const std::string& name,
                            const std::string& scene, const std::string& where, std::string why);

// The hints' checks (LevelLinksHints.cpp): every HintLink names its own key's definition and
// every definition is reached and made available; what each set presumes has its row; every
// hint can get its puzzle flag, unless listed silent.
void CheckHints(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults);
void CheckPresumptions(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults);
void CheckHintFlags(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults);

}  // namespace cindral::app
