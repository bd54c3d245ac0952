/*
 * Lets a chain of lookups through absent members end in a write that builds the chain. While made_
 * is empty, a write or typed read creates a real node and Materialise adds it to the parent; later
 * item and value calls go to made_. The parent may be a placeholder too, whose Add then
 * materialises it in turn. Setting root["a"]["b"] to 1 on an empty object root adds the number to
 * the placeholder for "a", which wraps it in a new object and adds that to root.
 */
#include "game/platform/JsonPlaceholder.h"

#include "engine/base/Log.h"
#include "game/platform/JsonArray.h"
#include "game/platform/JsonBool.h"
#include "game/platform/JsonNumber.h"
#include "game/platform/JsonObject.h"

namespace cindral {

// The parent gets a copy of the pointer, as node is still needed for made_. After the add the
// parent is released, since made_ answers from then on. Without a parent the node lives in made_
// alone and reaches no document.
JsonNodePtr JsonPlaceholder::Materialise(JsonNodePtr node) {
  if (parent_) {
    if (key_) {
      parent_->Add(*key_, node);
    } else {
      parent_->Add(node);
    }
    parent_.reset();
  } else {
    engine::Log::Warning(
        "JSON: a write through a missing member of a node that no shared pointer holds is lost");
  }
  made_ = node;
  return node;
}

JsonNodePtr JsonPlaceholder::ItemAt(int position) {
  if (made_) return made_->ItemAt(position);
  // A lookup only links a new placeholder to this one; nothing is added to the parent yet.
  return std::make_shared<JsonPlaceholder>(Self());
}

JsonNodePtr JsonPlaceholder::Item(std::string_view key) {
  if (made_) return made_->Item(key);
  return std::make_shared<JsonPlaceholder>(Self(), std::string(key));
}

void JsonPlaceholder::SetItemAt(int position, JsonNodePtr node) {
  if (made_) {
    made_->SetItemAt(position, std::move(node));
    return;
  }
  // The position plays no part here: SetItemAt(5, n) before anything is made creates an array and
  // adds just n.
  auto array = std::make_shared<JsonArray>();
  array->Add(std::move(node));
  Materialise(std::move(array));
}

void JsonPlaceholder::SetItem(std::string_view key, JsonNodePtr node) {
  if (made_) {
    made_->SetItem(key, std::move(node));
    return;
  }
  auto object = std::make_shared<JsonObject>();
  object->Add(key, std::move(node));
  Materialise(std::move(object));
}

void JsonPlaceholder::Add(std::string_view key, JsonNodePtr node) {
  if (made_) {
    made_->Add(key, std::move(node));
    return;
  }
  SetItem(key, std::move(node));
}

void JsonPlaceholder::Add(JsonNodePtr node) {
  if (made_) {
    made_->Add(std::move(node));
    return;
  }
  SetItemAt(0, std::move(node));
}

double JsonPlaceholder::AsDouble() {
  if (made_) return made_->AsDouble();
  Materialise(std::make_shared<JsonNumber>(0.0));
  return 0.0;
}

void JsonPlaceholder::SetAsDouble(double value) {
  if (made_) {
    made_->SetAsDouble(value);
    return;
  }
  Materialise(std::make_shared<JsonNumber>(value));
}

int JsonPlaceholder::AsInt() {
  if (made_) return made_->AsInt();
  Materialise(std::make_shared<JsonNumber>(0.0));
  return 0;
}

void JsonPlaceholder::SetAsInt(int value) {
  if (made_) {
    made_->SetAsInt(value);
    return;
  }
  Materialise(std::make_shared<JsonNumber>(value));
}

float JsonPlaceholder::AsFloat() {
  if (made_) return made_->AsFloat();
  Materialise(std::make_shared<JsonNumber>(0.0));
  return 0.0f;
}

void JsonPlaceholder::SetAsFloat(float value) {
  if (made_) {
    made_->SetAsFloat(value);
    return;
  }
  // Widening is exact but exposes the float's own rounding: 0.1f is later printed as
  // 0.100000001490116.
  Materialise(std::make_shared<JsonNumber>(static_cast<double>(value)));
}

bool JsonPlaceholder::AsBool() {
  if (made_) return made_->AsBool();
  Materialise(std::make_shared<JsonBool>(false));
  return false;
}

void JsonPlaceholder::SetAsBool(bool value) {
  if (made_) {
    made_->SetAsBool(value);
    return;
  }
  Materialise(std::make_shared<JsonBool>(value));
}

std::shared_ptr<JsonArray> JsonPlaceholder::AsArray() {
  if (made_) return made_->AsArray();
  // The typed pointer is kept for the return, because Materialise gives back a plain JsonNodePtr.
  auto array = std::make_shared<JsonArray>();
  Materialise(array);
  return array;
}

std::shared_ptr<JsonObject> JsonPlaceholder::AsObject() {
  if (made_) return made_->AsObject();
  auto object = std::make_shared<JsonObject>();
  Materialise(object);
  return object;
}

bool JsonPlaceholder::WriteTextAt(std::string& builder, int, int, JsonTextLayout, int) const {
  builder += "null";
  return true;
}

}  // namespace cindral
