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

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether corners BL, BR, TR, TL carry one colour and an upright rectangle of the page, as images
// and glyphs do (turned on the canvas or not).
bool IsPicture(const UiVertex q[4]) {
  const Vec2 t0 = q[0].uv, t1 = q[1].uv, t2 = q[2].uv, t3 = q[3].uv;
  return t0.y == t1.y && t3.y == t2.y && t0.x == t3.x && t1.x == t2.x && SameColor(q[0].color, q[1].color) &&
         SameColor(q[0].color, q[2].color) && SameColor(q[0].color, q[3].color);
}

// Whether corners BL, BR, TR, TL (canvas units) form an upright rectangle.
bool IsUpright(const UiVertex q[4]) {
  return q[0].position.y == q[1].position.y && q[3].position.y == q[2].position.y &&
         q[0].position.x == q[3].position.x && q[1].position.x == q[2].position.x;
}

// Draws a picture quad (corners BL, BR, TR, TL in canvas units) as one quad, an upright one cut to
// `clip`: SDL's software renderer blits an upright quad as a scaled rectangle and copies a turned one
// whole, each several times faster than it fills the same two triangles.
void DrawPicture(Renderer2D& r, const Texture* texture, const UiVertex q[4], float alpha, const Rect* clip,
                 Vec2 toView) {
  float s0 = 0, s1 = 1, t0 = 0, t1 = 1;  // the part kept, as fractions from corner 0 to 1 and to 3
  if (clip) {
    const float x0 = q[0].position.x, x1 = q[1].position.x, y0 = q[0].position.y, y1 = q[3].position.y;
    const auto cut = [](float a, float b, float lo, float hi, float& f0, float& f1) {
      const float mn = std::max(std::min(a, b), lo), mx = std::min(std::max(a, b), hi);
      if (!(mn < mx)) return false;
      f0 = (a < b ? mn - a : mx - a) / (b - a);
      f1 = (a < b ? mx - a : mn - a) / (b - a);
      return true;
    };
    if (!cut(x0, x1, clip->x, clip->x + clip->w, s0, s1) || !cut(y0, y1, clip->y, clip->y + clip->h, t0, t1)) return;
  }
  const Vec2 p0 = q[0].position, dx = q[1].position - q[0].position, dy = q[3].position - q[0].position;
  const auto px = [&](float s, float t) {
    const Vec2 p = p0 + dx * s + dy * t;
    return Vec2{p.x * toView.x, p.y * toView.y};
  };
  const Vec2 uv0 = q[0].uv, du = q[1].uv - q[0].uv, dv = q[3].uv - q[0].uv;
  const Vec2 corners[4] = {px(s0, t0), px(s1, t0), px(s1, t1), px(s0, t1)};
  const Vec2 uv[4] = {uv0 + du * s0 + dv * t0, uv0 + du * s1 + dv * t0, uv0 + du * s1 + dv * t1,
                      uv0 + du * s0 + dv * t1};
  Color c = q[0].color;
  c.a *= alpha;
  r.DrawQuad(texture, corners, uv, c);
}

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
  // Upright rectangles are handed over as quads, the rest as triangles: sampled alike.
  const ESampling before = r.sampling();
  r.SetSampling(ESampling::AsTriangles);
  std::vector<SDL_Vertex> out;
  std::vector<UiVertex> poly;
  const auto& verts = mesh.vertices();
  const auto& idx = mesh.indices();
  for (const UiMesh::Part& part : mesh.parts()) {
    out.clear();
    const int end = part.firstIndex + part.indexCount;
    for (int i = part.firstIndex; i + 3 <= end; i += 3) {
      const auto at = [&](int k) { return idx[static_cast<std::size_t>(k)]; };
      // A quad as UiMesh lays it out, (a, b, c) (a, c, d): drawn whole when it stays upright.
      if (i + 6 <= end && at(i + 3) == at(i) && at(i + 4) == at(i + 2)) {
        UiVertex q[4];
        const int corner[4] = {at(i), at(i + 1), at(i + 2), at(i + 5)};
        for (int k = 0; k < 4; ++k) {
          q[k] = verts[static_cast<std::size_t>(corner[k])];
          q[k].position = toCanvas.Apply({q[k].position.x, q[k].position.y, 0}).xy();
        }
        // Upright: cut to the mask here. Turned: whole, when no mask cuts it (SDL's software renderer
        // copies a turned picture faster than it fills its triangles).
        const bool upright = IsUpright(q);
        const bool whole = !clip || std::all_of(q, q + 4, [&](const UiVertex& v) { return Inside(*clip, v.position); });
        if (IsPicture(q) && (upright || whole)) {
          if (!out.empty()) r.DrawGeometry(part.texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
          out.clear();
          DrawPicture(r, part.texture, q, alpha, upright ? clip : nullptr, toView);
          i += 3;
          continue;
        }
      }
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
  r.SetSampling(before);
}

}  // namespace eng
