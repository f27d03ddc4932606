#include "engine/render/SoftwareGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

namespace {
// Positions beyond this (px) are not cut to ints by SDL without overflow; such triangles are clipped.
constexpr float kMaxCoordinate = 1 << 20;
// The largest distance (half pixels) between two vertices that SDL's edge functions multiply safely.
constexpr std::int64_t kMaxSpan = 32767;
constexpr std::int64_t kIntMax = 2147483647;
// A texture coordinate this close (texels) below a texel edge is float rounding of the edge itself.
constexpr float kSnap = 1.f / 256;
// A piece is planned at half the limit: cutting positions to whole pixels can grow it.
constexpr double kBudget = 1 << 30;
// How far (px) past the view a quad's cells reach.
constexpr double kViewMargin = 2;
// Cells along one side of a quad, and pieces along one edge of a triangle, at most.
constexpr int kMaxCells = 1024;
constexpr int kMaxPieces = 256;
// How far (px, texels) a quad's corners may be from a parallelogram.
constexpr float kParallelogramSlack = 0.01f;

Uint8 MixByte(Uint8 a, Uint8 b, float t) {
  return static_cast<Uint8>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  SDL_Vertex m;
  m.position = {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t};
  m.tex_coord = {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
                 a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t};
  m.color = {MixByte(a.color.r, b.color.r, t), MixByte(a.color.g, b.color.g, t), MixByte(a.color.b, b.color.b, t),
             MixByte(a.color.a, b.color.a, t)};
  return m;
}

// An order of vertices by position, so that a point between two is computed the same way from
// either end (and triangles that share an edge cut it at the same points).
bool Before(const SDL_Vertex& a, const SDL_Vertex& b) {
  if (a.position.x != b.position.x) return a.position.x < b.position.x;
  return a.position.y < b.position.y;
}

// The point k/n of the way along edge (p, q), the same one from either end.
SDL_Vertex EdgePoint(const SDL_Vertex& p, const SDL_Vertex& q, int k, int n) {
  if (Before(q, p)) return EdgePoint(q, p, n - k, n);
  if (k == 0) return p;
  if (k == n) return q;
  return Mix(p, q, static_cast<float>(k) / static_cast<float>(n));
}

// The point with barycentric weights (n - i - j, i, j) / n of triangle (a, b, c).
SDL_Vertex Inner(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int i, int j, int n) {
  const float wb = static_cast<float>(i) / static_cast<float>(n), wc = static_cast<float>(j) / static_cast<float>(n);
  const float wa = 1 - wb - wc;
  const auto mix = [&](float pa, float pb, float pc) { return pa * wa + pb * wb + pc * wc; };
  const auto byte = [&](Uint8 pa, Uint8 pb, Uint8 pc) { return static_cast<Uint8>(std::lround(mix(pa, pb, pc))); };
  SDL_Vertex v;
  v.position = {mix(a.position.x, b.position.x, c.position.x), mix(a.position.y, b.position.y, c.position.y)};
  v.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x, c.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y, c.tex_coord.y)};
  v.color = {byte(a.color.r, b.color.r, c.color.r), byte(a.color.g, b.color.g, c.color.g),
             byte(a.color.b, b.color.b, c.color.b), byte(a.color.a, b.color.a, c.color.a)};
  return v;
}

// One Sutherland–Hodgman pass: keeps the side where sign * (coordinate - edge) >= 0.
int ClipAgainst(const SDL_Vertex* in, int n, SDL_Vertex* out, bool yAxis, float edge, float sign) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const SDL_Vertex& a = in[i];
    const SDL_Vertex& b = in[(i + 1) % n];
    const float da = sign * ((yAxis ? a.position.y : a.position.x) - edge);
    const float db = sign * ((yAxis ? b.position.y : b.position.x) - edge);
    if (da >= 0) out[m++] = a;
    if ((da >= 0) != (db >= 0)) {
      SDL_Vertex cut = Before(b, a) ? Mix(b, a, db / (db - da)) : Mix(a, b, da / (da - db));
      (yAxis ? cut.position.y : cut.position.x) = edge;  // exactly on the edge, never a hair past it
      out[m++] = cut;
    }
  }
  return m;
}

