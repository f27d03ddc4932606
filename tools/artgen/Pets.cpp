// Pets (EPet DRAGON ... PEGASUS): two idle frames, two follow frames (leaning into the flight
// towards +x with speed streaks behind; the game mirrors them for flights to the left) and an icon
// each, plus PEGASUS's separate wings. Higher-tier pets glow brighter and carry more gold.
#include <cmath>
#include <string>

#include "Draw.h"
#include "SpriteRegistry.h"

namespace artgen {
namespace {

// Shared by PetLook and by the InkLine tails and scythe handle, so that limbs and bodies keep
// matching outlines.
constexpr double kPetOutline = 5;
Look PetLook(Color c) {
  Look l = Solid(c, kPetOutline);
  l.light = 0.5;
  return l;
}

// Draws two eyes at cx - gap and cx + gap. Both highlights are offset up and to the left instead
// of being mirrored, so the light seems to come from one side. Callers that paint their own muzzle
// or mouth pass cute = false to leave out the smile.
void PetEyes(cairo_t* cr, double cx, double cy, double gap, double r, bool cute = true) {
  for (int s = -1; s <= 1; s += 2) {
    Fill(cr, Path::Ellipse(cx + s * gap, cy, r * 0.8, r), kInk);
    Fill(cr, Path::Circle(cx + s * gap - r * 0.25, cy - r * 0.35, r * 0.35), kWhite);
  }
  // With y pointing down, an arc from 0.15 to 0.85 pi passes through the bottom of the circle,
  // which makes it a smile.
  if (cute)
    Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, cx, cy + r * 1.2, r * 0.6, 0.15 * M_PI, 0.85 * M_PI); }),
           kInk, 3);
}

// The wing grows from its root at (x, y). Side is -1 or 1 and mirrors it, and s scales it. Lift is
// a fraction of s that raises just the two upper points: s = 40 with lift 0.25 moves them up 10 px
// while the root and the trailing edge stay put, so the wing appears to flap without leaving the
// body.
void PetWing(cairo_t* cr, double x, double y, double side, double s, Color c, bool feathered, double lift) {
  std::vector<Pt> pts;
  if (feathered)
    pts = {{x, y},
           {x + side * s * 0.5, y - s * (0.7 + lift)},
           {x + side * s, y - s * (0.5 + lift)},
           {x + side * s * 0.9, y - s * 0.1},
           {x + side * s * 0.5, y + s * 0.15}};
  else
    pts = {{x, y},
           {x + side * s * 0.6, y - s * (0.6 + lift)},
           {x + side * s, y - s * (0.2 + lift)},
           {x + side * s * 0.7, y},
           {x + side * s * 0.5, y + s * 0.2}};
  DrawShape(cr, feathered ? Path::Smooth(pts, 0.8) : Path::Poly(pts, 4), PetLook(c));
}

// Scatters ornate * 2 + 1 stars, so level 2 gives 5 and level 3 gives 7, while zero or less gives
// none. The seed mixes the level with the frame, which makes the stars jump between idle frames
// but land in the same places whenever that pair is drawn again.
void Sparkles(cairo_t* cr, int ornate, int frame) {
  if (ornate <= 0) return;
  Rng rng(static_cast<std::uint64_t>(ornate * 31 + frame));
  for (int i = 0; i < ornate * 2 + 1; ++i) {
    // The three values are drawn in separate declarators, which fixes their order; as arguments of
    // one call their order would be unspecified. Centres from 12 to 116 with a radius below 9 keep
    // the stars inside a 128 px canvas.
    double x = rng.Range(12, 116), y = rng.Range(12, 116), r = rng.Range(5, 9);
    Fill(cr, Path::Star(x, y, r, r * 0.3, 4), Hex(0xfff6c0, 0.95));
  }
}

// The gold stroke is 4 px wide over 9 px of ink, leaving 2.5 px of outline on both edges of the
// ring.
void Halo(cairo_t* cr, double cx, double cy, double w) {
  Stroke(cr, Path::Ellipse(cx, cy, w, w * 0.28), kInk, 9);
  Stroke(cr, Path::Ellipse(cx, cy, w, w * 0.28), Hex(0xffd23a), 4);
}

