#pragma once

// Shared by the tests of movers that engage a cog train at each stop: one driving cog, and per
// stop a train that meshes it with a cog of that stop's own.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/mechanisms/driven/CogTrain.h"
#include "game/mechanisms/driven/DrivenCog.h"

namespace cindral::testing {

class StopTrains {
 public:
  // Starts again in the scene: a new driving cog and no stops.
  void Reset(engine::Scene* scene) {
    scene_ = scene;
    driving_ = Cog("Driving");
    driven_.clear();
  }
  // The train of a new stop.
  CogTrain Add() {
    DrivenCog* driven = Cog("Driven" + std::to_string(driven_.size()));
    driven_.push_back(driven);
    CogTrain train;
    train.links = {{driving_, driven}};
    return train;
  }
  // One stop per value, the value set through `field`, each with the train of a new stop.
  template <class Stop>
  std::vector<Stop> Stops(std::initializer_list<float> values, float Stop::*field) {
    std::vector<Stop> stops;
    for (float value : values) {
      Stop stop;
      stop.*field = value;
      stop.cog_train = Add();
      stops.push_back(stop);
    }
    return stops;
  }
  // Whose stop's cog the driving cog holds, stop by stop.
  std::vector<bool> Engaged() const {
    std::vector<bool> engaged;
    for (DrivenCog* cog : driven_) {
      bool found = false;
      for (const auto& entry : driving_->Driven()) found |= entry.Get() == cog;
      engaged.push_back(found);
    }
    return engaged;
  }
  // Meshes a stop's cog as other code might.
  void EngageByHand(int stop) { driving_->Driven().emplace_back(driven_[stop]); }

 private:
  DrivenCog* Cog(const std::string& name) {
    return engine::GameObject::CreateIn(scene_, name)->AddComponent<DrivenCog>();
  }

  engine::Scene* scene_ = nullptr;
  DrivenCog* driving_ = nullptr;
  std::vector<DrivenCog*> driven_;
};

}  // namespace cindral::testing
