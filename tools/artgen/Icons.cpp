// Icons: currencies, hearts, lock, egg, weapon boxes, skills (with the slide-bar art of the
// attack and jump buttons), store products and the small setting and link symbols.
#include <cmath>
#include <string>

#include "Draw.h"
#include "Palette.h"
#include "SpriteRegistry.h"

namespace artgen {
namespace {

Look IL(Color c, double outline = 6) {
  Look l = Solid(c, outline);
  l.light = 0.5;
  return l;
}

// All measures are shares of `s` about (cx, cy), so one drawing serves every chest size. The glow
// goes first to stay behind the wood.
void Chest(cairo_t* cr, double cx, double cy, double s, Color wood, Color band, bool glow) {
  if (glow) Glow(cr, cx, cy, s * 0.75, band.WithAlpha(0.6));
  Path body = Path::RoundRect(cx - s * 0.42, cy - s * 0.12, s * 0.84, s * 0.48, s * 0.06);
  Path lid = Path::Custom([&](cairo_t* k) {
    cairo_move_to(k, cx - s * 0.44, cy - s * 0.1);
    cairo_line_to(k, cx - s * 0.44, cy - s * 0.22);
    cairo_curve_to(k, cx - s * 0.4, cy - s * 0.46, cx + s * 0.4, cy - s * 0.46, cx + s * 0.44, cy - s * 0.22);
    cairo_line_to(k, cx + s * 0.44, cy - s * 0.1);
    cairo_close_path(k);
  });
  DrawShape(cr, body, IL(wood));
  // The lid reaches slightly below the top of the body and is drawn over it, which hides the
  // joint: with s 150 and cy 86 the body starts at y 68 and the lid ends at 71.
  DrawShape(cr, lid, IL(Lighter(wood, 0.1)));
  // Each band is a strip taller than the whole chest, cut once by the body and once by the lid,
  // because the two have different outlines.
  for (double x : {cx - s * 0.28, cx + s * 0.28}) {
    WithClip(cr, body, [&] { Fill(cr, Path::Rect(x - s * 0.05, cy - s, s * 0.1, 2 * s), band); });
    WithClip(cr, lid, [&] { Fill(cr, Path::Rect(x - s * 0.05, cy - s, s * 0.1, 2 * s), band); });
  }
  // The lock plate straddles the lower edge of the lid, so it has to follow both the wood and the
  // bands.
  DrawShape(cr, Path::RoundRect(cx - s * 0.09, cy - s * 0.16, s * 0.18, s * 0.16, s * 0.03), IL(band, 4));
  Fill(cr, Path::Circle(cx, cy - s * 0.08, s * 0.025), kInk);
}

// Skill icons in 128 px, drawn about the centre.
void SkillIcon(cairo_t* cr, int skill) {
  // `skill` indexes this table unchecked and must be 0 to 4. The order has to match the switch
  // below, the colours in SkillBar and the names in RegisterIcons.
  static const Color bgs[] = {Hex(0x3a6ad8), Hex(0x3fae5a), Hex(0xe8453c), Hex(0xf08a2a), Hex(0x8a5ad8)};
  Look disc = IL(bgs[skill]);
  DrawShape(cr, Path::Circle(64, 64, 54), disc);
  Stroke(cr, Path::Circle(64, 64, 44), Lighter(bgs[skill], 0.3), 4);
  switch (skill) {
    case 0:  // CRITICAL_BUFF: lightning bolt
      DrawShape(cr, Path::Poly({{70, 18}, {40, 70}, {62, 70}, {54, 110}, {88, 52}, {66, 52}}, 3), IL(Hex(0xffe04a)));
      break;
    case 1: {  // GIGANTIC: dragon head
      Path head = Path::Smooth({{36, 76}, {44, 44}, {64, 36}, {84, 44}, {92, 76}, {64, 96}}, 1);
      // `s` mirrors the horn about x 64. Both horns come before the head, which then covers their
      // bases.
      for (int s = -1; s <= 1; s += 2)
        DrawShape(cr, Path::Poly({{64 + s * 14.0, 44}, {64 + s * 34.0, 18}, {64 + s * 26.0, 52}}, 3),
                  IL(Hex(0xf4ecd8), 5));
      DrawShape(cr, head, IL(Hex(0x7fe07a)));
      for (int s = -1; s <= 1; s += 2) Fill(cr, Path::Ellipse(64 + s * 12.0, 62, 6, 4), Hex(0xffe04a));
      Fill(cr, Path::RoundRect(50, 80, 28, 6, 3), kInk);
      break;
    }
    case 2: {  // ONEPUNCHMAN: fist
      DrawShape(cr, Path::RoundRect(34, 40, 60, 50, 18), IL(Hex(0xffd3b0)));
      for (int i = 0; i < 3; ++i)
        Stroke(cr, Path::Line({{50.0 + i * 14, 44}, {50.0 + i * 14, 62}}), Darker(Hex(0xffd3b0), 0.35), 4);
      DrawShape(cr, Path::RoundRect(30, 58, 26, 20, 8), IL(Hex(0xffd3b0), 5));
      // The speed lines shorten downwards: the first runs from x 96 to 110, the last from 108 to
      // 118.
      for (int i = 0; i < 3; ++i)
        Stroke(cr, Path::Line({{96.0 + i * 6, 36.0 + i * 22}, {110.0 + i * 4, 32.0 + i * 22}}), Hex(0xffffff), 5);
      break;
    }
    case 3: {  // SPELL_FLAME: flame
      // The last curve returns to the tip at (64, 18), so closing the path adds no visible edge.
      Path flame = Path::Custom([&](cairo_t* k) {
        cairo_move_to(k, 64, 18);
        cairo_curve_to(k, 100, 52, 96, 104, 64, 106);
        cairo_curve_to(k, 32, 104, 28, 60, 52, 44);
        cairo_curve_to(k, 50, 60, 58, 66, 62, 62);
        cairo_curve_to(k, 56, 48, 60, 30, 64, 18);
        cairo_close_path(k);
      });
      DrawShape(cr, flame, IL(Hex(0xffb02a)));
      DrawShape(cr, Path::Ellipse(64, 86, 14, 18), IL(Hex(0xffe05a), 4));
      break;
    }
    // This has to stay the last label, or get braces, since a later case would jump over the
    // initialisation of `slash` and not compile.
    default:  // SLASH (jump gauge): a crescent slash
      Path slash = Path::Custom([&](cairo_t* k) {
        // The outer arc runs over the top and the inner one comes back from a centre 14 px lower.
        // At the middle the blade spans y 28 to 48, and it narrows towards both ends.
        cairo_arc(k, 64, 70, 42, 1.1 * M_PI, 1.9 * M_PI);
        cairo_arc_negative(k, 64, 84, 36, 1.85 * M_PI, 1.15 * M_PI);
        cairo_close_path(k);
      });
      DrawShape(cr, slash, IL(Hex(0xbff4ff)));
  }
}

// The slide track of a skill button: a tall rounded track with an up arrow, in the skill's colour.
void SkillBar(cairo_t* cr, int skill, double w, double h) {
  static const Color cols[] = {Hex(0x3a6ad8), Hex(0x3fae5a), Hex(0xe8453c), Hex(0xf08a2a), Hex(0x8a5ad8)};
  Color c = cols[skill];
  // A radius of half the inset width makes the ends full half circles: 62 px for a 140 px wide
  // bar. The 8 px inset leaves room for the outer half of the outline stroke.
  Path track = Path::RoundRect(8, 8, w - 16, h - 16, (w - 16) / 2);
  FillLinear(cr, track, {0, 8}, {0, h - 8},
             {{0, Lighter(c, 0.35).WithAlpha(0.95)}, {1, Darker(c, 0.2).WithAlpha(0.95)}});
  DrawOutline(cr, track, kInk, 0);
  Stroke(cr, track, kInk, 8);
  // The chevrons fade downwards, with opacities 0.9, 0.65 and 0.4. At height 420 their tips sit at
  // y 84, 130 and 176.
  for (int i = 0; i < 3; ++i) {
    double y = h * 0.2 + i * 46;
    Stroke(cr, Path::Line({{w / 2 - 26, y + 22}, {w / 2, y}, {w / 2 + 26, y + 22}}), Hex(0xffffff, 0.9 - i * 0.25), 9);
  }
}

void Padlock(cairo_t* cr, double cx, double cy, double s) {
  // The shackle is stroked twice, dark and wide and then light and narrow, which leaves a dark
  // rim: 5.5 px on each side when s is 100. The body comes last and hides the ends of the dark
  // legs.
  Stroke(cr, Path::Custom([&](cairo_t* k) {
           cairo_arc(k, cx, cy - s * 0.1, s * 0.24, M_PI, 2 * M_PI);
           cairo_line_to(k, cx + s * 0.24, cy + s * 0.05);
           // A new start point for the left leg, so that no line runs across from the end of the
           // right one.
           cairo_move_to(k, cx - s * 0.24, cy + s * 0.05);
           cairo_line_to(k, cx - s * 0.24, cy - s * 0.1);
         }),
         kInk, s * 0.2, false);
  Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, cx, cy - s * 0.1, s * 0.24, M_PI, 2 * M_PI); }), Hex(0xb8c2ce),
         s * 0.09, false);
  DrawShape(cr, Path::RoundRect(cx - s * 0.36, cy - s * 0.06, s * 0.72, s * 0.52, s * 0.1), IL(Hex(0xf2c23a)));
  // The circle and the slot below it overlap, so together they read as one keyhole.
  Fill(cr, Path::Circle(cx, cy + s * 0.14, s * 0.07), kInk);
  Fill(cr, Path::RoundRect(cx - s * 0.03, cy + s * 0.16, s * 0.06, s * 0.14, s * 0.02), kInk);
}

