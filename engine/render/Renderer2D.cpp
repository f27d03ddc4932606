#include "engine/render/Renderer2D.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SoftwareGeometry.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
SDL_Color ToSdl(Color c) { return {Mathf::ToByte(c.r), Mathf::ToByte(c.g), Mathf::ToByte(c.b), Mathf::ToByte(c.a)}; }

// A quad's corners BL, BR, TR, TL as two triangles. SDL's software renderer blits the first pair,
// (BL, BR, TL) (BR, TR, TL), as a scaled rectangle when the corners are axis-aligned with BL at the
// lower left (any other quad is drawn as its two triangles); it never pairs the second,
// (BL, BR, TR) (BL, TR, TL), whose triangles always go to its triangle blitter.
constexpr int kRectanglePair[6] = {0, 1, 3, 1, 2, 3};
constexpr int kTrianglePair[6] = {0, 1, 2, 0, 2, 3};
}  // namespace

Renderer2D::Renderer2D(SDL_Renderer* target) {
  if (!current_) current_ = this;
  SetTarget(target);
}

Renderer2D::~Renderer2D() {
  if (target_) Texture::ReleaseAllGpu();
  if (current_ == this) current_ = nullptr;
}

void Renderer2D::SetTarget(SDL_Renderer* target) {
  Flush();
  if (target != target_) Texture::ReleaseAllGpu();
  target_ = target;
  software_ = false;
  viewport_ = {0, 0, 0, 0};
  if (target_) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    viewport_ = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderSetViewport(target_, nullptr);
  }
  nearest_ = software_ && sampling_ == ESampling::AsTriangles;
}

void Renderer2D::Mix(const void* data, std::size_t bytes) {
  // 64-bit multiply-xor over 8-byte words: cheap enough for every vertex of a frame.
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = frameHash_;
  for (; bytes >= 8; bytes -= 8, p += 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0x100000001b3ULL;
    h ^= h >> 29;
  }
  for (; bytes > 0; --bytes, ++p) h = (h ^ *p) * 0x100000001b3ULL;
  frameHash_ = h;
}

void Renderer2D::BeginFrame(Color clear) {
  drawCalls_ = 0;
  quadCount_ = 0;
  sdlDrawSeconds_ = 0;
  blend_ = EBlend::Alpha;
  sampling_ = ESampling::Linear;
  nearest_ = false;
  silhouette_ = false;
  frameHash_ = 0xcbf29ce484222325ULL;
  if (!target_) return;
  const SDL_Color c = ToSdl(clear);
  Mix(&c, sizeof c);
  SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(target_);  // the whole target, whatever the viewport
}

void Renderer2D::SetViewport(Rect pixels) {
  Flush();
  viewport_ = pixels;
  Mix(&pixels, sizeof pixels);
  if (!target_) return;
  Texture::SetDetailForView(static_cast<int>(pixels.h));
  const SDL_Rect r{static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.w),
                   static_cast<int>(pixels.h)};
  SDL_RenderSetViewport(target_, &r);
}

void Renderer2D::FillViewport(Color c) {
  if (!target_) return;
  Flush();
  const SDL_Color s = ToSdl(c);
  Mix(&s, sizeof s);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, s.r, s.g, s.b, s.a);
  SDL_RenderFillRect(target_, nullptr);
}

void Renderer2D::EndFrame() { Flush(); }

void Renderer2D::SetBlend(EBlend b) {
  if (b == blend_) return;
  Flush();
  blend_ = b;
}

void Renderer2D::SetSampling(ESampling s) {
  sampling_ = s;
  const bool nearest = software_ && s == ESampling::AsTriangles;
  if (nearest == nearest_) return;
  Flush();
  nearest_ = nearest;
}

void Renderer2D::SetSilhouette(bool on) {
  if (on == silhouette_) return;
  Flush();
  silhouette_ = on;
}

