#pragma once
// Triangles a Graphic hands to the canvas each frame, in the graphic's local coordinates (canvas
// units, its pivot at 0, 0, y up). Parts group consecutive triangles by texture; a null texture is
// the renderer's white texture (solid colour). Texture coordinates are 0..1 with v down, as in the
// image file.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;

struct UiVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

class UiMesh {
 public:
  struct Part {
    const Texture* texture = nullptr;
    int firstIndex = 0;
    int indexCount = 0;
  };

  void Clear();
  int AddVertex(Vec2 position, Vec2 uv, Color color);
  void AddTriangle(const Texture* texture, int a, int b, int c);
  // corners and uv in the order bottom-left, bottom-right, top-right, top-left.
  void AddQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uv[4], Color color);
  // A convex polygon (counter-clockwise or clockwise) as a fan from its first vertex.
  void AddFan(const Texture* texture, const std::vector<UiVertex>& polygon);

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Part>& parts() const { return parts_; }
  bool Empty() const { return indices_.empty(); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  // Total area covered by the triangles (overlaps counted twice), canvas units squared.
  float Area() const;
  // Bounds of the vertices that triangles use (all zero when empty).
  Rect Bounds() const;

 private:
  std::vector<UiVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Part> parts_;
};

}  // namespace eng