void Egg(cairo_t* cr, double cx, double cy, double s) {
  Path egg = Path::Custom([&](cairo_t* k) {
    // The lower control points lie further out than the upper ones, which puts the egg's widest
    // part below its middle.
    cairo_move_to(k, cx, cy - s * 0.46);
    cairo_curve_to(k, cx + s * 0.36, cy - s * 0.44, cx + s * 0.4, cy + s * 0.42, cx, cy + s * 0.44);
    cairo_curve_to(k, cx - s * 0.4, cy + s * 0.42, cx - s * 0.36, cy - s * 0.44, cx, cy - s * 0.46);
    cairo_close_path(k);
  });
  Look l = IL(Hex(0xfff4e0));
  l.lightSpot = true;
  DrawShape(cr, egg, l);
  // The zigzag band runs a full `s` to each side, well past the shell, so the clip gives it its
  // curved ends. Cairo closes an open path when filling it.
  WithClip(cr, egg, [&] {
    Fill(cr,
         Path::Line({{cx - s, cy},
                     {cx - s * 0.2, cy - s * 0.1},
                     {cx, cy + s * 0.06},
                     {cx + s * 0.2, cy - s * 0.1},
                     {cx + s, cy},
                     {cx + s, cy + s * 0.12},
                     {cx - s, cy + s * 0.12}}),
         Hex(0x8ad0ff));
    Fill(cr, Path::Circle(cx - s * 0.14, cy - s * 0.26, s * 0.06), Hex(0xff8ab0));
    Fill(cr, Path::Circle(cx + s * 0.16, cy + s * 0.28, s * 0.07), Hex(0xffd23a));
  });
}

