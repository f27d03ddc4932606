/*
 * Stores named floats and colours, a first set adding the entry and later ones overwriting it. The
 * setters also copy the two flash values into plain fields, which lets drawing read them without a
 * map lookup.
 */
#include "engine/render/Material.h"

namespace eng {

float Material::GetFloat(std::string_view key, float fallback) const {
  auto it = floats_.find(key);
  return it == floats_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view key, float value) {
  auto it = floats_.find(key);
  if (it == floats_.end())
    floats_.emplace(std::string(key), value);
  else
    it->second = value;
  // The value is stored unclamped here, even outside 0..1.
  if (key == kFlashAmount) flashAmount_ = value;
}

Color Material::GetColor(std::string_view key, Color fallback) const {
  auto it = colors_.find(key);
  return it == colors_.end() ? fallback : it->second;
}

void Material::SetColor(std::string_view key, Color value) {
  auto it = colors_.find(key);
  if (it == colors_.end())
    colors_.emplace(std::string(key), value);
  else
    it->second = value;
  if (key == kFlashColor) flashColor_ = value;
}

bool Material::HasProperty(std::string_view key) const { return floats_.contains(key) || colors_.contains(key); }

}  // namespace eng
