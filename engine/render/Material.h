#pragma once
// Named float and colour values that shape how sprites are drawn. Renderers hold materials through
// shared pointers: a material given to several renderers changes them all at once.
//
// Values the engine's sprite drawing reads:
//   "_FlashAmount"  0 normal … 1 full flash: the sprite is brightened towards "_FlashColor" by
//                   that amount, its outlines and shapes still readable (RenderWorld::DrawSprite).
//                   Clamped to 0..1 when drawn.
//   "_FlashColor"   colour of the flash (default white).
// Other names are stored for game code and ignored by drawing.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class Material {
 public:
  static constexpr std::string_view kFlashAmount = "_FlashAmount";
  static constexpr std::string_view kFlashColor = "_FlashColor";

  explicit Material(std::string name = "Sprite") : name_(std::move(name)) {}
  static std::shared_ptr<Material> Create(std::string name = "Sprite") {
    return std::make_shared<Material>(std::move(name));
  }

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }

  // 0 (or `fallback`) for a value never set.
  float GetFloat(std::string_view key, float fallback = 0) const;
  void SetFloat(std::string_view key, float value);
  Color GetColor(std::string_view key, Color fallback = Color::White()) const;
  void SetColor(std::string_view key, Color value);
  bool HasProperty(std::string_view key) const;

  // Fast paths of the values drawing reads.
  float flashAmount() const { return flashAmount_; }
  Color flashColor() const { return flashColor_; }

 private:
  std::string name_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  float flashAmount_ = 0;
  Color flashColor_ = Color::White();
};

}  // namespace eng
