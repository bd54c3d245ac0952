/*
 * Forwards engine messages to the graph logic it owns, for as long as that logic exists. Awake is
 * the gate: it wakes the logic, gives it its owner and compares versions, and on a mismatch
 * destroys it. The null check in each later handler then turns the message into nothing. Variable
 * access bypasses the lifecycle and works only on logic that is a ScriptGraph.
 */
#include "engine/vscript/GraphComponent.h"

#include "engine/base/StringUtil.h"
#include "engine/vscript/Debug.h"
#include "engine/vscript/ScriptGraph.h"

namespace engine {

GraphComponent::GraphComponent(std::unique_ptr<GraphLogic> logic, std::string generated_version)
    : logic_(std::move(logic)), generated_version_(std::move(generated_version)) {}

GraphComponent::~GraphComponent() = default;

void GraphComponent::Awake() {
  if (!logic_) return;
  logic_->OnAwake();
  logic_->SetOwner(GetGameObject());
  // Compared after OnAwake, so mismatched logic has been awakened once; it then gets its
  // destructor but no OnDestroy.
  if (generated_version_ == ScriptRuntime::Version()) return;
  ScriptRuntime::Log(
      Str("Graph '", TypeName(), "' was generated for script runtime version '", generated_version_,
          "'; the running version is ", ScriptRuntime::Version()),
      ScriptRuntime::kError);
  // Nothing outside the logic holds it yet: Awake only wired its own nodes.
  logic_.reset();
  Debug::Break();
}

void GraphComponent::Start() {
  if (logic_) logic_->OnStart();
}

void GraphComponent::OnEnable() {
  if (logic_) logic_->OnEnable();
}

void GraphComponent::OnDisable() {
  if (logic_) logic_->OnDisable();
}

void GraphComponent::Update() {
  if (logic_) logic_->OnUpdate();
}

void GraphComponent::OnDestroy() {
  if (logic_) logic_->OnDestroy();
}

Variant GraphComponent::GetVariable(const std::string& name) const {
  auto* graph = dynamic_cast<ScriptGraph*>(logic_.get());
  // Null after a mismatch and also for logic that is not a ScriptGraph; neither case logs here.
  if (graph == nullptr) return Variant();
  const Variant* value = graph->VariableValue(name);
  if (value == nullptr) {
    ScriptRuntime::Log(Str("Graph '", graph->GraphName(), "' has no variable '", name, "'"),
                       ScriptRuntime::kWarning);
    return Variant();
  }
  return *value;
}

void GraphComponent::SetVariable(const std::string& name, const Variant& value) {
  auto* graph = dynamic_cast<ScriptGraph*>(logic_.get());
  // A false result is reported as an unknown name; a null graph is skipped silently.
  if (graph != nullptr && !graph->SetVariableValue(name, value))
    ScriptRuntime::Log(Str("Graph '", graph->GraphName(), "' has no variable '", name, "'"),
                       ScriptRuntime::kWarning);
}

void GraphComponent::RegisterType(TypeBuilder<GraphComponent>& t) { t.Base<Behaviour>(); }

}  // namespace engine