// Here y is the base line and w is half the width. The middle point rises a full w and the outer
// ones 0.8 w, so the cat's call with w = 16 gives a crown 32 px wide and 16 px high.
void Crown(cairo_t* cr, double cx, double y, double w) {
  Path c = Path::Poly({{cx - w, y},
                       {cx - w, y - w * 0.8},
                       {cx - w * 0.4, y - w * 0.35},
                       {cx, y - w},
                       {cx + w * 0.4, y - w * 0.35},
                       {cx + w, y - w * 0.8},
                       {cx + w, y}},
                      2);
  DrawShape(cr, c, PetLook(Hex(0xffd23a)));
  Fill(cr, Path::Circle(cx, y - w * 0.3, w * 0.18), Hex(0xe8283a));
}

// Parts are painted from back to front: wings, tail, body, horns, head, then face. Ornate level 1
// turns the horns gold and level 2 also the tail tip; it adds no sparkles here.
void Dragon(cairo_t* cr, int frame, Color body, Color belly, int ornate, bool hooded) {
  // Frame 1 moves the body down 4 px while the lift raises the wing's upper points by 10, so they
  // end up 6 px higher than in frame 0. The opposite movements make the flap visible.
  double bob = frame * 4, lift = frame * 0.25;
  for (int s = -1; s <= 1; s += 2) PetWing(cr, 64 + s * 14, 62 + bob, s, 40, Darker(body, 0.15), false, lift);
  // Tail.
  InkLine(cr, Path::SmoothOpen({{70, 96 + bob}, {98, 104 + bob}, {112, 88 + bob}}), body, 12, kPetOutline);
  DrawShape(cr, Path::Poly({{106, 84 + bob}, {122, 80 + bob}, {116, 96 + bob}}, 2),
            PetLook(ornate >= 2 ? Hex(0xffd23a) : belly));
  Look b = PetLook(body);
  DrawShape(cr, Path::Ellipse(62, 86 + bob, 26, 22), b);
  DrawShape(cr, Path::Ellipse(62, 92 + bob, 15, 13), PetLook(belly));
  // Head with horns.
  for (int s = -1; s <= 1; s += 2)
    DrawShape(cr, Path::Poly({{62 + s * 12.0, 34 + bob}, {62 + s * 22.0, 14 + bob}, {62 + s * 22.0, 38 + bob}}, 2),
              PetLook(ornate >= 1 ? Hex(0xffd23a) : Hex(0xf4ecd8)));
  Look head = PetLook(body);
  head.lightSpot = true;
  DrawShape(cr, Path::Ellipse(62, 50 + bob, 30, 24), head);
  DrawShape(cr, Path::Ellipse(62, 60 + bob, 14, 9), PetLook(belly));
  for (int s = -1; s <= 1; s += 2) Fill(cr, Path::Circle(62 + s * 5.0, 60 + bob, 2), kInk);
  if (hooded) {
    // The arc passes over the top of the head and the curve returns below the eyes, dipping to
    // about y = 66. That covers the nostrils at y = 60, so the hood must come after them and the
    // red eyes after the hood.
    Path hood = Path::Custom([&](cairo_t* k) {
      cairo_arc(k, 62, 50 + bob, 33, M_PI * 0.95, M_PI * 2.05);
      cairo_curve_to(k, 100, 72 + bob, 24, 72 + bob, 29, 46 + bob);
      cairo_close_path(k);
    });
    DrawShape(cr, hood, PetLook(Hex(0x2a1a3a)));
    for (int s = -1; s <= 1; s += 2) Fill(cr, Path::Circle(62 + s * 11.0, 48 + bob, 5), Hex(0xff4a6a));
  } else {
    PetEyes(cr, 62, 46 + bob, 11, 5, false);
  }
}

