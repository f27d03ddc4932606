#pragma once
// What SDL 2's software renderer (headless screenshots, windows without a GPU) can rasterise, and how
// Renderer2D cuts textured geometry that it cannot into pieces that it can.
//
// SDL's triangle blitter (src/render/software/SDL_triangle.c, SDL 2.26) works in 32-bit integers on half
// pixels: positions are cut to whole pixels, texture coordinates to whole texels of the page
// ((int)(u * width)), and every pixel's texel is found from the third vertex's texel times the doubled
// triangle area in half pixels (8 × the area in px²). That one product is a plain int: it overflows once
// texel × 8 × area passes 2^31 — half of a 540 x 960 view overflows for any sprite past texel 1036 of its
// page — and the texel then read lies anywhere in memory (stray colours, or a crash). Its edge functions
// overflow the same way for vertices more than 16383 px apart.
//
// Pairs of triangles that form an axis-aligned rectangle of one colour, in the order Renderer2D::DrawQuad
// emits them, are blitted by SDL as scaled rectangles instead and never reach the triangle blitter.
//
// Triangles that fit pass untouched, so whatever was drawn right before is drawn the same. A quad that
// does not fit becomes a grid of cells cut where the texels SDL interpolates across the whole quad (it
// lowers the largest corner texel by one) cross whole numbers; each cell's corners get texels that SDL
// turns back into that same interpolation, so every pixel shows the texel the whole quad would have
// shown, give or take a pixel where cells meet, and neighbouring cells share their corners exactly
// (no cracks). Other triangles (images clipped by a mask, radial fills) are cut into even pieces,
// alike along every shared edge; there a texel edge may move by up to a texel where pieces meet.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

class SoftwareGeometry {
 public:
  // The texel SDL's software renderer takes for texture coordinate u (0..1) of a page `size` texels wide.
  static int Texel(float u, int size) { return static_cast<int>(u * static_cast<float>(size)); }
  // u within 0..1 and, when it lies a hair (float rounding) below a texel edge, moved up onto it so
  // that SDL's truncation lands on the edge and not on the neighbouring texel (a sprite's first
  // texel stays its own). NaN becomes 0.
  static float SnapToTexel(float u, int size);
  // Whether SDL's triangle blitter draws (a, b, c) of a texW x texH page correctly: positions in
  // pixels of the viewport (y down), texture coordinates within 0..1.
  static bool Fits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH);
  // Whether corners BL, BR, TR, TL form a parallelogram both on screen and on the page (an affine
  // image of the sprite's rectangle), as quads of sprites and images do.
  static bool IsParallelogram(const SDL_Vertex quad[4], int texW, int texH);

  // The view the pieces are for: its size (px) and the page's (texels).
  struct Target {
    float viewW = 0, viewH = 0;
    int texW = 1, texH = 1;
  };
  // Appends a parallelogram quad (corners BL, BR, TR, TL) as the grid of cells described above, each
  // cell two triangles whose corners follow `pair` (six indices into BL, BR, TR, TL); cells outside
  // the view are left out.
  static void AppendQuad(const SDL_Vertex quad[4], const int pair[6], const Target& target,
                         std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);
  // How many even pieces every edge of these `count` triangles (three vertices each) must be cut
  // into, once clipped to the view, for all the pieces to fit.
  static int PiecesPerEdge(const SDL_Vertex* tris, int count, const Target& target);
  // Appends `count` other triangles clipped to the view, every edge cut into n even pieces computed
  // alike from either end, so that triangles that share an edge still meet along it. Texture
  // coordinates and colours follow the cuts; a piece that still does not fit is left out.
  static void AppendTriangles(const SDL_Vertex* tris, int count, int n, const Target& target,
                              std::vector<SDL_Vertex>& vertices, std::vector<int>& indices);

 private:
  // texel × doubled area in half pixels, the product SDL's blitter keeps in an int; -1 when the
  // triangle cannot be drawn whatever its size (positions out of range, a span of no texels on the
  // page's far edge).
  static std::int64_t Demand(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH);
};

}  // namespace eng
