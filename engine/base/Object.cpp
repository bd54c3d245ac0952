/*
 * Gives each object its instance id and a life record that the destructor marks dead, and names
 * its dynamic type through the registry or, failing that, by demangling.
 */
#include "engine/base/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "engine/base/TypeRegistry.h"

namespace engine {
namespace {
std::atomic<int> g_next_instance_id{1};
}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = (status == 0 && name != nullptr) ? name : type.name();
  // The demangler allocates with malloc, so the buffer is freed here, after the copy into out.
  std::free(name);
  return out;
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : name_(std::move(name)),
      instance_id_(g_next_instance_id.fetch_add(1)),
      life_(std::make_shared<detail::ObjectLife>()) {}

Object::~Object() { life_->alive = false; }

const TypeInfo* Object::Type() const {
  // The separate flag lets a failed lookup be remembered too, so the registry is asked once per
  // object.
  if (!type_looked_up_) {
    type_ = TypeRegistry::Global().Find(std::type_index(typeid(*this)));
    type_looked_up_ = true;
  }
  return type_;
}

std::string Object::TypeName() const {
  const TypeInfo* type = Type();
  if (type != nullptr) return type->Name();
  return DemangledName(typeid(*this));
}

}  // namespace engine