// The wings, halo and crown are independent switches, while ornate affects just the number of
// sparkles. Wings and tail come first so that the body covers their roots, and the halo and crown
// come after the head so that they sit on top of it.
void Cat(cairo_t* cr, int frame, Color fur, Color stripe, int ornate, bool wings, bool halo, bool crown) {
  double bob = frame * 4;
  if (wings)
    for (int s = -1; s <= 1; s += 2) PetWing(cr, 64 + s * 18, 74 + bob, s, 40, Hex(0xfafcff), true, frame * 0.25);
  InkLine(cr, Path::SmoothOpen({{80, 100 + bob}, {106, 96 + bob}, {108, 74 + bob}}), fur, 11, kPetOutline);
  DrawShape(cr, Path::Ellipse(64, 94 + bob, 24, 18), PetLook(fur));
  for (int s = -1; s <= 1; s += 2) {
    DrawShape(cr, Path::Poly({{64 + s * 10.0, 30 + bob}, {64 + s * 28.0, 18 + bob}, {64 + s * 30.0, 44 + bob}}, 3),
              PetLook(fur));
    Fill(cr, Path::Poly({{64 + s * 18.0, 32 + bob}, {64 + s * 26.0, 26 + bob}, {64 + s * 26.0, 38 + bob}}),
         Hex(0xffa0b0));
  }
  Look head = PetLook(fur);
  head.lightSpot = true;
  Path h = Path::Ellipse(64, 56 + bob, 32, 26);
  DrawShape(cr, h, head);
  // The outer stripes start at y = 30, slightly above the curved edge of the head at that point.
  // Clipping to the head path trims them to its shape.
  WithClip(cr, h, [&] {
    for (int i = -1; i <= 1; ++i)
      Fill(cr, Path::Poly({{64 + i * 10.0 - 3, 30 + bob}, {64 + i * 10.0 + 3, 30 + bob}, {64 + i * 10.0, 44 + bob}}),
           stripe);
  });
  PetEyes(cr, 64, 56 + bob, 12, 5);
  Fill(cr, Path::Poly({{61, 62 + bob}, {67, 62 + bob}, {64, 66 + bob}}), Hex(0xff7f8f));
  // The second whisker starts 5 px below the first but ends 8 px below it, so each pair fans
  // outward.
  for (int s = -1; s <= 1; s += 2)
    for (int w = 0; w < 2; ++w)
      Stroke(cr, Path::Line({{64 + s * 22.0, 62 + bob + w * 5}, {64 + s * 36.0, 60 + bob + w * 8}}), kInk, 2.5);
  if (halo) Halo(cr, 64, 22 + bob, 20);
  if (crown) Crown(cr, 64, 34 + bob, 16);
  Sparkles(cr, ornate, frame);
}

void Ghost(cairo_t* cr, int frame) {
  double bob = frame * 4;
  Path g = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 30, 100 + bob);
    cairo_line_to(k, 30, 56 + bob);
    cairo_curve_to(k, 30, 14 + bob, 98, 14 + bob, 98, 56 + bob);
    cairo_line_to(k, 98, 100 + bob);
    // The wavy hem takes four steps of 17 px from x = 98, ending at 81, 64, 47 and finally 30, the
    // left side where the path began. The step count and width must still add up to 68 if either
    // changes.
    for (int i = 0; i < 4; ++i) {
      double x = 98 - (i + 1) * 17;
      // Subtracting frame * 4 cancels the bob for this control point, so it stays at y = 112 while
      // the rest of the ghost sinks. The hem therefore changes shape between frames instead of
      // just moving.
      cairo_curve_to(k, x + 12, 112 + bob - frame * 4, x + 5, 92 + bob, x, 104 + bob);
    }
    cairo_close_path(k);
  });
  Look l = PetLook(Hex(0xf4f6ff, 0.95));
  l.shadeColor = Hex(0xc8d0f0);
  DrawShape(cr, g, l);
  PetEyes(cr, 64, 54 + bob, 12, 6, false);
  DrawShape(cr, Path::Ellipse(64, 72 + bob, 8, 10), PetLook(Hex(0x5a2a4a)));
  Fill(cr, Path::Ellipse(64, 78 + bob, 5, 4), Hex(0xff7f8f));
}

