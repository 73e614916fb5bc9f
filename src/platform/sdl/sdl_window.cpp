/*
 * Draws the graphics screen into an SDL window by way of a 32-bit picture of the plain size. Show
 * compares each new screen with the last one, converts the rows that differ and sends them,
 * scaled, to the window's surface. Repaint sends the whole picture again from that stored copy, so
 * it needs no Graphics. Both take the window's surface afresh every time, since SDL replaces it
 * when the window changes size.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace mor {
namespace {

constexpr int kNoDisplayError = -2;
constexpr int kNoWindowError = -3;

// SDL falls back on these without a word. A window of theirs would never be seen or get a key.
bool IsInvisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// 0 when not even the plain size fits.
int WholeScale(int width, int height) {
  return std::min(width / kScreenWidth, height / kScreenHeight);
}

int OpeningScale() {
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Should the bounds be unavailable, the rectangle stays empty and the window opens at the plain
  // size.
  return std::max(1, WholeScale(desktop.w, desktop.h));
}

// Where the picture goes. It shrinks only for a window manager that ignores the minimum size.
SDL_Rect PictureArea(const SDL_Surface& canvas) {
  const int scale = WholeScale(canvas.w, canvas.h);
  // A canvas 2.5 screens wide and 3 high gets scale 2. Below scale 1 the tighter of the two sides
  // sets the width, and the height follows from it.
  const int width = scale > 0 ? scale * kScreenWidth
                              : std::min(canvas.w, canvas.h * kScreenWidth / kScreenHeight);
  const int height = width * kScreenHeight / kScreenWidth;
  return {(canvas.w - width) / 2, (canvas.h - height) / 2, width, height};
}

std::uint32_t TrueColour(DacColour colour) {
  // Repeats the top two bits at the bottom so that the range is filled: 63 becomes 252 | 3 = 255,
  // where a plain shift would stop at 252.
  const auto widen = [](std::uint32_t six_bits) { return six_bits << 2 | six_bits >> 4; };
  return widen(colour.red) << 16 | widen(colour.green) << 8 | widen(colour.blue);
}

}  // namespace

std::optional<GraphicsError> SdlWindow::Open(const std::string& title) {
  // SDL holds off the screensaver unless told otherwise. The hints have to be set before the video
  // subsystem starts and the window is created.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The order matters: there is a driver to name only once the subsystem runs.
  if (!video_.emplace(SDL_INIT_VIDEO).Running() || IsInvisible(SDL_GetCurrentVideoDriver())) {
    return GraphicsError{kNoDisplayError, "No display found (check DISPLAY or WAYLAND_DISPLAY)"};
  }
  // Only X takes plain pixels from SDL; the other drivers need the graphics card after all.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

  const int scale = OpeningScale();
  // Hidden until its surface is known to work, so that a failure shows no window.
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 scale * kScreenWidth, scale * kScreenHeight,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
  picture_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888));
  if (!window_ || !picture_ || SDL_GetWindowSurface(window_.get()) == nullptr) {
    return GraphicsError{kNoWindowError, std::string("No window (") + SDL_GetError() + ")"};
  }
  SDL_SetWindowMinimumSize(window_.get(), kScreenWidth, kScreenHeight);
  SDL_ShowWindow(window_.get());
  // Characters arrive as SDL_TEXTINPUT events, which SDL sends only while text input is on.
  SDL_StartTextInput();
  return std::nullopt;
}

void SdlWindow::Show(const Graphics& graphics) {
  Palette palette{};
  for (int i = 0; i < kPcColours; ++i) {
    // A colour is looked up twice: its palette register names the DAC register that holds the
    // shade.
    const std::uint8_t dac_register = graphics.PaletteRegister(static_cast<PcColour>(i));
    palette[i] = TrueColour(graphics.DacRegister(dac_register));
  }
  // With a new palette every row must be converted again, even where its pixels are the same.
  const bool recoloured = palette != palette_;
  palette_ = palette;

  // Starts as an empty range, with top below bottom, so nothing is sent when no row differs.
  int top = kScreenHeight;
  int bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const int start = y * kScreenWidth;
    const auto row = graphics.Pixels().subspan(start, kScreenWidth);
    if (!recoloured && std::memcmp(row.data(), &pixels_[start], row.size()) == 0) continue;
    std::ranges::copy(row, &pixels_[start]);
    // At 32 bits a pixel the surface's rows have no padding, so one start index serves both
    // arrays.
    std::ranges::transform(
        row, static_cast<std::uint32_t*>(picture_->pixels) + start,
        [&](PcColour pixel) { return palette[static_cast<int>(pixel) % kPcColours]; });
    top = std::min(top, y);
    bottom = y;
  }
  // One block from the first changed row to the last: changes in rows 10 and 20 send 11 rows.
  if (top <= bottom) SendRows(top, bottom - top + 1);
}

bool SdlWindow::NeedsRepaint(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

void SdlWindow::Repaint() {
  SDL_Surface* const canvas = SDL_GetWindowSurface(window_.get());
  if (canvas == nullptr) return;
  // Blackens the border, which the picture does not cover.
  SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 0, 0, 0));
  SDL_Rect area = PictureArea(*canvas);
  SDL_BlitScaled(picture_.get(), nullptr, canvas, &area);
  SDL_UpdateWindowSurface(window_.get());
}

void SdlWindow::SendRows(int top, int count) {
  SDL_Surface* const canvas = SDL_GetWindowSurface(window_.get());
  if (canvas == nullptr) return;
  const int scale = WholeScale(canvas->w, canvas->h);
  // A shrunken picture has no whole number of canvas pixels for each row, so all of it is drawn.
  if (scale == 0) {
    Repaint();
    return;
  }
  const SDL_Rect area = PictureArea(*canvas);
  const SDL_Rect from{0, top, kScreenWidth, count};
  // At scale 2, 11 rows from row 10 land 20 pixels below the picture's top and are 22 high.
  SDL_Rect to{area.x, area.y + top * scale, area.w, count * scale};
  SDL_BlitScaled(picture_.get(), &from, canvas, &to);
  SDL_UpdateWindowSurfaceRects(window_.get(), &to, 1);
}

}  // namespace mor
