// The lobby: a portrait backdrop for each stage reached (the lobby shows the one of the best wave),
// drifting clouds, the bar of page buttons with its raised look for the page shown, the counters'
// pills, the big start button, the rays behind the logo, the guidance hand of the tutorials, the
// dust of the hero's jump and the opening's lightning slash.
#include <cmath>
#include <string>

#include "BackgroundKit.h"
#include "Draw.h"
#include "Palette.h"
#include "SpriteRegistry.h"
#include "UiKit.h"

namespace artgen {
namespace {

constexpr double kW = 540, kH = 960;  // backdrops: half the canvas, stretched over it
constexpr double kFloorY = 585;       // top of the plaza the lobby hero stands on

// Far silhouettes that tell the stage at a glance, washed towards its haze.
void Motifs(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  const std::string& t = p.theme;
  if (t == "forest") {
    for (int i = 0; i < 9; ++i) {
      double x = rng.Range(0, kW), y = kFloorY - rng.Range(40, 160), r = rng.Range(34, 60);
      DrawShape(cr, Path::RoundRect(x - 6, y, 12, r * 1.4, 4), BgLook(Hex(0x7a4a26), p, 0.6));
      DrawShape(cr, Path::Circle(x, y - r * 0.2, r), BgLook(i % 2 ? Hex(0x5caa3c) : Hex(0x4f9a34), p, 0.6));
    }
  } else if (t == "deepsea") {
    for (int i = 0; i < 7; ++i) {
      double x = rng.Range(20, kW - 20), y = kFloorY + 10, h = rng.Range(120, 260);
      Stroke(cr, Path::SmoothOpen({{x, y}, {x + rng.Range(-30, 30), y - h / 2}, {x + rng.Range(-20, 20), y - h}}),
             Haze(Hex(0x2f9a7a), p.haze, 0.5), 14);
    }
    for (int i = 0; i < 14; ++i)
      Stroke(cr, Path::Circle(rng.Range(0, kW), rng.Range(80, kFloorY - 80), rng.Range(5, 14)), Hex(0xffffff, 0.45), 3);
  } else if (t == "sky") {
    for (int i = 0; i < 6; ++i)
      Fill(cr,
           CloudPuff(rng.Range(40, kW - 40), rng.Range(380, kFloorY - 20), rng.Range(160, 260), rng.Range(60, 90), rng),
           Hex(0xffffff, 0.7));
  } else if (t == "desert") {
    DrawShape(cr, Path::Poly({{60, kFloorY}, {170, kFloorY - 170}, {280, kFloorY}}, 4), BgLook(Hex(0xd8a45a), p, 0.55));
    DrawShape(cr, Path::Poly({{250, kFloorY}, {400, kFloorY - 230}, {550, kFloorY}}, 4),
              BgLook(Hex(0xc8944a), p, 0.45));
    for (int i = 0; i < 3; ++i) {
      double x = 60 + i * 200.0, y = kFloorY - 10;
      DrawShape(cr, Path::RoundRect(x - 12, y - 110, 24, 110, 12), BgLook(Hex(0x5a9a4a), p, 0.4));
      DrawShape(cr, Path::RoundRect(x - 40, y - 80, 20, 44, 10), BgLook(Hex(0x5a9a4a), p, 0.4));
    }
  } else if (t == "factory") {
    for (int i = 0; i < 5; ++i) {
      double x = 30 + i * 110.0, h = rng.Range(160, 300);
      DrawShape(cr, Path::Rect(x, kFloorY - h, 70, h + 20), BgLook(Hex(0x8a6a4a), p, 0.55));
      DrawShape(cr, Path::Rect(x + 24, kFloorY - h - 80, 22, 80), BgLook(Hex(0x6a5a4a), p, 0.55));
      Fill(cr, CloudPuff(x + 35, kFloorY - h - 120, 90, 40, rng), Haze(Hex(0x4a4a4a), p.haze, 0.4).WithAlpha(0.6));
    }
    for (int i = 0; i < 2; ++i) {
      double cx = 120 + i * 300.0, cy = 330 + i * 60.0;
      Path gear = Path::Star(cx, cy, 70, 56, 12, 0, 6);
      DrawShape(cr, gear, BgLook(Hex(0xc89a3a), p, 0.6));
      Fill(cr, Path::Circle(cx, cy, 22), Haze(p.skyBottom, p.haze, 0.2));
    }
  } else {  // hell
    for (int i = 0; i < 6; ++i) {
      double x = rng.Range(0, kW), h = rng.Range(120, 260);
      DrawShape(cr, Path::Poly({{x - 50, kFloorY + 10}, {x, kFloorY - h}, {x + 50, kFloorY + 10}}, 6),
                BgLook(Hex(0x4a1a1a), p, 0.45));
    }
    for (int i = 0; i < 20; ++i)
      Fill(cr, Path::Circle(rng.Range(0, kW), rng.Range(100, kFloorY), rng.Range(2, 5)), Hex(0xffa040, 0.7));
  }
}

void Backdrop(cairo_t* cr, const ThemePalette& p, Rng& rng) {
  SkyGradient(cr, p, kW, kH);
  Glow(cr, kW * 0.5, 300, 260, Lighter(p.skyTop, 0.6).WithAlpha(0.5));
  DrawShape(cr, HillBand(kW, kH, kFloorY - 120, 80, 4, rng), BgLook(p.second, p, 0.8));
  Motifs(cr, p, rng);
  // The plaza: a rounded stage the hero stands on, lower in contrast than the pages' buttons.
  Path ground = Path::Rect(0, kFloorY, kW, kH - kFloorY);
  DrawShape(cr, ground, Flat(Haze(p.ground, p.haze, 0.25)));
  Fill(cr, Path::Rect(0, kFloorY, kW, 18), Haze(p.groundTop, p.haze, 0.2));
  DrawShape(cr, Path::Ellipse(kW / 2, kFloorY + 28, 150, 30), BgLook(Lighter(p.groundTop, 0.2), p, 0.2));
  Speckle(cr, ground, 30, 4, 10, Darker(p.ground, 0.2).WithAlpha(0.6), rng);
}

// A tab of the bottom bar; the page shown is raised, brighter and rimmed in gold.
void PageButton(cairo_t* cr, bool on) {
  const double w = 220, h = 200;
  Fill(cr, Path::RoundRect(10, 18, w - 20, h - 22, 36), kInk.WithAlpha(0.35));
  Look l = UL(on ? Hex(0xfff2cc) : Hex(0x5a4a78), 6);
  l.shadeSize = 16;
  DrawShape(cr, Path::RoundRect(10, on ? 6 : 14, w - 20, h - 26, 36), l);
  if (on) Stroke(cr, Path::RoundRect(22, 18, w - 44, h - 50, 28), Hex(0xf7c531), 6);
}

void Hand(cairo_t* cr) {
  // A white glove pointing down at what to tap.
  Look glove = UL(Hex(0xffffff), 6);
  DrawShape(cr, Path::RoundRect(56, 10, 48, 96, 24), glove);
  DrawShape(cr, Path::RoundRect(30, 70, 100, 76, 34), glove);
  for (int i = 0; i < 3; ++i) Stroke(cr, Path::Line({{58.0 + i * 22, 84}, {58.0 + i * 22, 104}}), Hex(0xb8b8c8), 4);
  DrawShape(cr, Path::RoundRect(38, 140, 84, 16, 6), UL(Hex(0xe8453c), 5));
}

}  // namespace

void RegisterLobby(SpriteRegistry& reg) {
  auto add = [&](const std::string& name, int w, int h, DrawFn fn) {
    return &reg.Add(name, "ui", w, h, 0.5, 0.5, std::move(fn));
  };
  for (const ThemePalette& p : Themes()) {
    const ThemePalette* pal = &p;
    add("lobby/bg/" + p.theme, static_cast<int>(kW), static_cast<int>(kH),
        [pal](cairo_t* cr, Rng& rng) { Backdrop(cr, *pal, rng); });
  }
  add("lobby/cloud", 320, 150, [](cairo_t* cr, Rng& rng) {
    Fill(cr, CloudPuff(160, 90, 280, 60, rng), Hex(0xffffff, 0.9));
    Fill(cr, CloudPuff(170, 112, 200, 28, rng), Hex(0xdce8f4, 0.7));
  });
  for (int on = 0; on < 2; ++on)
    add(on ? "lobby/pagebutton_on" : "lobby/pagebutton", 220, 200, [on](cairo_t* cr, Rng&) {
      PageButton(cr, on);
    })->border = {{60, 60, 60, 60}};
  add("lobby/pagebar", 200, 120, [](cairo_t* cr, Rng&) {
    FillLinear(cr, Path::RoundRect(0, 8, 200, 112, 30), {0, 0}, {0, 120}, {{0, Hex(0x3a2a58)}, {1, Hex(0x241a38)}});
    Stroke(cr, Path::Line({{20, 12}, {180, 12}}), Hex(0x8a7ab8), 5);
  })->border = {{40, 40, 40, 40}};
  add("lobby/counter", 300, 100, [](cairo_t* cr, Rng&) {
    DrawShape(cr, Path::RoundRect(8, 8, 284, 84, 42), UL(Hex(0x2a2040, 0.85), 6));
  })->border = {{50, 40, 50, 40}};
  add("lobby/button_start", 420, 200, [](cairo_t* cr, Rng&) {
    Fill(cr, Path::RoundRect(12, 26, 396, 164, 70), kInk.WithAlpha(0.4));
    Look l = UL(Hex(0xf7a531), 8);
    l.shadeSize = 22;
    Path face = Path::RoundRect(12, 10, 396, 164, 70);
    DrawShape(cr, face, l);
    WithClip(cr, face, [&] { Fill(cr, Path::RoundRect(40, 24, 340, 50, 25), Hex(0xffffff, 0.35)); });
  })->border = {{90, 90, 90, 90}};
  add("lobby/sunburst", 512, 512, [](cairo_t* cr, Rng&) {
    for (int i = 0; i < 16; ++i) {
      double a0 = i * M_PI / 8, a1 = a0 + M_PI / 16;
      Fill(cr,
           Path::Poly({{256, 256},
                       {256 + std::cos(a0) * 250, 256 + std::sin(a0) * 250},
                       {256 + std::cos(a1) * 250, 256 + std::sin(a1) * 250}}),
           Hex(0xfff4c0, 0.28));
    }
    Glow(cr, 256, 256, 200, Hex(0xfff4c0, 0.5));
  });
  add("lobby/hand", 160, 160, [](cairo_t* cr, Rng&) { Hand(cr); });
  add("lobby/dust", 128, 128, [](cairo_t* cr, Rng& rng) {
    for (int i = 0; i < 6; ++i)
      DrawShape(cr, Path::Circle(24 + i * 16.0, 80 - rng.Range(0, 30), rng.Range(14, 24)),
                Solid(Hex(0xf0e6d8, 0.9), 0));
  });
  // The logo with room for its glow (the glow fades out well inside the picture).
  add("lobby/logo", 1000, 600, [](cairo_t* cr, Rng&) {
    Glow(cr, 500, 300, 290, Hex(0x9ff0ff, 0.5));
    DrawShape(cr, Path::Poly({{560, 130}, {420, 310}, {500, 310}, {440, 470}, {620, 270}, {530, 270}, {600, 130}}, 6),
              UL(Hex(0xffe04a), 8));
    Text(cr, "STORMFANG", 500, 350, 118, Hex(0xfafcff), kInk, 12);
    Text(cr, "STORMFANG", 500, 344, 118, Hex(0x7fd0ff), kInk, 0);
    Text(cr, "STORMFANG", 500, 337, 118, Hex(0xfafcff), kInk, 0);
  });
  add("lobby/slash", 1000, 300, [](cairo_t* cr, Rng&) {
    Path bolt = Path::Poly({{20, 200}, {420, 120}, {380, 170}, {980, 60}, {560, 200}, {600, 150}, {40, 240}}, 6);
    DrawShape(cr, bolt, UL(Hex(0xfff6a0), 8));
  });
}

}  // namespace artgen