// One figure serves two pets. The angel flag chooses feathered wings, a white dress, golden hair
// and a halo in place of insect-like wings and pink colours.
void Fairy(cairo_t* cr, int frame, bool angel) {
  double bob = frame * 4;
  Glow(cr, 64, 64 + bob, 56, angel ? Hex(0xfff6c0, 0.7) : Hex(0xffb0e0, 0.6));
  for (int s = -1; s <= 1; s += 2) {
    if (angel)
      PetWing(cr, 64 + s * 10, 70 + bob, s, 44, Hex(0xfafcff), true, frame * 0.25);
    else {
      double lift = frame * 6;
      // The lift shifts the upper wing but not the point it rotates about, and the lower pair is
      // not lifted at all. In frame 1 the upper wings rise 6 px against a 4 px bob, a net 2 px.
      // Multiplying the angle by s mirrors the tilt.
      DrawShape(cr, Path::Ellipse(64 + s * 26, 56 + bob - lift, 22, 14).Rotated(64 + s * 26, 56 + bob, s * -0.5),
                PetLook(Hex(0xbfefff, 0.85)));
      DrawShape(cr, Path::Ellipse(64 + s * 22, 80 + bob, 16, 10).Rotated(64 + s * 22, 80 + bob, s * 0.4),
                PetLook(Hex(0xbfefff, 0.85)));
    }
  }
  DrawShape(cr, Path::Poly({{50, 104 + bob}, {78, 104 + bob}, {70, 74 + bob}, {58, 74 + bob}}, 6),
            PetLook(angel ? Hex(0xfafcff) : Hex(0xff7fb0)));
  Look head = PetLook(Hex(0xffd3b0));
  head.lightSpot = true;
  DrawShape(cr, Path::Circle(64, 56 + bob, 20), head);
  // The arc runs over the top of the head from x = 41 to x = 87, and the curve returns to the
  // arc's start, forming a fringe above the eyes.
  Path hair = Path::Custom([&](cairo_t* k) {
    cairo_arc(k, 64, 56 + bob, 23, M_PI, 2 * M_PI);
    cairo_curve_to(k, 80, 46 + bob, 48, 46 + bob, 41, 56 + bob);
    cairo_close_path(k);
  });
  DrawShape(cr, hair, PetLook(angel ? Hex(0xffe07a) : Hex(0xff8ad0)));
  PetEyes(cr, 64, 60 + bob, 8, 3.5);
  if (angel) Halo(cr, 64, 28 + bob, 18);
}

// The scythe is drawn before the robe, which hides the part of it that passes behind the figure. A
// nonzero ornate selects the brighter blade, and its value also sets the number of sparkles.
void Reaper(cairo_t* cr, int frame, int ornate) {
  double bob = frame * 4;
  // Scythe behind.
  InkLine(cr, Path::Poly({{96, 112 + bob}, {104, 24 + bob}, {100, 60 + bob}}), Hex(0x8a5a34), 7, kPetOutline);
  Path blade = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 104, 24 + bob);
    cairo_curve_to(k, 80, 6 + bob, 46, 12 + bob, 34, 30 + bob);
    cairo_curve_to(k, 54, 22 + bob, 80, 22 + bob, 102, 36 + bob);
    cairo_close_path(k);
  });
  DrawShape(cr, blade, PetLook(ornate ? Hex(0xd8e4ee) : Hex(0xb8c2ce)));
  Path robe = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, 34, 112 + bob);
    cairo_curve_to(k, 30, 60 + bob, 36, 24 + bob, 64, 24 + bob);
    cairo_curve_to(k, 92, 24 + bob, 98, 60 + bob, 94, 112 + bob);
    cairo_close_path(k);
  });
  DrawShape(cr, robe, PetLook(Hex(0x2a1a3a)));
  Fill(cr, Path::Ellipse(64, 54 + bob, 18, 16), Hex(0x0a0610));
  for (int s = -1; s <= 1; s += 2) Fill(cr, Path::Circle(64 + s * 7.0, 54 + bob, 4), Hex(0x9aff5a));
  Sparkles(cr, ornate, frame);
}

