#pragma once
// The engine's 2D drawing front end over an SDL_Renderer that it does not own (the app creates it:
// a window renderer, or a software renderer on an SDL_Surface for headless screenshots).
//
// Coordinates: every position handed to Renderer2D is in VIEW PIXELS — origin at the bottom-left
// corner of the current viewport, y up (the engine's convention, like Screen's view pixels). The
// renderer flips them into SDL's y-down space. Quads and triangles are batched into
// SDL_RenderGeometry calls; a batch is flushed when the texture changes, on Flush() and EndFrame().
//
// Without a target (headless runs that take no screenshot) every draw call is dropped and costs
// almost nothing, so the game logic above it runs unchanged.
//
// On SDL's software renderer every piece of geometry is kept to what it draws correctly, whatever the
// target size, the sprite's place on its page or the stretch (see SoftwareGeometry): axis-aligned quads
// go in clipped to the viewport as pairs it blits as rectangles; any other triangle that its integer
// rasteriser would overflow on is clipped and cut into pieces that it does not. Texture coordinates stay
// within 0..1 and on the sprite's own texels.
//
// Lifetime contract: GPU copies of textures belong to the target renderer. Call SetTarget(nullptr)
// (or destroy the Renderer2D) BEFORE destroying the SDL_Renderer; textures are re-uploaded lazily
// for whichever renderer draws them next.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;

// How a batch's pixels combine with what is already drawn.
enum class EBlend { Alpha, Additive };
// How a stretched texture is sampled. Linear: filtered, as a GPU draws everything. SDL's software
// renderer fills triangles by nearest texel whatever is asked and filters only the rectangles it
// blits; AsTriangles asks it to sample those by nearest texel too, so that geometry drawn partly as
// rectangles and partly as triangles (a canvas) looks as one. On a GPU both are Linear.
enum class ESampling { Linear, AsTriangles };

class Renderer2D {
 public:
  // The first Renderer2D constructed becomes Current() until it is destroyed.
  explicit Renderer2D(SDL_Renderer* target = nullptr);
  ~Renderer2D();
  Renderer2D(const Renderer2D&) = delete;
  Renderer2D& operator=(const Renderer2D&) = delete;

  // The renderer the engine draws with, or nullptr when none exists (headless without screenshots).
  static Renderer2D* Current() { return current_; }
  static void SetCurrent(Renderer2D* r) { current_ = r; }

  // Switches the SDL renderer drawn into (nullptr: draw nothing). Flushes pending geometry first and
  // releases GPU copies made for the previous target. The viewport becomes the whole target.
  void SetTarget(SDL_Renderer* target);
  SDL_Renderer* target() const { return target_; }
  bool HasTarget() const { return target_ != nullptr; }

  // Starts a frame: clears the WHOLE target (letterbox bars included) to `clear`.
  void BeginFrame(Color clear = Color::Black());
  // The letterboxed view inside the target, in target pixels with the origin at the target's
  // TOP-left (SDL's convention, what Screen::viewport() gives): x, y of the top-left corner, w, h.
  void SetViewport(Rect pixels);
  Rect viewport() const { return viewport_; }
  float viewWidth() const { return viewport_.w; }
  float viewHeight() const { return viewport_.h; }
  // Fills the whole viewport with a colour (the camera's background).
  void FillViewport(Color c);
  // Draws everything batched and ends the frame (the app presents afterwards).
  void EndFrame();

