/*
 * Reads, prints and compares the value held in a Variant by switching on GetKind and taking the
 * matching alternative out of value_. The As methods convert among bool, int and float and answer
 * other mismatches with the caller's fallback or null, so a wrong kind is an ordinary result and
 * not an error. ToString and operator== descend into lists and maps by applying themselves to the
 * elements.
 */
#include "engine/base/Variant.h"

#include <cmath>
#include <sstream>

namespace engine {

bool Variant::AsBool(bool fallback) const {
  switch (GetKind()) {
    case Kind::kBool:
      return std::get<bool>(value_);
    case Kind::kInt:
      return std::get<int>(value_) != 0;
    case Kind::kFloat:
      // NaN differs from zero, so it reads as true.
      return std::get<float>(value_) != 0.0f;
    default:
      return fallback;
  }
}

int Variant::AsInt(int fallback) const {
  switch (GetKind()) {
    case Kind::kBool:
      return std::get<bool>(value_) ? 1 : 0;
    case Kind::kInt:
      return std::get<int>(value_);
    case Kind::kFloat: {
      float f = std::get<float>(value_);
      // Casting a float outside the int range is undefined, so such values, infinities and NaN
      // take the fallback. The upper bound is exclusive because 2147483647 has no float of its
      // own: 2147483520 is the largest float that passes, while -2147483648 is exact and passes
      // too.
      if (!std::isfinite(f) || f >= 2147483648.0f || f < -2147483648.0f) return fallback;
      return static_cast<int>(f);
    }
    default:
      return fallback;
  }
}

float Variant::AsFloat(float fallback) const {
  switch (GetKind()) {
    case Kind::kBool:
      return std::get<bool>(value_) ? 1.0f : 0.0f;
    case Kind::kInt:
      // Above 16777216 not every int has a float of its own: 16777217 becomes 16777216.
      return static_cast<float>(std::get<int>(value_));
    case Kind::kFloat:
      return std::get<float>(value_);
    default:
      return fallback;
  }
}

std::string Variant::AsString(const std::string& fallback) const {
  if (const auto* s = std::get_if<std::string>(&value_)) return *s;
  return fallback;
}

// Null stands both for another kind and for an object reference that is empty; GetKind tells them
// apart.
Object* Variant::AsObject() const {
  if (const auto* r = std::get_if<Ref<Object>>(&value_)) return r->Get();
  return nullptr;
}

const Variant* Variant::Find(const std::string& key) const {
  const auto* map = AsMap();
  if (map == nullptr) return nullptr;
  // The map is a plain vector, so this is a linear search and the first of two equal keys wins.
  // The result points into the map and holds only until the map changes.
  for (const auto& [k, v] : *map)
    if (k == key) return &v;
  return nullptr;
}

std::string Variant::ToString() const {
  std::ostringstream out;
  switch (GetKind()) {
    case Kind::kNull:
      return "null";
    case Kind::kBool:
      return std::get<bool>(value_) ? "true" : "false";
    case Kind::kInt:
      return std::to_string(std::get<int>(value_));
    case Kind::kFloat:
      // The default stream precision is six digits: 1234567 prints as 1.23457e+06, so the text may
      // not read back as the same number.
      out << std::get<float>(value_);
      return out.str();
    case Kind::kString:
      // Strings are not quoted, so a list holding the one string "a, b" prints the same as a list
      // of a and b.
      return std::get<std::string>(value_);
    case Kind::kVector2: {
      const auto& v = std::get<Vector2>(value_);
      out << "(" << v.x << ", " << v.y << ")";
      return out.str();
    }
    case Kind::kVector3: {
      const auto& v = std::get<Vector3>(value_);
      out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
      return out.str();
    }
    case Kind::kVector4: {
      const auto& v = std::get<Vector4>(value_);
      out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
      return out.str();
    }
    case Kind::kQuaternion: {
      const auto& v = std::get<Quaternion>(value_);
      out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
      return out.str();
    }
    case Kind::kColor: {
      const auto& v = std::get<Color>(value_);
      out << "RGBA(" << v.r << ", " << v.g << ", " << v.b << ", " << v.a << ")";
      return out.str();
    }
    case Kind::kRect: {
      const auto& v = std::get<Rect>(value_);
      out << "(x:" << v.x << ", y:" << v.y << ", width:" << v.width << ", height:" << v.height
          << ")";
      return out.str();
    }
    case Kind::kBounds:
      return "Bounds";
    case Kind::kCurve:
      return "AnimationCurve";
    case Kind::kObject: {
      Object* o = AsObject();
      return o != nullptr ? o->Name() : "null";
    }
    case Kind::kList: {
      out << "[";
      const auto& list = std::get<VariantList>(value_);
      for (size_t i = 0; i < list.size(); ++i) out << (i ? ", " : "") << list[i].ToString();
      out << "]";
      return out.str();
    }
    case Kind::kMap: {
      out << "{";
      const auto& map = std::get<VariantMap>(value_);
      for (size_t i = 0; i < map.size(); ++i)
        out << (i ? ", " : "") << map[i].first << ": " << map[i].second.ToString();
      out << "}";
      return out.str();
    }
    case Kind::kAny:
      return "<value>";
  }
  // Reached only when the index matches no kind, as in a std::variant left valueless by an
  // exception.
  return "?";
}

bool Variant::operator==(const Variant& other) const {
  // Kinds are not converted before comparing: int 1 and float 1 are unequal, although AsInt reads
  // 1 from both.
  if (GetKind() != other.GetKind()) return false;
  switch (GetKind()) {
    case Kind::kNull:
      return true;
    case Kind::kBool:
      return std::get<bool>(value_) == std::get<bool>(other.value_);
    case Kind::kInt:
      return std::get<int>(value_) == std::get<int>(other.value_);
    case Kind::kFloat:
      return std::get<float>(value_) == std::get<float>(other.value_);
    case Kind::kString:
      return std::get<std::string>(value_) == std::get<std::string>(other.value_);
    case Kind::kVector2:
      return std::get<Vector2>(value_) == std::get<Vector2>(other.value_);
    case Kind::kVector3:
      return std::get<Vector3>(value_) == std::get<Vector3>(other.value_);
    case Kind::kVector4:
      return std::get<Vector4>(value_) == std::get<Vector4>(other.value_);
    case Kind::kQuaternion:
      return std::get<Quaternion>(value_) == std::get<Quaternion>(other.value_);
    case Kind::kColor:
      return std::get<Color>(value_) == std::get<Color>(other.value_);
    case Kind::kObject:
      return AsObject() == other.AsObject();
    case Kind::kList:
      return std::get<VariantList>(value_) == std::get<VariantList>(other.value_);
    case Kind::kMap:
      // Entries are compared in their stored order, so the same keys and values in another order
      // are unequal.
      return std::get<VariantMap>(value_) == std::get<VariantMap>(other.value_);
    default:
      return false;  // rects, bounds, curves and opaque values compare by identity only
  }
}

}  // namespace engine