void Renderer2D::DrawQuad(const Texture* tex, const Vec2 corners[4], const Vec2 uv[4], Color color) {
  if (!target_) return;
  const SDL_Color c = ToSdl(color);
  if (c.a == 0) return;  // invisible: no pixel would change
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}};
  const bool aligned = corners[0].y == corners[1].y && corners[3].y == corners[2].y && corners[0].x == corners[3].x &&
                       corners[1].x == corners[2].x;
  if (!aligned) {  // rotated or sheared: two triangles, which Append keeps within what SDL can draw
    ++quadCount_;
    if (software_ && CopyTurned(tex, v)) return;
    Append(tex, v, 4, kRectanglePair, 6, EShape::Quad);
    return;
  }
  // SDL's software renderer mishandles a blitted rectangle that reaches past the target's edges (it
  // reads outside the texture). The quad is cut to the viewport, its texture coordinates with it, and
  // its corners put in the order BL, BR, TR, TL from the lower left whatever the mirroring (the
  // texture coordinates carry the mirror). It also cuts a blitted rectangle's position and size to
  // whole pixels each on its own, which opens a pixel-wide seam between neighbours that meet at a
  // fraction of a pixel (the pieces of a sliced panel): there the edges go to the nearest whole pixel
  // first, and the texture coordinates follow, so the picture stays where it was.
  const float x0 = corners[0].x, x1 = corners[1].x, y0 = corners[0].y, y1 = corners[3].y;
  if (x0 == x1 || y0 == y1) return;  // no area
  const bool snap = software_;
  // The visible span along each side: its edges e0 < e1 and their fractions f0, f1 from a to b.
  auto span = [snap](float a, float b, float lo, float hi, float& e0, float& e1, float& f0, float& f1) {
    const float ra = snap ? std::round(a) : a, rb = snap ? std::round(b) : b;
    e0 = std::max(std::min(ra, rb), lo);
    e1 = std::min(std::max(ra, rb), hi);
    if (!(e0 < e1)) return false;  // outside or under half a pixel (NaN included)
    f0 = (e0 - a) / (b - a);
    f1 = (e1 - a) / (b - a);
    return true;
  };
  float ex0 = 0, ex1 = 0, ey0 = 0, ey1 = 0, s0 = 0, s1 = 1, t0 = 0, t1 = 1;
  if (!span(x0, x1, 0, viewport_.w, ex0, ex1, s0, s1) || !span(y0, y1, 0, viewport_.h, ey0, ey1, t0, t1)) return;
  if (s0 != 0 || s1 != 1 || t0 != 0 || t1 != 1) {
    const Vec2 du = uv[1] - uv[0], dv = uv[3] - uv[0];
    // Cut coordinates stay within the quad's own (the sprite's texels), float rounding or not.
    const float uLo = std::min({uv[0].x, uv[1].x, uv[2].x, uv[3].x}),
                uHi = std::max({uv[0].x, uv[1].x, uv[2].x, uv[3].x});
    const float vLo = std::min({uv[0].y, uv[1].y, uv[2].y, uv[3].y}),
                vHi = std::max({uv[0].y, uv[1].y, uv[2].y, uv[3].y});
    auto at = [&](float x, float y, float s, float t, SDL_Vertex& out) {
      out.position = {x, y};
      const Vec2 q = uv[0] + du * s + dv * t;
      out.tex_coord = {std::clamp(q.x, uLo, uHi), std::clamp(q.y, vLo, vHi)};
    };
    at(ex0, ey0, s0, t0, v[0]);
    at(ex1, ey0, s1, t0, v[1]);
    at(ex1, ey1, s1, t1, v[2]);
    at(ex0, ey1, s0, t1, v[3]);
  }
  ++quadCount_;
  Append(tex, v, 4, nullptr, 0, EShape::Rectangle);
}

void Renderer2D::FillRect(Rect r, Color color) {
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  DrawQuad(nullptr, corners, uv, color);
}

void Renderer2D::DrawGeometry(const Texture* tex, const SDL_Vertex* vertices, int n, const int* indices, int ni) {
  if (!target_ || n <= 0) return;
  // A texel counts by its alpha times the vertex alpha under either blend: invisible geometry (hit
  // areas, faded-out covers) would still cost the software rasteriser every pixel it spans.
  if (std::all_of(vertices, vertices + n, [](const SDL_Vertex& v) { return v.color.a == 0; })) return;
  Append(tex, vertices, n, indices, ni);
}