// Each triangle clipped to the view (cut by four edges it has at most seven corners) and fanned.
void ClipToView(const SDL_Vertex* tris, int count, const SoftwareGeometry::Target& target,
                std::vector<SDL_Vertex>& pieces) {
  pieces.clear();
  for (std::size_t t = 0; t < static_cast<std::size_t>(std::max(count, 0)); ++t) {
    const SDL_Vertex* tri = tris + 3 * t;
    if (!std::all_of(tri, tri + 3,
                     [](const SDL_Vertex& v) { return std::isfinite(v.position.x) && std::isfinite(v.position.y); }))
      continue;
    SDL_Vertex a[7], b[7];
    std::copy(tri, tri + 3, a);
    int n = ClipAgainst(a, 3, b, false, 0, 1);
    n = ClipAgainst(b, n, a, false, target.viewW, -1);
    n = ClipAgainst(a, n, b, true, 0, 1);
    n = ClipAgainst(b, n, a, true, target.viewH, -1);
    for (int k = 1; k + 1 < n; ++k) pieces.insert(pieces.end(), {a[0], a[k], a[k + 1]});
  }
}

// texel × doubled area in half pixels, the product SDL's blitter keeps in an int; -1 when positions
// are out of its range whatever the texel.
std::int64_t AreaTimesTexel(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, std::int64_t texel) {
  const SDL_Vertex* v[3] = {&a, &b, &c};
  std::int64_t x[3], y[3];
  for (int i = 0; i < 3; ++i) {
    const SDL_FPoint p = v[i]->position;
    if (!(std::fabs(p.x) < kMaxCoordinate && std::fabs(p.y) < kMaxCoordinate)) return -1;  // NaN too
    x[i] = std::int64_t{static_cast<int>(p.x)} * 2;                                        // SDL: (int)x << 1
    y[i] = std::int64_t{static_cast<int>(p.y)} * 2;
  }
  const auto [x0, x1] = std::minmax({x[0], x[1], x[2]});
  const auto [y0, y1] = std::minmax({y[0], y[1], y[2]});
  if (x1 - x0 > kMaxSpan || y1 - y0 > kMaxSpan) return -1;
  return std::llabs((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0])) * texel;
}

// SDL's triangle blitter takes each corner's texel ((int)(u * width)), lowers the largest by one
// along each axis ("interpolates up to the max values included") and interpolates between them. The
// pieces of a triangle or quad are cut in those interpolated texels, "effective texels", carried in
// tex_coord; this turns the corners' page coordinates into them.
void ToEffectiveTexels(SDL_Vertex* v, int count, int texW, int texH) {
  const auto axis = [&](float SDL_FPoint::*c, int size) {
    int lo = size, hi = 0;
    for (int i = 0; i < count; ++i) {
      lo = std::min(lo, SoftwareGeometry::Texel(v[i].tex_coord.*c, size));
      hi = std::max(hi, SoftwareGeometry::Texel(v[i].tex_coord.*c, size));
    }
    for (int i = 0; i < count; ++i) {
      const int t = SoftwareGeometry::Texel(v[i].tex_coord.*c, size);
      v[i].tex_coord.*c = static_cast<float>(t == hi && hi > lo ? t - 1 : t);
    }
  };
  axis(&SDL_FPoint::x, texW);
  axis(&SDL_FPoint::y, texH);
}

// Appends a piece whose tex_coord are effective texels, with page coordinates that SDL turns back
// into the same interpolation (the largest texel raised by the one SDL takes off), and vertices of
// its own: SDL pairs two triangles that share two indices into a rectangle it blits, and fills one
// under a texel wide with the bare vertex colour. Returns false, appending nothing, when the piece
// does not fit.
bool EmitPiece(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SoftwareGeometry::Target& target,
               std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  SDL_Vertex v[3] = {a, b, c};
  const auto axis = [&](float SDL_FPoint::*c, int size) {
    int t[3];
    for (int i = 0; i < 3; ++i)  // a whole texel when within a thousandth of one (float rounding)
      t[i] = std::clamp(static_cast<int>(std::floor(v[i].tex_coord.*c + 1e-3f)), 0, size - 1);
    const int lo = std::min({t[0], t[1], t[2]}), hi = std::max({t[0], t[1], t[2]});
    for (int i = 0; i < 3; ++i) {
      const int raised = t[i] == hi && hi > lo ? t[i] + 1 : t[i];
      v[i].tex_coord.*c = SoftwareGeometry::SnapToTexel(static_cast<float>(raised) / static_cast<float>(size), size);
    }
  };
  axis(&SDL_FPoint::x, target.texW);
  axis(&SDL_FPoint::y, target.texH);
  if (!SoftwareGeometry::Fits(v[0], v[1], v[2], target.texW, target.texH)) return false;
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {v[0], v[1], v[2]});
  indices.insert(indices.end(), {base, base + 1, base + 2});
  return true;
}