  // A textured quad (tex nullptr: the white texture). corners: view px, order BL, BR, TR, TL;
  // uv: 0..1 texture coordinates with v down (as in the image), same order.
  void DrawQuad(const Texture* tex, const Vec2 corners[4], const Vec2 uv[4], Color color);
  // An axis-aligned solid rectangle in view px (x, y lower-left).
  void FillRect(Rect r, Color color);
  // Raw triangles; vertex positions are view px with y UP (flipped here), tex_coord 0..1 v down.
  // Both draws drop geometry whose every vertex has alpha 0: under either blend it changes no pixel.
  void DrawGeometry(const Texture* tex, const SDL_Vertex* vertices, int n, const int* indices, int ni);
  // The blend mode of the following draws (a change flushes the batch). Default Alpha.
  void SetBlend(EBlend b);
  EBlend blend() const { return blend_; }
  // The sampling of the following draws (a change that matters to the target flushes the batch).
  // Default Linear; BeginFrame resets it.
  void SetSampling(ESampling s);
  ESampling sampling() const { return sampling_; }
  // Draws with the white silhouette of `tex` (same alpha, RGB white) instead of its pixels: the
  // flash pass of sprites. Stays on until switched off.
  void SetSilhouette(bool on);
  bool silhouette() const { return silhouette_; }
  void Flush();

  // A 1x1 opaque white texture: solid shapes are drawn with it and a vertex colour.
  Texture* WhiteTexture();
  // Cached by path; the file is read on first draw. Never null (a missing file draws nothing and
  // logs once).
  Texture* LoadTexture(std::string_view path);

  // Counters of the current frame (reset by BeginFrame): geometry calls and quads submitted.
  int drawCalls() const { return drawCalls_; }
  int quadCount() const { return quadCount_; }
  // Seconds spent inside SDL's geometry calls since BeginFrame: the rasteriser with a software
  // target (benchmarks subtract it to see the engine's own share of a frame).
  double sdlDrawSeconds() const { return sdlDrawSeconds_; }
  // Whether this frame's drawing (clear, viewport, every batch's texture, blend and geometry) differs
  // from the frame last marked shown. The window skips presenting a frame that shows nothing new:
  // an idle screen costs no copy to the display.
  bool FrameDiffersFromShown() const { return frameHash_ != shownHash_; }
  void MarkFrameShown() { shownHash_ = frameHash_; }

 private:
  // What a call to Append holds: any triangles; a quad's corners BL, BR, TR, TL with their two
  // triangles as indices; or an axis-aligned quad's corners BL, BR, TR, TL from the lower left,
  // inside the viewport.
  enum class EShape { Triangles, Quad, Rectangle };
  // Batches n vertices (view px, y up) and ni indices (null: every three vertices a triangle).
  void Append(const Texture* tex, const SDL_Vertex* v, int n, const int* idx, int ni, EShape shape = EShape::Triangles);
  // Batches the triangles in pending_ (indices of vertices already batched), or, when SDL would not
  // draw one of them correctly, the pieces of them all that it does.
  void AppendTriangles(int texW, int texH);
  // Batches a quad of vertices already batched (corners BL, BR, TR, TL, triangles `pair`).
  void AppendQuad(const int corners[4], const int pair[6], int texW, int texH);
  // SDL's software renderer draws a turned rectangle of an upright piece of the page (a sprite or
  // image rotated, mirrored or not) by its rotating copy, by nearest texel as its triangle blitter
  // samples and in about a third of the time of those two triangles. Draws `q` (view px, y up; one
  // colour) that way, or returns false when it is not such a rectangle or is larger than the view.
  bool CopyTurned(const Texture* tex, const SDL_Vertex q[4]);
  SDL_Texture* Resolve(const Texture* tex);

  static inline Renderer2D* current_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  bool software_ = false;  // the target is SDL's software renderer
  Rect viewport_{0, 0, 0, 0};
  EBlend blend_ = EBlend::Alpha;
  ESampling sampling_ = ESampling::Linear;
  bool nearest_ = false;  // the batch's texture is sampled by nearest texel (AsTriangles on software)
  bool silhouette_ = false;
  const Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<int> pending_;  // triangles of the call being batched, checked before they join indices_
  std::unique_ptr<Texture> white_;
  std::unordered_map<std::string, std::unique_ptr<Texture>> cache_;
  int drawCalls_ = 0;
  int quadCount_ = 0;
  double sdlDrawSeconds_ = 0;
  std::uint64_t frameHash_ = 0;
  std::uint64_t shownHash_ = 1;  // differs from any first frame's start
  void Mix(const void* data, std::size_t bytes);
};

}  // namespace eng