void Renderer2D::Append(const Texture* tex, const SDL_Vertex* v, int n, const int* idx, int ni, EShape shape) {
  if (!tex) tex = WhiteTexture();
  if (tex != batchTexture_) {
    Flush();
    batchTexture_ = tex;
  }
  const int texW = std::max(tex->width(), 1), texH = std::max(tex->height(), 1);
  const int base = static_cast<int>(vertices_.size());
  const float h = viewport_.h;
  for (int i = 0; i < n; ++i) {
    SDL_Vertex x = v[i];
    x.position.y = h - x.position.y;  // y up (engine) → y down (SDL), within the viewport
    // Texture coordinates within 0..1 (SDL refuses a whole batch with one outside) and on the texel
    // edges they stand for, as SDL cuts them to texels.
    x.tex_coord = {SoftwareGeometry::SnapToTexel(x.tex_coord.x, texW),
                   SoftwareGeometry::SnapToTexel(x.tex_coord.y, texH)};
    vertices_.push_back(x);
  }
  const int corners[4] = {base, base + 1, base + 2, base + 3};
  if (shape == EShape::Rectangle) {
    // SDL blits the texels from the top-left corner's to the bottom-right one's, truncated; a span
    // under one texel it would fill with the vertex colour, without the texture, so such a sliver is
    // left to the triangle blitter.
    const SDL_FPoint tl = vertices_[static_cast<std::size_t>(base) + 3].tex_coord;
    const SDL_FPoint br = vertices_[static_cast<std::size_t>(base) + 1].tex_coord;
    const int sx = SoftwareGeometry::Texel(tl.x, texW), sy = SoftwareGeometry::Texel(tl.y, texH);
    const bool blit = static_cast<int>(br.x * static_cast<float>(texW) - static_cast<float>(sx)) != 0 &&
                      static_cast<int>(br.y * static_cast<float>(texH) - static_cast<float>(sy)) != 0;
    if (blit || !software_) {
      for (int k : kRectanglePair) indices_.push_back(base + k);
    } else {
      AppendQuad(corners, kTrianglePair, texW, texH);
    }
    return;
  }
  if (shape == EShape::Quad) {
    AppendQuad(corners, idx, texW, texH);
    return;
  }
  pending_.clear();
  if (idx) {
    for (int i = 0; i + 3 <= ni; i += 3)
      if (std::min({idx[i], idx[i + 1], idx[i + 2]}) >= 0 && std::max({idx[i], idx[i + 1], idx[i + 2]}) < n)
        pending_.insert(pending_.end(), {base + idx[i], base + idx[i + 1], base + idx[i + 2]});
  } else {
    for (int i = 0; i + 3 <= n; i += 3) pending_.insert(pending_.end(), {base + i, base + i + 1, base + i + 2});
  }
  AppendTriangles(texW, texH);
}