// Appends triangles in effective texels clipped to the view, every edge cut into n even pieces.
void AppendPieces(const SDL_Vertex* tris, int count, int n, const SoftwareGeometry::Target& target,
                  std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  std::vector<SDL_Vertex> pieces, grid;
  ClipToView(tris, count, target, pieces);
  n = std::clamp(n, 1, kMaxPieces);
  for (std::size_t p = 0; p + 3 <= pieces.size(); p += 3) {
    const SDL_Vertex &a = pieces[p], &b = pieces[p + 1], &c = pieces[p + 2];
    // Points (i, j), i + j <= n, row by row: weight i towards b, j towards c.
    grid.clear();
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i + j <= n; ++i) {
        if (j == 0)
          grid.push_back(EdgePoint(a, b, i, n));
        else if (i == 0)
          grid.push_back(EdgePoint(a, c, j, n));
        else if (i + j == n)
          grid.push_back(EdgePoint(b, c, j, n));
        else
          grid.push_back(Inner(a, b, c, i, j, n));
      }
    const auto at = [&](int i, int j) -> const SDL_Vertex& {  // row j holds n + 1 - j points
      return grid[static_cast<std::size_t>(j) * static_cast<std::size_t>(n + 1) -
                  static_cast<std::size_t>(j * (j - 1) / 2) + static_cast<std::size_t>(i)];
    };
    for (int j = 0; j < n; ++j)
      for (int i = 0; i + j < n; ++i) {
        EmitPiece(at(i, j), at(i + 1, j), at(i, j + 1), target, vertices, indices);
        if (i + j + 1 < n) EmitPiece(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), target, vertices, indices);
      }
  }
}

// The corners of the cells along one side of a quad, as parameters 0..1 of the side, ascending: the
// side's effective texel runs a(s) = a0 + (a1 - a0) s, and corners sit where it crosses a multiple of
// `step` (a whole number of texels, or a whole fraction of one), so that every cell spans whole
// texels or lies inside one, plus the side's ends. Only the cells over lo..hi are kept. With no
// texels across (a0 == a1) the cuts are n even ones over lo..hi.
void Cuts(double lo, double hi, double a0, double a1, int n, std::vector<double>& out) {
  out.clear();
  const double da = a1 - a0;
  if (da == 0) {
    for (int k = 0; k <= n; ++k) out.push_back(lo + (hi - lo) * k / n);
    return;
  }
  const double perCell = std::fabs(da) * (hi - lo) / n;
  const double step = perCell >= 1 ? std::floor(perCell) : 1 / std::ceil(1 / perCell);
  const double aLo = std::min(a0 + da * lo, a0 + da * hi), aHi = std::max(a0 + da * lo, a0 + da * hi);
  out.push_back(0);
  out.push_back(1);
  for (double k = std::floor(aLo / step); k <= std::ceil(aHi / step); ++k) {
    const double s = (k * step - a0) / da;
    if (s > 0 && s < 1) out.push_back(s);
  }
  std::sort(out.begin(), out.end());
  // From the last corner at or before lo to the first at or after hi.
  const auto first = std::upper_bound(out.begin(), out.end(), lo) - 1;
  const auto last = std::lower_bound(out.begin(), out.end(), hi);
  out = std::vector<double>(first, last + 1);
}

// The effective texel that changes most along a quad's side from corner p to corner q, at p and q.
void SideTexels(const SDL_Vertex& p, const SDL_Vertex& q, double& a0, double& a1) {
  const bool alongX = std::fabs(q.tex_coord.x - p.tex_coord.x) >= std::fabs(q.tex_coord.y - p.tex_coord.y);
  a0 = alongX ? p.tex_coord.x : p.tex_coord.y;
  a1 = alongX ? q.tex_coord.x : q.tex_coord.y;
}
}  // namespace

