#pragma once

#include <memory>
#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/ScriptRuntime.h"

namespace engine {

// The behaviour through which the engine drives one graph: it owns the graph's logic object
// and forwards its lifecycle to it. A graph's component derives from it and hands the base its
// logic and the runtime version the graph was generated for.
//
// When that version is not the runtime's, Awake logs one error, drops the logic and requests
// the debug pause; the component then ignores every later message.
class GraphComponent : public Behaviour {
 public:
  ~GraphComponent() override;

  // Null after a version mismatch.
  GraphLogic* Logic() const { return logic_.get(); }
  template <class L>
  L* LogicAs() const {
    return dynamic_cast<L*>(logic_.get());
  }
  const std::string& GeneratedVersion() const { return generated_version_; }

  // An exposed variable of a declared graph, read and written on the logic directly; after a
  // version mismatch a read gives nothing and a write does nothing.
  Variant GetVariable(const std::string& name) const;
  void SetVariable(const std::string& name, const Variant& value);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  static void RegisterType(TypeBuilder<GraphComponent>& t);

 protected:
  explicit GraphComponent(std::unique_ptr<GraphLogic> logic,
                          std::string generated_version = std::string(ScriptRuntime::kVersion));

 private:
  std::unique_ptr<GraphLogic> logic_;
  std::string generated_version_;
};

}  // namespace engine