// Passing withWings = false leaves out just the wings, so the separate wing sprite can be laid
// over an otherwise identical body. The glow ignores the bob and stays centred in both frames.
void Pegasus(cairo_t* cr, int frame, bool withWings) {
  double bob = frame * 4;
  Glow(cr, 64, 64, 62, Hex(0xfff0a0, 0.55));
  if (withWings)
    for (int s = -1; s <= 1; s += 2) PetWing(cr, 64 + s * 6, 64 + bob, s, 50, Hex(0xfafcff), true, frame * 0.3);
  Color coat = Hex(0xfafaff);
  // Legs, body, neck and head in profile facing right.
  for (double x : {44.0, 54.0, 78.0, 88.0}) DrawShape(cr, Path::RoundRect(x - 4, 84 + bob, 8, 26, 4), PetLook(coat));
  DrawShape(cr, Path::Ellipse(66, 80 + bob, 32, 17), PetLook(coat));
  DrawShape(cr, Path::Poly({{82, 76 + bob}, {90, 44 + bob}, {102, 46 + bob}, {96, 80 + bob}}, 6), PetLook(coat));
  DrawShape(cr, Path::Ellipse(104, 44 + bob, 16, 11).Rotated(104, 44 + bob, 0.4), PetLook(coat));
  Fill(cr, Path::Circle(104, 40 + bob, 3), kInk);
  // Rainbow mane and tail.
  static const Color bow[] = {Hex(0xff7f6e), Hex(0xffd05a), Hex(0x7fd88a), Hex(0x66b7f2)};
  // Each colour is one strand of mane and one of tail. Strands start 5 px lower in the mane and 4
  // px lower in the tail than the one before, so the bands lie side by side and the last colour
  // ends up on top.
  for (int i = 0; i < 4; ++i) {
    Stroke(cr,
           Path::SmoothOpen(
               {{88.0 - i * 3, 40 + bob + i * 5}, {80.0 - i * 4, 52 + bob + i * 5}, {84.0 - i * 2, 66 + bob + i * 4}}),
           bow[i], 5);
    Stroke(cr, Path::SmoothOpen({{36, 72 + bob + i * 4.0}, {22, 80 + bob + i * 5.0}, {20, 98 + bob + i * 3.0}}), bow[i],
           5);
  }
  DrawShape(cr, Path::Poly({{108, 30 + bob}, {114, 14 + bob}, {114, 34 + bob}}, 2), PetLook(Hex(0xffd23a)));
  Sparkles(cr, 3, frame);
}

// The pet number is the index into kPetNames, so the two must stay in step. Number 11 has no case
// of its own and reaches Pegasus through the default, as would any unlisted number. Glows drawn
// here come before the pet and so lie behind it.
void DrawPet(cairo_t* cr, int pet, int frame) {
  switch (pet) {
    case 1:
      return Dragon(cr, frame, Hex(0x5cbf4a), Hex(0xf0e8b0), 0, false);
    case 2:
      return Ghost(cr, frame);
    case 3:
      return Fairy(cr, frame, false);
    case 4:
      return Cat(cr, frame, Hex(0xf2a03a), Hex(0xc8702a), 0, false, false, false);
    case 5:
      Glow(cr, 64, 70, 60, Hex(0xff8a4a, 0.4));
      return Dragon(cr, frame, Hex(0xe8453c), Hex(0xffd08a), 1, false);
    case 6:
      return Reaper(cr, frame, 1);
    case 7:
      return Fairy(cr, frame, true);
    case 8:
      Glow(cr, 64, 64, 62, Hex(0xffe04a, 0.55));
      return Cat(cr, frame, Hex(0xffd23a), Hex(0xe8a82a), 2, false, false, true);
    case 9:
      Glow(cr, 64, 70, 62, Hex(0xb05aff, 0.5));
      return Dragon(cr, frame, Hex(0x6a3ab0), Hex(0xd8c8ff), 2, true);
    case 10:
      Glow(cr, 64, 64, 62, Hex(0xfff6c0, 0.6));
      return Cat(cr, frame, Hex(0xfafaff), Hex(0xd8d8f0), 2, true, true, false);
    default:
      return Pegasus(cr, frame, true);
  }
}