float SoftwareGeometry::SnapToTexel(float u, int size) {
  if (!(u > 0)) return 0;  // negative, zero or NaN
  if (u >= 1) return 1;
  const float n = static_cast<float>(size);
  const float t = u * n;
  const float edge = std::ceil(t);
  if (edge - t > kSnap || Texel(u, size) == static_cast<int>(edge)) return u;
  float s = edge / n;  // the nearest float to the edge, then the first one SDL truncates onto it
  while (s < 1 && Texel(s, size) < static_cast<int>(edge)) s = std::nextafter(s, 2.f);
  return std::min(s, 1.f);
}

std::int64_t SoftwareGeometry::Demand(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW,
                                      int texH) {
  std::int64_t texel = 0;
  int atRight = 0, atBottom = 0;
  for (const SDL_Vertex* v : {&a, &b, &c}) {
    const int tx = Texel(v->tex_coord.x, texW), ty = Texel(v->tex_coord.y, texH);
    texel = std::max({texel, std::int64_t{tx}, std::int64_t{ty}});
    atRight += tx >= texW ? 1 : 0;
    atBottom += ty >= texH ? 1 : 0;
  }
  // All three on the page's far edge ((int)(1 * width) = width): SDL reads the texel past the row.
  if (atRight == 3 || atBottom == 3) return -1;
  return AreaTimesTexel(a, b, c, texel);
}

bool SoftwareGeometry::Fits(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int texW, int texH) {
  const std::int64_t d = Demand(a, b, c, texW, texH);
  return d >= 0 && d <= kIntMax;
}

bool SoftwareGeometry::IsParallelogram(const SDL_Vertex q[4], int texW, int texH) {
  const auto off = [&](float SDL_FPoint::*axis, bool tex, float scale) {
    const auto at = [&](int i) { return tex ? q[i].tex_coord.*axis : q[i].position.*axis; };
    return std::fabs((at(0) + at(2) - at(1) - at(3)) * scale) <= kParallelogramSlack;
  };
  return off(&SDL_FPoint::x, false, 1) && off(&SDL_FPoint::y, false, 1) &&
         off(&SDL_FPoint::x, true, static_cast<float>(texW)) && off(&SDL_FPoint::y, true, static_cast<float>(texH));
}

