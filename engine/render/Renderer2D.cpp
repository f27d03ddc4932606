#include "engine/render/Renderer2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
SDL_Color ToSdl(Color c) { return {Mathf::ToByte(c.r), Mathf::ToByte(c.g), Mathf::ToByte(c.b), Mathf::ToByte(c.a)}; }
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
  viewport_ = {0, 0, 0, 0};
  if (target_) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    viewport_ = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderSetViewport(target_, nullptr);
  }
}

void Renderer2D::BeginFrame(Color clear) {
  drawCalls_ = 0;
  quadCount_ = 0;
  blend_ = EBlend::Alpha;
  silhouette_ = false;
  if (!target_) return;
  const SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(target_);  // the whole target, whatever the viewport
}

void Renderer2D::SetViewport(Rect pixels) {
  Flush();
  viewport_ = pixels;
  if (!target_) return;
  const SDL_Rect r{static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.w),
                   static_cast<int>(pixels.h)};
  SDL_RenderSetViewport(target_, &r);
}

void Renderer2D::FillViewport(Color c) {
  if (!target_) return;
  Flush();
  const SDL_Color s = ToSdl(c);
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

void Renderer2D::SetSilhouette(bool on) {
  if (on == silhouette_) return;
  Flush();
  silhouette_ = on;
}

void Renderer2D::DrawQuad(const Texture* tex, const Vec2 corners[4], const Vec2 uv[4], Color color) {
  if (!target_) return;
  const SDL_Color c = ToSdl(color);
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}};
  // SDL's software renderer blits an axis-aligned triangle pair as a rectangle and mishandles one
  // that reaches past the target's edges (it reads outside the texture). Such quads are clipped
  // to the viewport here, their texture coordinates cut with them; rotated quads go to the
  // triangle rasteriser, which clips for itself.
  const bool aligned = corners[0].y == corners[1].y && corners[3].y == corners[2].y && corners[0].x == corners[3].x &&
                       corners[1].x == corners[2].x;
  if (aligned) {
    const float x0 = corners[0].x, x1 = corners[1].x, y0 = corners[0].y, y1 = corners[3].y;
    if (x0 == x1 || y0 == y1) return;  // no area
    // The visible span along each side as fractions s (corner 0 to 1) and t (corner 0 to 3).
    auto span = [](float a, float b, float lo, float hi, float& f0, float& f1) {
      const float mn = std::min(a, b), mx = std::max(a, b);
      const float cmn = std::max(mn, lo), cmx = std::min(mx, hi);
      if (!(cmn < cmx)) return false;  // outside (NaN included)
      f0 = (cmn - a) / (b - a);
      f1 = (cmx - a) / (b - a);
      return true;
    };
    float s0 = 0, s1 = 1, t0 = 0, t1 = 1;
    if (!span(x0, x1, 0, viewport_.w, s0, s1) || !span(y0, y1, 0, viewport_.h, t0, t1)) return;
    if (s0 != 0 || s1 != 1 || t0 != 0 || t1 != 1) {
      const Vec2 du = uv[1] - uv[0], dv = uv[3] - uv[0];
      auto at = [&](float s, float t, SDL_Vertex& out) {
        out.position = {x0 + (x1 - x0) * s, y0 + (y1 - y0) * t};
        const Vec2 q = uv[0] + du * s + dv * t;
        out.tex_coord = {q.x, q.y};
      };
      at(s0, t0, v[0]);
      at(s1, t0, v[1]);
      at(s1, t1, v[2]);
      at(s0, t1, v[3]);
    }
  }
  static constexpr int kIdx[6] = {
      0, 1, 3, 1, 2, 3};  // (BL, BR, TL) (BR, TR, TL): SDL's software renderer blits such pairs as rectangles
  ++quadCount_;
  Append(tex, v, 4, kIdx, 6);
}

void Renderer2D::FillRect(Rect r, Color color) {
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  DrawQuad(nullptr, corners, uv, color);
}

void Renderer2D::DrawGeometry(const Texture* tex, const SDL_Vertex* vertices, int n, const int* indices, int ni) {
  if (!target_ || n <= 0) return;
  Append(tex, vertices, n, indices, ni);
}

void Renderer2D::Append(const Texture* tex, const SDL_Vertex* v, int n, const int* idx, int ni) {
  if (!tex) tex = WhiteTexture();
  if (tex != batchTexture_) {
    Flush();
    batchTexture_ = tex;
  }
  const int base = static_cast<int>(vertices_.size());
  const float h = viewport_.h;
  for (int i = 0; i < n; ++i) {
    SDL_Vertex x = v[i];
    x.position.y = h - x.position.y;  // y up (engine) → y down (SDL), within the viewport
    vertices_.push_back(x);
  }
  if (idx) {
    for (int i = 0; i < ni; ++i)
      if (idx[i] >= 0 && idx[i] < n) indices_.push_back(base + idx[i]);
  } else {
    for (int i = 0; i + 2 < n; i += 3)
      for (int k = 0; k < 3; ++k) indices_.push_back(base + i + k);
  }
}

SDL_Texture* Renderer2D::Resolve(const Texture* tex) {
  return tex ? tex->GetSdlTexture(target_, silhouette_) : nullptr;
}

void Renderer2D::Flush() {
  if (vertices_.empty()) return;
  if (target_) {
    if (SDL_Texture* t = Resolve(batchTexture_)) {
      SDL_SetTextureBlendMode(t, blend_ == EBlend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(target_, t, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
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
