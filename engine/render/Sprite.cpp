/*
 * Divides a sprite's pixel rectangle by its page size to get texture coordinates, or zeros when
 * there is no texture or size.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace eng {

void Sprite::UVs(Vec2 out[4]) const {
  const float tw = texture ? static_cast<float>(texture->width()) : 0.f;
  const float th = texture ? static_cast<float>(texture->height()) : 0.f;
  if (tw <= 0 || th <= 0) {
    for (int i = 0; i < 4; ++i) out[i] = {};
    return;
  }
  // On a 200 px wide page, x = 50 and w = 100 give u0 = 0.25 and u1 = 0.75.
  const float u0 = rect.x / tw, u1 = (rect.x + rect.w) / tw;
  const float v0 = rect.y / th, v1 = (rect.y + rect.h) / th;  // v0: top edge
  out[0] = {u0, v1};
  out[1] = {u1, v1};
  out[2] = {u1, v0};
  out[3] = {u0, v0};
}

}  // namespace eng