void SoftwareGeometry::AppendQuad(const SDL_Vertex quad[4], const int pair[6], const Target& target,
                                  std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  // The quad is the affine image of the unit square: corner BL at (0, 0), BR at (1, 0), TL at (0, 1).
  const double px = quad[0].position.x, py = quad[0].position.y;
  const double sx = quad[1].position.x - px, sy = quad[1].position.y - py;
  const double tx = quad[3].position.x - px, ty = quad[3].position.y - py;
  const double det = sx * ty - sy * tx;
  if (!(std::fabs(det) > 0) || !std::isfinite(det)) return;  // no area
  // The part of the square that can show: the view's corners taken back into it, with a margin of a
  // few pixels (SDL moves the cells' corners to whole pixels), cut to 0..1.
  double s0 = 1, s1 = 0, t0 = 1, t1 = 0;
  const double corners[4][2] = {{0, 0}, {target.viewW, 0}, {target.viewW, target.viewH}, {0, target.viewH}};
  for (const auto& c : corners) {
    const double dx = c[0] - px, dy = c[1] - py;
    const double s = (dx * ty - dy * tx) / det, t = (sx * dy - sy * dx) / det;
    s0 = std::min(s0, s);
    s1 = std::max(s1, s);
    t0 = std::min(t0, t);
    t1 = std::max(t1, t);
  }
  const double ds = kViewMargin * std::hypot(tx, ty) / std::fabs(det),
               dt = kViewMargin * std::hypot(sx, sy) / std::fabs(det);
  s0 = std::max(s0 - ds, 0.0);
  s1 = std::min(s1 + ds, 1.0);
  t0 = std::max(t0 - dt, 0.0);
  t1 = std::min(t1 + dt, 1.0);
  if (!(s0 < s1 && t0 < t1)) return;
  // Enough cells along each side that every cell's triangles fit with room to spare.
  int texel = 1;
  for (int i = 0; i < 4; ++i)
    texel = std::max({texel, Texel(quad[i].tex_coord.x, target.texW), Texel(quad[i].tex_coord.y, target.texH)});
  const double area = std::fabs(det) * (s1 - s0) * (t1 - t0);
  const int n = static_cast<int>(
      std::clamp(std::ceil(std::sqrt(4 * area * texel / kBudget)), 1.0, static_cast<double>(kMaxCells)));
  SDL_Vertex q[4];  // the corners in effective texels
  std::copy(quad, quad + 4, q);
  ToEffectiveTexels(q, 4, target.texW, target.texH);
  double a0 = 0, a1 = 0;
  std::vector<double> ss, ts;
  SideTexels(q[0], q[1], a0, a1);
  Cuts(s0, s1, a0, a1, n, ss);
  SideTexels(q[0], q[3], a0, a1);
  Cuts(t0, t1, a0, a1, n, ts);

  // Every grid corner computed once, so that neighbouring cells share their corners exactly.
  const std::size_t cols = ss.size();
  std::vector<SDL_Vertex> grid;
  grid.reserve(cols * ts.size());
  for (double t : ts)
    for (double s : ss) {
      SDL_Vertex v;
      v.position = {static_cast<float>(px + sx * s + tx * t), static_cast<float>(py + sy * s + ty * t)};
      const auto texelAt = [&](float SDL_FPoint::*axis) {
        return static_cast<float>(q[0].tex_coord.*axis + (q[1].tex_coord.*axis - q[0].tex_coord.*axis) * s +
                                  (q[3].tex_coord.*axis - q[0].tex_coord.*axis) * t);
      };
      v.tex_coord = {texelAt(&SDL_FPoint::x), texelAt(&SDL_FPoint::y)};
      const SDL_Vertex bottom = Mix(quad[0], quad[1], static_cast<float>(s));
      const SDL_Vertex top = Mix(quad[3], quad[2], static_cast<float>(s));
      v.color = Mix(bottom, top, static_cast<float>(t)).color;
      grid.push_back(v);
    }
  for (std::size_t j = 0; j + 1 < ts.size(); ++j)
    for (std::size_t i = 0; i + 1 < cols; ++i) {
      const SDL_Vertex* cell[4] = {&grid[j * cols + i], &grid[j * cols + i + 1], &grid[(j + 1) * cols + i + 1],
                                   &grid[(j + 1) * cols + i]};  // BL, BR, TR, TL
      float x0 = 1e30f, x1 = -1e30f, y0 = 1e30f, y1 = -1e30f;
      for (const SDL_Vertex* c : cell) {
        x0 = std::min(x0, c->position.x);
        x1 = std::max(x1, c->position.x);
        y0 = std::min(y0, c->position.y);
        y1 = std::max(y1, c->position.y);
      }
      if (x1 < 0 || y1 < 0 || x0 > target.viewW || y0 > target.viewH) continue;  // outside the view
      for (int k = 0; k < 6; k += 3) {
        const SDL_Vertex tri[3] = {*cell[pair[k]], *cell[pair[k + 1]], *cell[pair[k + 2]]};
        if (EmitPiece(tri[0], tri[1], tri[2], target, vertices, indices)) continue;
        // Only past kMaxCells: the cell's triangle in pieces of its own.
        const double demand =
            static_cast<double>(std::max<std::int64_t>(AreaTimesTexel(tri[0], tri[1], tri[2], texel), 0));
        AppendPieces(tri, 1, static_cast<int>(std::ceil(std::sqrt(demand / kBudget))), target, vertices, indices);
      }
    }
}

int SoftwareGeometry::PiecesPerEdge(const SDL_Vertex* tris, int count, const Target& target) {
  std::vector<SDL_Vertex> pieces;
  ClipToView(tris, count, target, pieces);
  int n = 1;
  for (std::size_t p = 0; p + 3 <= pieces.size(); p += 3) {
    const double demand = static_cast<double>(
        std::max<std::int64_t>(Demand(pieces[p], pieces[p + 1], pieces[p + 2], target.texW, target.texH), 0));
    n = std::max(n, static_cast<int>(std::ceil(std::sqrt(demand / kBudget))));
  }
  return std::min(n, kMaxPieces);
}

void SoftwareGeometry::AppendTriangles(const SDL_Vertex* tris, int count, int n, const Target& target,
                                       std::vector<SDL_Vertex>& vertices, std::vector<int>& indices) {
  std::vector<SDL_Vertex> effective(tris, tris + 3 * static_cast<std::size_t>(std::max(count, 0)));
  for (std::size_t t = 0; t + 3 <= effective.size(); t += 3)
    ToEffectiveTexels(effective.data() + t, 3, target.texW, target.texH);
  AppendPieces(effective.data(), count, n, target, vertices, indices);
}

}  // namespace eng