// A follow frame: the idle pose tilted into the flight, squashed a little along it, with streaks
// trailing on the left. Frame 1 has its wings up (the idle frame 1 pose) and the streaks shifted.
void FollowFrame(cairo_t* cr, int pet, int frame) {
  for (int i = 0; i < 3; ++i) {
    // The streaks start at x = 6, 14, 6 in frame 0 and 14, 6, 14 in frame 1, which makes them
    // flicker. Their lengths are 22, 18 and 14 from top to bottom.
    const double y = 46 + i * 20 + frame * 4, x0 = 6 + ((i + frame) % 2) * 8;
    Stroke(cr, Path::Line({{x0, y}, {x0 + 22 - i * 4, y}}), kInk, 9);
    Stroke(cr, Path::Line({{x0, y}, {x0 + 22 - i * 4, y}}), Hex(0xffffff, 0.9), 4);
  }
  cairo_save(cr);
  // Cairo applies these to the drawing in reverse order: the pet's centre (64, 64) moves to the
  // origin, is squashed, turned, then placed at (70, 66). A positive angle turns clockwise with y
  // pointing down, so 0.24 radians, about 14 degrees, dips the right side. Scaling before the turn
  // keeps the squash along the pet's own axes.
  cairo_translate(cr, 70, 66);
  cairo_rotate(cr, 0.24);
  cairo_scale(cr, 0.9, 0.96);
  cairo_translate(cr, -64, -64);
  DrawPet(cr, pet, frame);
  cairo_restore(cr);
}

// Entry 0 just keeps the indices aligned with the pet numbers; registration starts at 1. The
// strings become part of the sprite paths.
const char* kPetNames[] = {"NONE",   "DRAGON", "GHOST",   "FAIRY",        "CAT",      "BIGDRAGON",
                           "REAPER", "ANGEL",  "GOLDCAT", "DRAGONREAPER", "ANGELCAT", "PEGASUS"};

}  // namespace

// Registers five sprites for each of the 11 pets plus two extra for PEGASUS, 57 in total. A new
// pet needs a name, a case in DrawPet and a higher loop bound.
void RegisterPets(SpriteRegistry& reg) {
  for (int pet = 1; pet <= 11; ++pet) {
    std::string base = std::string("pet/") + kPetNames[pet] + "/";
    for (int frame = 0; frame < 2; ++frame)
      reg.Add(base + std::to_string(frame), "pets", 128, 128, 0.5, 0.5,
              [pet, frame](cairo_t* cr, Rng&) { DrawPet(cr, pet, frame); });
    for (int frame = 0; frame < 2; ++frame)
      reg.Add(base + "follow" + std::to_string(frame), "pets", 128, 128, 0.5, 0.5,
              [pet, frame](cairo_t* cr, Rng&) { FollowFrame(cr, pet, frame); });
    reg.Add(base + "icon", "pets", 128, 128, 0.5, 0.5, [pet](cairo_t* cr, Rng&) {
      // Scales the first idle pose to 92 percent about the canvas centre, which adds roughly 5 px
      // of margin on each side.
      cairo_translate(cr, 64, 64);
      cairo_scale(cr, 0.92, 0.92);
      cairo_translate(cr, -64, -64);
      DrawPet(cr, pet, 0);
    });
  }
  // PEGASUS's wings as their own sprite, flapped by its animation over a wingless body frame.
  reg.Add("pet/PEGASUS/wings", "pets", 128, 96, 0.5, 0.3, [](cairo_t* cr, Rng&) {
    // The fixed lift of 0.1 gives a single pose. With s = 54 the wings span x = 4 to 124 and their
    // points lie between about y = 25 and y = 76, inside the shorter 96 px canvas.
    for (int s = -1; s <= 1; s += 2) PetWing(cr, 64 + s * 6, 68, s, 54, Hex(0xfafcff), true, 0.1);
  });
  reg.Add("pet/PEGASUS/body", "pets", 128, 128, 0.5, 0.5, [](cairo_t* cr, Rng&) { Pegasus(cr, 0, false); });
}

}  // namespace artgen