void Toggle(cairo_t* cr, bool on, bool music) {
  DrawShape(cr, Path::RoundRect(14, 14, 100, 100, 26), IL(on ? Hex(0x3fae5a) : Hex(0x8a8e9a)));
  if (music) {
    // Same line twice: the 12 px dark stroke shows 3 px on each side of the 6 px white one. The
    // note heads follow, to cover the feet of the stems.
    Stroke(cr, Path::Line({{54, 84}, {54, 36}, {86, 28}, {86, 76}}), kInk, 12);
    Stroke(cr, Path::Line({{54, 84}, {54, 36}, {86, 28}, {86, 76}}), kWhite, 6);
    for (Pt p : {Pt{46, 86}, Pt{78, 78}}) DrawShape(cr, Path::Ellipse(p.x, p.y, 11, 8), IL(kWhite, 4));
  } else {
    DrawShape(cr, Path::Poly({{34, 52}, {50, 52}, {70, 34}, {70, 94}, {50, 76}, {34, 76}}, 3), IL(kWhite, 4));
    // Sound waves appear only in the on state; they are arcs of radius 14 and 26 about the mouth
    // of the speaker.
    if (on)
      for (int i = 0; i < 2; ++i)
        Stroke(cr, Path::Custom([&](cairo_t* k) { cairo_arc(k, 70, 64, 14 + i * 12.0, -0.3 * M_PI, 0.3 * M_PI); }),
               kWhite, 5);
  }
  // The off strike is drawn last so that it crosses either symbol.
  if (!on) {
    Stroke(cr, Path::Line({{28, 100}, {100, 28}}), kInk, 14);
    Stroke(cr, Path::Line({{28, 100}, {100, 28}}), Hex(0xe8453c), 7);
  }
}

}  // namespace

