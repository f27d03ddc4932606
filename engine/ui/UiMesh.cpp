/*
 * Gathers indexed triangles: AddQuad and AddFan append their vertices first and then go through
 * AddTriangle, which alone adds indices and parts.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {

void UiMesh::Clear() {
  vertices_.clear();
  indices_.clear();
  parts_.clear();
}

int UiMesh::AddVertex(Vec2 position, Vec2 uv, Color color) {
  vertices_.push_back({position, uv, color});
  return static_cast<int>(vertices_.size()) - 1;
}

void UiMesh::AddTriangle(const Texture* texture, int a, int b, int c) {
  // Only the last part can grow, which keeps the drawing order: triangles with textures A, A, B, A
  // give three parts of 6, 3 and 3 indices, not two.
  if (parts_.empty() || parts_.back().texture != texture)
    parts_.push_back({texture, static_cast<int>(indices_.size()), 0});
  indices_.push_back(a);
  indices_.push_back(b);
  indices_.push_back(c);
  parts_.back().indexCount += 3;
}

void UiMesh::AddQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color color) {
  const int i0 = AddVertex(corners[0], uv[0], color);
  AddVertex(corners[1], uv[1], color);
  AddVertex(corners[2], uv[2], color);
  AddVertex(corners[3], uv[3], color);
  AddTriangle(texture, i0, i0 + 1, i0 + 2);
  AddTriangle(texture, i0, i0 + 2, i0 + 3);
}

// Five vertices give three triangles, (0,1,2), (0,2,3) and (0,3,4); fewer than three add nothing,
// not even vertices.
void UiMesh::AddFan(const Texture* texture, const std::vector<UiVertex>& polygon) {
  if (polygon.size() < 3) return;
  const int base = static_cast<int>(vertices_.size());
  for (const UiVertex& v : polygon) vertices_.push_back(v);
  for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) AddTriangle(texture, base, base + i, base + i + 1);
}

float UiMesh::Area() const {
  double sum = 0;
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const Vec2 a = vertices_[indices_[i]].position, b = vertices_[indices_[i + 1]].position,
               c = vertices_[indices_[i + 2]].position;
    // Half the cross product's size, whatever the winding: (0,0), (4,0), (4,3) gives 12 * 0.5 = 6.
    sum += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
  }
  return static_cast<float>(sum);
}

Rect UiMesh::Bounds() const {
  if (indices_.empty()) return {};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // Goes through the indices, so a vertex that no triangle uses does not widen the result.
  for (int i : indices_) {
    const Vec2 p = vertices_[i].position;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
