/*
 * Fits the portrait view into the window and converts points between window, view and canvas
 * coordinates. SetSizes stores the sizes and derives the scale and viewport that the conversions
 * read, so it must run after each size change and before points are converted.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <cmath>

#include "engine/platform/PointerEvent.h"

namespace eng {

PixelRect Screen::Letterbox(int drawableW, int drawableH) {
  if (drawableW <= 0 || drawableH <= 0) return {0, 0, 0, 0};
  // Compare W/H with 9/16 in integers to avoid rounding at exactly 9:16.
  if (static_cast<long long>(drawableW) * kAspectH > static_cast<long long>(drawableH) * kAspectW) {
    // For 1920 x 1080 the width is 607.5, rounded to 608, and the left bar is (1920 - 608) / 2 =
    // 656.
    const int w = static_cast<int>(std::lround(drawableH * static_cast<double>(kAspectW) / kAspectH));
    return {(drawableW - w) / 2, 0, w, drawableH};
  }
  const int h = static_cast<int>(std::lround(drawableW * static_cast<double>(kAspectH) / kAspectW));
  return {0, (drawableH - h) / 2, drawableW, h};
}

void Screen::SetSizes(int drawableW, int drawableH, int windowW, int windowH) {
  drawableW_ = drawableW;
  drawableH_ = drawableH;
  windowW_ = windowW > 0 ? windowW : drawableW;
  windowH_ = windowH > 0 ? windowH : drawableH;
  pixelScale_ = windowW_ > 0 ? static_cast<float>(drawableW_) / static_cast<float>(windowW_) : 1.f;
  viewport_ = Letterbox(drawableW, drawableH);
}

Vec2 Screen::WindowToView(float windowX, float windowY) {
  const float px = windowX * pixelScale_;
  const float py = windowY * (windowH_ > 0 ? static_cast<float>(drawableH_) / static_cast<float>(windowH_) : 1.f);
  // The view's bottom edge becomes 0 and y is flipped. With a 1080 x 2400 drawable and equal
  // window size, the viewport starts at 240 and is 1920 high, so window y 2160 gives 0 and 240
  // gives 1920.
  return {px - static_cast<float>(viewport_.x), static_cast<float>(viewport_.y + viewport_.h) - py};
}

Vec2 Screen::NormalizedToView(float nx, float ny) {
  return WindowToView(nx * static_cast<float>(windowW_), ny * static_cast<float>(windowH_));
}

Vec2 Screen::ViewToCanvas(Vec2 viewPx) {
  // An empty view would divide by zero, so the point is returned unconverted.
  if (viewport_.w <= 0 || viewport_.h <= 0) return viewPx;
  return {viewPx.x * kCanvasWidth / static_cast<float>(viewport_.w),
          viewPx.y * kCanvasHeight / static_cast<float>(viewport_.h)};
}

Vec2 Screen::CanvasToView(Vec2 canvas) {
  return {canvas.x * static_cast<float>(viewport_.w) / kCanvasWidth,
          canvas.y * static_cast<float>(viewport_.h) / kCanvasHeight};
}

void Screen::SetNeverSleep(bool v) {
  neverSleep_ = v;
  // Before video starts only the flag is stored; Window::Open reads it and applies it then.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (v)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace eng
