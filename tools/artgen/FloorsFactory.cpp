// Steam-punk factory buildings: three gear machines, the clock tower, the car stack and the airship.
#include <cmath>

#include "FloorKit.h"

namespace artgen {
namespace {

// Paints the factory buildings from three kinds of function: one returns a floor's outline, one
// paints the floor by c.variant, and one paints the top piece. RegisterFactoryFloors passes the
// three together to RegisterBuilding. Each floor painter builds its body from the same outline
// function that is registered, so a change to an outline moves both. Later drawing calls cover
// earlier ones, so the order inside a painter runs from back to front. y grows downward, which
// makes c.h minus a small margin the bottom edge.
constexpr Color kBrass = Hex(0xc8963e), kCopper = Hex(0xb8673a), kSoot = Hex(0x4a4448), kIron = Hex(0x6a6a72);

// Walks once round the circle in teeth * 4 steps, two points at r and then two at 0.8 r, so each
// group of four makes one tooth and one gap. Six teeth give 24 points, 15 degrees apart.
Path GearPath(double cx, double cy, double r, int teeth, double rot = 0) {
  std::vector<Pt> pts;
  for (int i = 0; i < teeth * 4; ++i) {
    double a = rot + i * M_PI / (teeth * 2);
    double rr = (i % 4 < 2) ? r : r * 0.8;
    pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
  }
  return Path::Poly(pts, r * 0.04);
}

void Gear(cairo_t* cr, double cx, double cy, double r, Color c, double rot = 0) {
  // The tooth count grows with the radius but stays at six or more: r = 60 gives 6, r = 90 gives
  // 10.
  DrawShape(cr, GearPath(cx, cy, r, std::max(6, static_cast<int>(r / 9)), rot), Solid(c, 5));
  Fill(cr, Path::Circle(cx, cy, r * 0.35), Darker(c, 0.35));
  DrawRivet(cr, cx, cy, r * 0.15, Lighter(c, 0.3));
}

void Pipe(cairo_t* cr, const Path& p, Color c) { InkLine(cr, p, c, 20, 5); }

void Gauge(cairo_t* cr, double cx, double cy, double r, Rng& rng) {
  DrawShape(cr, Path::Circle(cx, cy, r), Solid(kBrass, 5));
  Fill(cr, Path::Circle(cx, cy, r * 0.75), Hex(0xfff4dc));
  // Negative angles point up because y grows downward. Straight up is about -1.57, so the needle
  // stays in the upper half of the dial.
  double a = rng.Range(-2.4, -0.6);
  Stroke(cr, Path::Poly({{cx, cy}, {cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6}, {cx, cy}}), Hex(0xd23a2a),
         5);
  Fill(cr, Path::Circle(cx, cy, 5), kInk);
}

Path MachineShape(const FloorCtx& c) { return BandShape(c, 10, 12); }

void Machine(cairo_t* cr, const FloorCtx& c, Rng& rng, int level) {
  Color plate = level == 0 ? kBrass : level == 1 ? kCopper : kIron;
  Path s = MachineShape(c);
  DrawShape(cr, s, Solid(plate));
  WithClip(cr, s, [&] {
    // A rectangle 0.1 wide strokes as a plain line. It overshoots the floor by 10 at both ends and
    // the clip trims it.
    for (double x = 150; x < c.w; x += 150) Stroke(cr, Path::Rect(x, -10, 0.1, c.h + 20), Darker(plate, 0.3), 6);
    // Rivets at 30, 105, 180 and so on put two on each 150-wide plate and never land on a seam.
    for (double x = 30; x < c.w; x += 75) {
      DrawRivet(cr, x, 22, 5, Lighter(plate, 0.3));
      DrawRivet(cr, x, c.h - 22, 5, Lighter(plate, 0.3));
    }
  });
  int v = c.variant;
  double cy = c.h / 2.0, r = c.h * 0.3;
  // Adding level shifts the layouts: variant 0 shows gears on level 0, the pipe on level 1 and
  // windows on level 2. Three consecutive variants still cover all three layouts.
  switch ((v + level) % 3) {
    case 0:
      Gear(cr, c.w * 0.3, cy, r, kBrass, 0.1 * v);
      // The centres lie 1.7 r apart, the sum of the radii r and 0.7 r, so the gears just touch.
      Gear(cr, c.w * 0.3 + r * 1.7, cy, r * 0.7, kCopper, 0.3);
      Gauge(cr, c.w * 0.75, cy, r * 0.8, rng);
      break;
    case 1:
      Pipe(cr, Path::SmoothOpen({{60, cy + 20}, {c.w * 0.3, cy + 20}, {c.w * 0.4, cy - 20}, {c.w * 0.7, cy - 20}}),
           kCopper);
      Gauge(cr, c.w * 0.82, cy, r * 0.8, rng);
      Gear(cr, c.w * 0.55, cy, r * 0.8, kBrass, 0.2);
      break;
    default:
      DrawWindow(cr, c.w * 0.22 - 40, cy - 36, 80, 72, kSoot, Hex(0xffcf6a));
      DrawWindow(cr, c.w * 0.78 - 40, cy - 36, 80, 72, kSoot, Hex(0xffcf6a));
      Gear(cr, c.w * 0.5, cy, r, kBrass, 0.4);
  }
  if (level == 2) {
    // Exhaust stains and a steam valve.
    Speckle(cr, s, 6, 10, 20, kSoot.WithAlpha(0.35), rng);
  }
}

void MachineTop(cairo_t* cr, const FloorCtx& c, Rng&, int level) {
  double b = c.h - 8;
  // Chimneys with smoke puffs.
  for (double x : {c.w * 0.25, c.w * 0.75}) {
    DrawShape(cr, Path::Rect(x - 36, 40, 72, b - 40), Solid(kSoot));
    DrawShape(cr, Path::RoundRect(x - 48, 30, 96, 26, 6), Solid(kIron));
    for (int i = 0; i < 2; ++i)
      DrawShape(cr, Path::Circle(x - 10 + i * 30, 22 - i * 6, 16 + i * 4), Solid(Hex(0xd0c8c0), 4));
  }
  // Drawn after the chimneys so that it hides their lower ends; the gear is then centred on its
  // top edge.
  DrawShape(cr, Path::RoundRect(10, b - 70, c.w - 20, 70, 12), Solid(level == 1 ? kCopper : kBrass));
  Gear(cr, c.w / 2.0, b - 70, 60, kBrass, 0.2);
}

Path ClockShape(const FloorCtx& c) { return Path::RoundRect(110, 6, c.w - 220, c.h - 12, 10); }

void ClockFloor(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Color brick = Hex(0x9a5a3a);
  // Buttresses at the sides.
  for (int side = -1; side <= 1; side += 2) {
    // The two sides mirror each other: the inner edge is upright at 124 from the floor's side,
    // while the outer edge slopes from 74 at the top to 14 at the bottom. The wall starts at 110
    // and is drawn later, so it overlaps the buttress by 14.
    double x = side < 0 ? 14 : c.w - 124.0;
    DrawShape(cr,
              Path::Poly({{x + (side < 0 ? 110 : 0), 8},
                          {x + (side < 0 ? 110 : 0), c.h - 8},
                          {x + (side < 0 ? 0 : 110), c.h - 8},
                          {x + (side < 0 ? 60 : 50), 8}},
                         8),
              Solid(Darker(brick, 0.1)));
  }
  Path s = ClockShape(c);
  DrawShape(cr, s, Solid(brick));
  WithClip(cr, s, [&] {
    // Rows start at y = 6, 40, 74, and y / 34 truncates to 0, 1, 2, so every second row shifts by
    // half a brick. The gap this leaves at the far left lies outside the clip.
    for (double y = 6; y < c.h; y += 34)
      for (double x = (static_cast<int>(y / 34) % 2) * 40.0; x < c.w; x += 80)
        Stroke(cr, Path::RoundRect(x, y, 80, 34, 4), Darker(brick, 0.25), 4);
  });
  double cy = c.h / 2.0;
  if (c.variant == 0) {
    DrawWindow(cr, c.w / 2 - 40, cy - 44, 80, 88, kSoot, Hex(0xffcf6a));
  } else {
    for (double x : {0.33, 0.67}) {
      double gx = c.w * x, r = c.h * 0.34;
      DrawShape(cr, Path::Circle(gx, cy, r), Solid(kBrass, 5));
      Fill(cr, Path::Circle(gx, cy, r * 0.78), Hex(0xfff4dc));
      double a = rng.Range(0, 6.28);
      Stroke(cr, Path::Poly({{gx, cy}, {gx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6}, {gx, cy}}), kInk, 5);
      Stroke(cr, Path::Poly({{gx, cy}, {gx, cy - r * 0.45}, {gx, cy}}), kInk, 5);
    }
  }
}

void ClockTop(cairo_t* cr, const FloorCtx& c, Rng&) {
  double b = c.h - 6, cx = c.w / 2.0;
  // The offsets from the bottom are fixed, so the floor must be taller than 172 for the eaves at b
  // - 150 to lie below the peak at 16.
  Path roof = Path::Poly({{100, b - 150}, {cx, 16}, {c.w - 100.0, b - 150}}, 14);
  DrawShape(cr, roof, Solid(Hex(0x3f8a7a)));
  DrawShape(cr, Path::RoundRect(110, b - 160, c.w - 220, 160, 10), Solid(Hex(0x9a5a3a)));
  double r = 66;
  DrawShape(cr, Path::Circle(cx, b - 80, r), Solid(kBrass));
  Fill(cr, Path::Circle(cx, b - 80, r * 0.8), Hex(0xfff4dc));
  for (int i = 0; i < 12; ++i) {
    double a = i * M_PI / 6;
    Fill(cr, Path::Circle(cx + std::cos(a) * r * 0.66, b - 80 + std::sin(a) * r * 0.66, 4), kInk);
  }
  // One path draws both hands, returning to the centre between them: 44 up and 30 to the right,
  // which reads three o'clock.
  Stroke(cr, Path::Poly({{cx, b - 80}, {cx, b - 124}, {cx, b - 80}, {cx + 30, b - 80}}), kInk, 7);
}

Path CarShape(const FloorCtx& c) { return Path::RoundRect(40, 14, c.w - 80, c.h - 50, 30); }

void CarWheel(cairo_t* cr, double cx, double cy, double r) {
  DrawShape(cr, Path::Circle(cx, cy, r), Solid(kSoot, 5));
  DrawShape(cr, Path::Circle(cx, cy, r * 0.55), Solid(kBrass, 4));
  DrawRivet(cr, cx, cy, r * 0.18, Hex(0xe8e0d0));
}

void Car(cairo_t* cr, const FloorCtx& c, Rng&) {
  static const Color paints[] = {Hex(0x3f8a7a), Hex(0xb8673a), Hex(0x5a5ab0)};
  Color paint = paints[c.variant % 3];
  // The wheels go first. The body ends at c.h - 36 and covers their upper part, leaving the rest
  // showing below it.
  for (double x : {c.w * 0.2, c.w * 0.8}) CarWheel(cr, x, c.h - 34, 30);
  Path s = CarShape(c);
  DrawShape(cr, s, Solid(paint));
  WithClip(cr, s, [&] {
    Fill(cr, Path::Rect(0, c.h * 0.42, c.w, 12), kBrass);
    for (double x : {0.3, 0.5, 0.7}) DrawWindow(cr, c.w * x - 50, 24, 100, 44, kSoot, Hex(0xbfe8f0));
  });
  // Headlamps on both ends.
  for (double x : {50.0, c.w - 50.0}) DrawShape(cr, Path::Circle(x, c.h * 0.45, 16), Solid(Hex(0xffe27a), 5));
}

void CarTop(cairo_t* cr, const FloorCtx& c, Rng& rng) {
  Car(cr, c, rng);
  // A luggage rack on the roof.
  FloorCtx top = c;
  DrawShape(cr, Path::RoundRect(c.w * 0.3, 4, c.w * 0.4, 16, 6), Solid(kBrass, 4));
  (void)top;
}

Path GondolaShape(const FloorCtx& c) { return Path::RoundRect(100, 10, c.w - 200, c.h - 20, 40); }

void Airship(cairo_t* cr, const FloorCtx& c, Rng&) {
  // Propellers at both ends.
  for (int side = -1; side <= 1; side += 2) {
    double x = c.w / 2.0 + side * (c.w / 2.0 - 60);
    DrawShape(cr, Path::Ellipse(x, c.h / 2.0 - 34, 18, 40), Solid(Hex(0xd0c8c0), 4));
    DrawShape(cr, Path::Ellipse(x, c.h / 2.0 + 34, 18, 40), Solid(Hex(0xd0c8c0), 4));
    // The shaft runs 50 inward and ends at 110 from the side. The gondola starts at 100 and is
    // drawn later, so it hides the joint.
    Stroke(cr, Path::Poly({{x, c.h / 2.0}, {x - side * 50, c.h / 2.0}, {x, c.h / 2.0}}), kSoot, 10);
    DrawRivet(cr, x, c.h / 2.0, 10, kBrass);
  }
  Path s = GondolaShape(c);
  Color wood = Hex(0x8a5a34);
  DrawShape(cr, s, Solid(wood));
  WithClip(cr, s, [&] {
    for (double y = 40; y < c.h; y += 36) Stroke(cr, Path::Rect(0, y, c.w, 0.1), Darker(wood, 0.3), 5);
    Fill(cr, Path::Rect(0, 10, c.w, 22), kBrass);
  });
  // Window positions are fixed rather than scaled from c.w. Odd variants shift the row by 40, so
  // its right end moves from 700 to 740.
  for (int i = 0; i < 4; ++i)
    DrawWindow(cr, 190 + i * 150 + (c.variant % 2) * 40, c.h / 2 - 26, 60, 52, kBrass,
               c.variant == 2 ? Hex(0xffcf6a) : Hex(0xbfe8f0), true);
}

void AirshipTop(cairo_t* cr, const FloorCtx& c, Rng&) {
  double b = c.h - 6;
  // Ropes down to the gondola below.
  for (double x : {200.0, c.w - 200.0})
    Stroke(cr, Path::Poly({{x, b - 60}, {x + (x < c.w / 2 ? 40 : -40), b}, {x, b - 60}}), kSoot, 7);
  Path env = Path::Ellipse(c.w / 2.0, c.h * 0.42, c.w / 2.0 - 16, c.h * 0.38);
  DrawShape(cr, env, Solid(Hex(0xd8a05a)));
  WithClip(cr, env, [&] {
    // Concentric ellipses give the envelope its curved seams. They are slightly taller than the
    // envelope, so the clip cuts off their ends. fabs keeps the half width positive once x passes
    // the middle: for c.w = 900 the values run 330, 190, 50, 90, 230, 370.
    for (double x = 120; x < c.w; x += 140)
      Stroke(cr, Path::Ellipse(c.w / 2.0, c.h * 0.42, std::fabs(c.w / 2 - x), c.h * 0.4), Darker(Hex(0xd8a05a), 0.25),
             5);
  });
  DrawShape(cr, Path::Poly({{c.w - 40.0, c.h * 0.42}, {c.w - 6.0, c.h * 0.2}, {c.w - 6.0, c.h * 0.64}}, 6),
            Solid(kCopper, 5));
}

}  // namespace

void RegisterFactoryFloors(SpriteRegistry& reg) {
  for (int level = 0; level < 3; ++level) {
    std::string name = "gear" + std::to_string(level + 1);
    // The lambdas capture level by value, so each building keeps its own level after the loop
    // moves on.
    RegisterBuilding(reg, {"factory", name, 3, 230, level == 2, MachineShape,
                           [level](cairo_t* cr, const FloorCtx& c, Rng& r) { Machine(cr, c, r, level); },
                           [level](cairo_t* cr, const FloorCtx& c, Rng& r) { MachineTop(cr, c, r, level); }});
  }
  RegisterBuilding(reg, {"factory", "clock", 3, 320, false, ClockShape, ClockFloor, ClockTop});
  RegisterBuilding(reg, {"factory", "car", 3, 150, false, CarShape, Car, CarTop});
  RegisterBuilding(reg, {"factory", "airship", 3, 260, false, GondolaShape, Airship, AirshipTop});
}

}  // namespace artgen