void RegisterIcons(SpriteRegistry& reg) {
  // Gives every icon the ui group and a centred pivot, leaving only name, size and drawing to the
  // calls below.
  auto add = [&](const std::string& name, int w, int h, DrawFn fn) {
    reg.Add(name, "ui", w, h, 0.5, 0.5, std::move(fn));
  };
  add("icon/coin", 128, 128, [](cairo_t* cr, Rng&) { DrawCoin(cr, 64, 64, 52); });
  add("icon/diamond", 128, 128, [](cairo_t* cr, Rng&) { DrawGem(cr, 64, 68, 108, kDiamond); });
  add("icon/heart", 128, 128, [](cairo_t* cr, Rng&) {
    Look l = IL(kHeart);
    l.lightSpot = true;
    DrawShape(cr, HeartPath(64, 66, 104), l);
  });
  // Uses the same path and position as icon/heart, so the two line up when swapped or stacked.
  // Zero shade and light keep it flat.
  add("icon/heart_outline", 128, 128, [](cairo_t* cr, Rng&) {
    Look l = IL(Hex(0x4a3a4a, 0.55));
    l.shade = 0;
    l.light = 0;
    DrawShape(cr, HeartPath(64, 66, 104), l);
  });
  add("icon/lock", 128, 128, [](cairo_t* cr, Rng&) { Padlock(cr, 64, 70, 100); });
  add("icon/egg", 128, 128, [](cairo_t* cr, Rng&) { Egg(cr, 64, 64, 110); });
  add("icon/box_wood", 160, 160,
      [](cairo_t* cr, Rng&) { Chest(cr, 80, 86, 150, Hex(0xb07a44), Hex(0x7a8290), false); });
  add("icon/box_silver", 160, 160,
      [](cairo_t* cr, Rng&) { Chest(cr, 80, 86, 150, Hex(0xb8c2ce), Hex(0x5a6ad8), false); });
  add("icon/box_gold", 160, 160, [](cairo_t* cr, Rng&) { Chest(cr, 80, 86, 150, Hex(0xf2c23a), Hex(0xe8453c), true); });
  add("icon/star", 128, 128,
      [](cairo_t* cr, Rng&) { DrawShape(cr, Path::Star(64, 68, 54, 24, 5, 0, 6), IL(Hex(0xffd23a))); });
  add("icon/check", 128, 128, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::Circle(64, 64, 52), IL(Hex(0x3fae5a)));
    Stroke(cr, Path::Line({{38, 66}, {56, 84}, {92, 44}}), kWhite, 14);
  });
  add("icon/video", 128, 128, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::RoundRect(12, 28, 104, 72, 18), IL(Hex(0xe8453c)));
    DrawShape(cr, Path::Poly({{52, 46}, {84, 64}, {52, 82}}, 4), IL(kWhite, 0));
  });
  add("icon/no_ads", 128, 128, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::RoundRect(14, 34, 100, 60, 14), IL(Hex(0x5a8ad8)));
    Text(cr, "AD", 64, 80, 38, kWhite, kInk, 0);
    // The ring and the bar come after the text so that they cross it. The bar's ends lie about
    // 53.7 px from the centre, on the ring of radius 54.
    Stroke(cr, Path::Circle(64, 64, 54), kInk, 16);
    Stroke(cr, Path::Circle(64, 64, 54), Hex(0xe8453c), 8);
    Stroke(cr, Path::Line({{26, 102}, {102, 26}}), kInk, 16);
    Stroke(cr, Path::Line({{26, 102}, {102, 26}}), Hex(0xe8453c), 8);
  });
  add("icon/double_coin", 128, 128, [](cairo_t* cr, Rng&) {
    DrawCoin(cr, 48, 58, 36);
    DrawCoin(cr, 76, 70, 36);
    Text(cr, "x2", 86, 118, 34, Hex(0xffe04a), kInk, 6);
  });
  for (int i = 0; i < 3; ++i)
    add("icon/coin_pack/" + std::to_string(i), 160, 160, [i](cairo_t* cr, Rng&) {
      // The packs hold 2, 5 and 8 coins. Their sideways spread grows with the pack too, from about
      // 13 px to 27 and 40 px either way.
      int n = 2 + i * 3;
      // A generator seeded from the pack index, used instead of the one passed in, ties each pile
      // to its own number.
      Rng rng(static_cast<std::uint64_t>(40 + i));
      // The steps share 60 px of height, so larger packs are stacked more tightly: 30 px apart for
      // 2 coins, 7.5 for 8. Later coins cover earlier ones.
      for (int k = 0; k < n; ++k)
        DrawCoin(cr, 80 + rng.Range(-40, 40) * (i + 1) / 3.0, 100 - k * (60.0 / n) - rng.Range(0, 8), 28, 5);
    });
  for (int i = 0; i < 4; ++i)
    add("icon/diamond_pack/" + std::to_string(i), 160, 160, [i](cairo_t* cr, Rng&) {
      if (i >= 2) Glow(cr, 80, 84, 76, Hex(0x9ff0ff, 0.6));
      // Gives 1, 3, 5 and 7 gems, with the large one in the middle drawn first.
      int n = 1 + i * 2;
      for (int k = 0; k < n; ++k) {
        // Steps of 2.4 radians, close to the golden angle, keep neighbours from lining up; odd
        // gems sit 44 px out and even ones 30. The height is squashed to 0.6, so gem 1 lands near
        // (48, 104).
        double a = k * 2.4, r = k == 0 ? 0 : 30 + (k % 2) * 14;
        DrawGem(cr, 80 + std::cos(a) * r, 86 + std::sin(a) * r * 0.6, k == 0 ? 70 : 44, kDiamond, 5);
      }
    });
  // The position in this list sets the colour, the glow (from NOBLE on) and the number of stars,
  // which is the index plus one.
  static const char* packs[] = {"STARTER", "KNIGHT", "NOBLE", "SUPERNOBLE"};
  for (int i = 0; i < 4; ++i)
    add(std::string("icon/package/") + packs[i], 160, 160, [i](cairo_t* cr, Rng&) {
      Color c = i == 0 ? Hex(0x3fae5a) : i == 1 ? Hex(0x5a8ad8) : i == 2 ? Hex(0x8a5ad8) : Hex(0xe8453c);
      if (i >= 2) Glow(cr, 80, 80, 78, Hex(0xfff0a0, 0.6));
      Chest(cr, 80, 90, 140, c, Hex(0xffd23a), false);
      for (int k = 0; k <= i; ++k) DrawShape(cr, Path::Star(40.0 + k * 27, 24, 12, 5, 5), IL(Hex(0xffd23a), 4));
    });
  for (int on = 0; on < 2; ++on) {
    // `on` is captured by value, as are the indexes in the other loops, because the stored drawing
    // may run after the loop variable is gone.
    add(std::string("icon/sound_") + (on ? "on" : "off"), 128, 128, [on](cairo_t* cr, Rng&) { Toggle(cr, on, false); });
    add(std::string("icon/music_") + (on ? "on" : "off"), 128, 128, [on](cairo_t* cr, Rng&) { Toggle(cr, on, true); });
  }
  add("icon/settings", 128, 128, [](cairo_t* cr, Rng&) {
    std::vector<Pt> pts;
    // Radii go 54, 54, 42, 42 in turn, so 32 points make 8 blunt teeth with gaps as wide in angle.
    for (int i = 0; i < 32; ++i) {
      double a = i * M_PI / 16, r = i % 4 < 2 ? 54 : 42;
      pts.push_back({64 + std::cos(a) * r, 64 + std::sin(a) * r});
    }
    DrawShape(cr, Path::Poly(pts, 2), IL(Hex(0x9aa2ae)));
    DrawShape(cr, Path::Circle(64, 64, 18), IL(Hex(0x4a4e5a), 5));
  });
  add("icon/close", 96, 96, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::Circle(48, 48, 40), IL(Hex(0xe8453c)));
    Stroke(cr, Path::Line({{32, 32}, {64, 64}}), kWhite, 10);
    Stroke(cr, Path::Line({{64, 32}, {32, 64}}), kWhite, 10);
  });
  add("icon/leaderboard", 128, 128, [](cairo_t* cr, Rng&) {
    for (int i = 0; i < 3; ++i) {
      // The middle bar is the tallest, then the left, then the right. Each top is 112 minus the
      // height, which keeps all three on one base line.
      double h = i == 1 ? 80 : i == 0 ? 56 : 40;
      DrawShape(cr, Path::RoundRect(16 + i * 34.0, 112 - h, 30, h, 6),
                IL(i == 1   ? Hex(0xffd23a)
                   : i == 0 ? Hex(0xc8ccd4)
                            : Hex(0xd8905a)));
    }
  });
  add("icon/achievement", 128, 128, [](cairo_t* cr, Rng&) {
    // The ribbon goes first; the medal reaches down to y 92 and hides its upper edge at 70.
    DrawShape(cr, Path::Poly({{44, 70}, {36, 118}, {64, 104}, {92, 118}, {84, 70}}, 4), IL(Hex(0xe8453c)));
    DrawShape(cr, Path::Circle(64, 52, 40), IL(Hex(0xffd23a)));
    DrawShape(cr, Path::Star(64, 54, 24, 11, 5), IL(Hex(0xfff0a0), 4));
  });
  add("icon/link_page", 128, 128, [](cairo_t* cr, Rng&) {
    // The game's social page: a speech bubble with a thumbs-up heart.
    DrawShape(cr, Path::Custom([](cairo_t* k) {
                cairo_new_sub_path(k);
                cairo_arc(k, 64, 56, 48, 0, 2 * M_PI);
                cairo_move_to(k, 36, 90);
                cairo_line_to(k, 26, 118);
                cairo_line_to(k, 60, 100);
                cairo_close_path(k);
              }),
              IL(Hex(0x4a6ad8)));
    Fill(cr, HeartPath(64, 58, 50), kWhite);
  });
  add("icon/link_video", 128, 128, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::RoundRect(12, 24, 104, 80, 24), IL(Hex(0xe8283a)));
    DrawShape(cr, Path::Poly({{52, 44}, {86, 64}, {52, 84}}, 4), IL(kWhite, 0));
  });
  add("icon/more_games", 128, 128, [](cairo_t* cr, Rng&) {
    // Column is i % 2 and row i / 2. i % 3 is zero for 0 and 3, so the two orange tiles lie on a
    // diagonal.
    for (int i = 0; i < 4; ++i)
      DrawShape(cr, Path::RoundRect(16 + (i % 2) * 50.0, 16 + (i / 2) * 50.0, 44, 44, 12),
                IL(i % 3 ? Hex(0x3fae5a) : Hex(0xffb02a), 5));
  });
  add("icon/upgrade", 128, 128, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::Poly({{64, 12}, {112, 62}, {84, 62}, {84, 114}, {44, 114}, {44, 62}, {16, 62}}, 6),
              IL(Hex(0x3fae5a)));
  });
  add("icon/exchange", 128, 128, [](cairo_t* cr, Rng&) {
    DrawGem(cr, 40, 46, 56, kDiamond, 5);
    DrawCoin(cr, 88, 84, 28, 5);
    Stroke(cr, Path::SmoothOpen({{40, 84}, {52, 104}, {64, 108}}), kInk, 12);
    Stroke(cr, Path::SmoothOpen({{40, 84}, {52, 104}, {64, 108}}), kWhite, 5);
  });
  add("icon/slide_arrow", 96, 128, [](cairo_t* cr, Rng&) {
    // Only the white strokes fade, to 0.75 and 0.5; the dark ones beneath stay opaque, so lower
    // arrows look darker rather than more transparent.
    for (int i = 0; i < 3; ++i) {
      double y = 24 + i * 34.0;
      Stroke(cr, Path::Line({{16, y + 26}, {48, y}, {80, y + 26}}), kInk, 18);
      Stroke(cr, Path::Line({{16, y + 26}, {48, y}, {80, y + 26}}), Hex(0xffffff, 1 - i * 0.25), 9);
    }
  });

  static const char* skills[] = {"CRITICAL_BUFF", "GIGANTIC", "ONEPUNCHMAN", "SPELL_FLAME", "SLASH"};
  for (int s = 0; s < 5; ++s) {
    add(std::string("skill/") + skills[s], 128, 128, [s](cairo_t* cr, Rng&) { SkillIcon(cr, s); });
    // The bar is drawn to the size passed to SkillBar, so 140 by 420 must be changed in both
    // places together.
    reg.Add(std::string("skill/") + skills[s] + "/bar", "ui", 140, 420, 0.5, 0.5,
            [s](cairo_t* cr, Rng&) { SkillBar(cr, s, 140, 420); });
  }
}

}  // namespace artgen