void Renderer2D::AppendTriangles(int texW, int texH) {
  bool fit = true;
  for (std::size_t k = 0; software_ && fit && k + 3 <= pending_.size(); k += 3)
    fit = SoftwareGeometry::Fits(vertices_[static_cast<std::size_t>(pending_[k])],
                                 vertices_[static_cast<std::size_t>(pending_[k + 1])],
                                 vertices_[static_cast<std::size_t>(pending_[k + 2])], texW, texH);
  if (fit) {
    indices_.insert(indices_.end(), pending_.begin(), pending_.end());
    return;
  }
  // An image's quad comes as (BL, BR, TR) (BL, TR, TL) and is cut as one quad; all other triangles
  // are cut alike, so that those that share an edge still meet along it. The order is kept.
  std::vector<int> tris = std::move(pending_);
  const auto vertex = [&](std::size_t k) -> const SDL_Vertex& { return vertices_[static_cast<std::size_t>(tris[k])]; };
  const auto same = [&](std::size_t a, std::size_t b) {
    const SDL_Vertex &p = vertex(a), &q = vertex(b);
    return p.position.x == q.position.x && p.position.y == q.position.y && p.tex_coord.x == q.tex_coord.x &&
           p.tex_coord.y == q.tex_coord.y && p.color.r == q.color.r && p.color.g == q.color.g &&
           p.color.b == q.color.b && p.color.a == q.color.a;
  };
  const auto quadAt = [&](std::size_t k) { return k + 6 <= tris.size() && same(k + 3, k) && same(k + 4, k + 2); };
  std::vector<SDL_Vertex> others;  // copied: the pieces are appended to vertices_
  for (std::size_t k = 0; k + 3 <= tris.size(); k += quadAt(k) ? 6 : 3)
    if (!quadAt(k)) others.insert(others.end(), {vertex(k), vertex(k + 1), vertex(k + 2)});
  const SoftwareGeometry::Target target{viewport_.w, viewport_.h, texW, texH};
  const int pieces = SoftwareGeometry::PiecesPerEdge(others.data(), static_cast<int>(others.size() / 3), target);
  std::size_t next = 0;  // the first triangle of `others` not yet appended
  for (std::size_t k = 0; k + 3 <= tris.size();) {
    if (quadAt(k)) {
      const int quad[4] = {tris[k], tris[k + 1], tris[k + 2], tris[k + 5]};
      AppendQuad(quad, kTrianglePair, texW, texH);
      k += 6;
      continue;
    }
    const std::size_t first = next;
    for (; k + 3 <= tris.size() && !quadAt(k); k += 3) ++next;
    SoftwareGeometry::AppendTriangles(others.data() + 3 * first, static_cast<int>(next - first), pieces, target,
                                      vertices_, indices_);
  }
  pending_ = std::move(tris);
}

void Renderer2D::AppendQuad(const int corners[4], const int pair[6], int texW, int texH) {
  SDL_Vertex quad[4];  // copied: the pieces are appended to vertices_
  for (int k = 0; k < 4; ++k) quad[k] = vertices_[static_cast<std::size_t>(corners[k])];
  const auto fits = [&](int k) {
    return SoftwareGeometry::Fits(quad[pair[k]], quad[pair[k + 1]], quad[pair[k + 2]], texW, texH);
  };
  if (!software_ || (fits(0) && fits(3))) {
    for (int k = 0; k < 6; ++k) indices_.push_back(corners[pair[k]]);
    return;
  }
  const SoftwareGeometry::Target target{viewport_.w, viewport_.h, texW, texH};
  if (SoftwareGeometry::IsParallelogram(quad, texW, texH)) {
    SoftwareGeometry::AppendQuad(quad, pair, target, vertices_, indices_);
    return;
  }
  SDL_Vertex tris[6];
  for (int k = 0; k < 6; ++k) tris[k] = quad[pair[k]];
  SoftwareGeometry::AppendTriangles(tris, 2, SoftwareGeometry::PiecesPerEdge(tris, 2, target), target, vertices_,
                                    indices_);
}

