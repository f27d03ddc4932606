#include "engine/ui/CanvasDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer2D.h"

namespace eng {
namespace {

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
  return {Vec2::Lerp(a.position, b.position, t), Vec2::Lerp(a.uv, b.uv, t), Color::Lerp(a.color, b.color, t)};
}

// One Sutherland–Hodgman pass against the half-plane  sign * (coord - edge) >= 0.
void ClipAgainst(const std::vector<UiVertex>& in, std::vector<UiVertex>& out, bool yAxis, float edge, float sign) {
  out.clear();
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const UiVertex& a = in[i];
    const UiVertex& b = in[(i + 1) % n];
    const float da = sign * ((yAxis ? a.position.y : a.position.x) - edge);
    const float db = sign * ((yAxis ? b.position.y : b.position.x) - edge);
    if (da >= 0) out.push_back(a);
    if ((da >= 0) != (db >= 0)) out.push_back(Lerp(a, b, da / (da - db)));
  }
}

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

void Emit(std::vector<SDL_Vertex>& out, const UiVertex& v, float alpha, Vec2 toView) {
  SDL_Vertex s;
  s.position = {v.position.x * toView.x, v.position.y * toView.y};
  s.color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a * alpha)};
  s.tex_coord = {v.uv.x, v.uv.y};
  out.push_back(s);
}

bool Inside(const Rect& c, Vec2 p) { return c.Contains(p); }

}  // namespace

void CanvasDrawer::ClipPolygon(std::vector<UiVertex>& polygon, Rect clip) {
  std::vector<UiVertex> tmp;
  ClipAgainst(polygon, tmp, false, clip.x, 1.f);
  ClipAgainst(tmp, polygon, false, clip.x + clip.w, -1.f);
  ClipAgainst(polygon, tmp, true, clip.y, 1.f);
  ClipAgainst(tmp, polygon, true, clip.y + clip.h, -1.f);
}

void CanvasDrawer::Draw(Renderer2D& r, const UiMesh& mesh, const Affine2& toCanvas, float alpha, const Rect* clip,
                        Vec2 toView) {
  if (mesh.Empty() || alpha <= 0) return;
  std::vector<SDL_Vertex> out;
  std::vector<UiVertex> poly;
  const auto& verts = mesh.vertices();
  const auto& idx = mesh.indices();
  for (const UiMesh::Part& part : mesh.parts()) {
    out.clear();
    for (int i = part.firstIndex; i + 3 <= part.firstIndex + part.indexCount; i += 3) {
      UiVertex tri[3];
      for (int k = 0; k < 3; ++k) {
        tri[k] = verts[static_cast<std::size_t>(idx[static_cast<std::size_t>(i + k)])];
        tri[k].position = toCanvas.Apply({tri[k].position.x, tri[k].position.y, 0}).xy();
      }
      if (!clip ||
          (Inside(*clip, tri[0].position) && Inside(*clip, tri[1].position) && Inside(*clip, tri[2].position))) {
        for (const UiVertex& v : tri) Emit(out, v, alpha, toView);
        continue;
      }
      poly.assign(tri, tri + 3);
      ClipPolygon(poly, *clip);
      for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
        Emit(out, poly[0], alpha, toView);
        Emit(out, poly[k], alpha, toView);
        Emit(out, poly[k + 1], alpha, toView);
      }
    }
    if (!out.empty()) r.DrawGeometry(part.texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
  }
}

}  // namespace eng