bool Renderer2D::CopyTurned(const Texture* tex, const SDL_Vertex q[4]) {
  // The corners in SDL's y-down space, and the picture's two sides: along u and up the picture.
  const auto at = [&](int i) { return Vec2{q[i].position.x, viewport_.h - q[i].position.y}; };
  const Vec2 bl = at(0), br = at(1), tr = at(2), tl = at(3);
  const SDL_FPoint uv0 = q[0].tex_coord, uv1 = q[1].tex_coord, uv2 = q[2].tex_coord, uv3 = q[3].tex_coord;
  if (!(uv0.y == uv1.y && uv3.y == uv2.y && uv0.x == uv3.x && uv1.x == uv2.x)) return false;  // not upright on the page
  Vec2 side = br - bl;
  const Vec2 up = tl - bl;
  const float w = side.Length(), h = up.Length();
  if (!(w >= 1 && h >= 1)) return false;
  // A rectangle (right angles, the fourth corner where the others put it) no larger than the view:
  // the copy turns the whole picture in memory before it draws the part in view.
  if (std::abs(Vec2::Dot(side, up)) > 1e-3f * w * h || (tr - (br + up)).Length() > 0.05f) return false;
  if (w * h > viewport_.w * viewport_.h) return false;
  const float minX = std::min({bl.x, br.x, tr.x, tl.x}), maxX = std::max({bl.x, br.x, tr.x, tl.x});
  const float minY = std::min({bl.y, br.y, tr.y, tl.y}), maxY = std::max({bl.y, br.y, tr.y, tl.y});
  if (maxX <= 0 || maxY <= 0 || minX >= viewport_.w || minY >= viewport_.h) return true;  // wholly outside
  SDL_Texture* t = Resolve(tex);
  if (!t) return true;
  int tw = 0, th = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
  // Mirrored on screen (the sides turn the other way): the same as the picture mirrored along u.
  const bool mirrored = side.x * up.y - side.y * up.x > 0;
  if (mirrored) side = -side;
  const float u0 = SoftwareGeometry::SnapToTexel(uv0.x, tw), u1 = SoftwareGeometry::SnapToTexel(uv1.x, tw);
  const float vBottom = SoftwareGeometry::SnapToTexel(uv0.y, th), vTop = SoftwareGeometry::SnapToTexel(uv3.y, th);
  const int sx = SoftwareGeometry::Texel(std::min(u0, u1), tw),
            sy = SoftwareGeometry::Texel(std::min(vTop, vBottom), th);
  const SDL_Rect src{sx, sy, SoftwareGeometry::Texel(std::max(u0, u1), tw) - sx,
                     SoftwareGeometry::Texel(std::max(vTop, vBottom), th) - sy};
  if (src.w <= 0 || src.h <= 0) return false;
  const int flip = ((u0 > u1) != mirrored ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
  const Vec2 centre = (bl + tr) * 0.5f;
  const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
  const double degrees = std::atan2(side.y, side.x) * 180.0 / 3.14159265358979323846;
  Flush();
  const SDL_Color c = q[0].color;
  const std::uintptr_t state[2] = {reinterpret_cast<std::uintptr_t>(t),
                                   static_cast<std::uintptr_t>(blend_) * 2 + (silhouette_ ? 1 : 0)};
  Mix(state, sizeof state);
  Mix(&src, sizeof src);
  Mix(&dst, sizeof dst);
  Mix(&degrees, sizeof degrees);
  Mix(&flip, sizeof flip);
  Mix(&c, sizeof c);
  SDL_SetTextureBlendMode(t, blend_ == EBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
  const auto start = std::chrono::steady_clock::now();
  SDL_RenderCopyExF(target_, t, &src, &dst, degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
  sdlDrawSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  SDL_SetTextureColorMod(t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t, 255);
  ++drawCalls_;
  return true;
}

SDL_Texture* Renderer2D::Resolve(const Texture* tex) {
  return tex ? tex->GetSdlTexture(target_, silhouette_) : nullptr;
}

void Renderer2D::Flush() {
  if (vertices_.empty()) return;
  if (target_) {
    if (SDL_Texture* t = Resolve(batchTexture_)) {
      const std::uintptr_t state[2] = {
          reinterpret_cast<std::uintptr_t>(t),
          static_cast<std::uintptr_t>(blend_) * 4 + (nearest_ ? 2 : 0) + (silhouette_ ? 1 : 0)};
      Mix(state, sizeof state);
      Mix(vertices_.data(), vertices_.size() * sizeof(SDL_Vertex));
      Mix(indices_.data(), indices_.size() * sizeof(int));
      SDL_SetTextureBlendMode(t, blend_ == EBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, nearest_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      const auto start = std::chrono::steady_clock::now();
      SDL_RenderGeometry(target_, t, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
      sdlDrawSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++drawCalls_;
    }
  }
  vertices_.clear();
  indices_.clear();
}

Texture* Renderer2D::WhiteTexture() {
  if (!white_) white_ = Texture::Solid(1, 1, Color::White(), "white");
  return white_.get();
}

Texture* Renderer2D::LoadTexture(std::string_view path) {
  auto it = cache_.find(std::string(path));
  if (it != cache_.end()) return it->second.get();
  auto t = Texture::FromFile(std::string(path));
  Texture* raw = t.get();
  cache_.emplace(std::string(path), std::move(t));
  return raw;
}

}  // namespace eng
