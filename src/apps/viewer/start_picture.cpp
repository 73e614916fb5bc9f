/*
 * Draws the picture for the SCREEN window in code and gives it back as Spectrum screen bytes.
 * StartPicture owns one canvas and passes it to the drawing functions in turn, so the order of the
 * calls decides what lies on top: the cassette goes over the rainbow, and the face over the
 * cassette. Points and plain boxes are in pixels, while Cells takes character columns and rows of
 * eight pixels each. Shapes are placed against that eight-pixel grid because a Spectrum cell can
 * show just two colours.
 */
#include "apps/viewer/start_picture.h"

#include <initializer_list>
#include <iterator>
#include <string_view>

#include "framework/display/fonts.h"
#include "framework/zx/screen_canvas.h"

namespace mor {
namespace {

using enum Colour;

// Everything is placed so that no cell holds a third colour.

void DrawLoadingStripes(ScreenCanvas& canvas) {
  const Paint leader = Bands(0, 6, {kRed, kCyan});
  // Character row 9 begins at y 72, so these bands start exactly where the lower box does.
  const Paint data = Bands(72, 2,
                           {kBlue, kYellow, kBlue, kBlue, kYellow, kYellow, kBlue, kYellow, kBlue,
                            kYellow, kBlue, kBlue, kYellow, kYellow});
  for (const int column : {0, 31}) {
    canvas.Box(Cells(column, 0, 1, 9), leader);
    canvas.Box(Cells(column, 9, 1, 15), data);
  }
}

void DrawTitle(ScreenCanvas& canvas) {
  // Five bands of eight pixels from y 8 reach y 47, one colour for each character row. The strokes
  // run from y 12 to 43 with a pen of 4 and so stay inside the bands.
  const Paint paint = Bands(8, 8, {kMagenta, kRed, kYellow, kGreen, kCyan});
  const auto stroke = [&](std::initializer_list<Point> points) { canvas.Line(points, paint, 4); };
  // M
  stroke({{21, 43}, {21, 12}, {34, 30}, {47, 12}, {47, 43}});
  // O
  stroke({{66, 12}, {74, 12}, {78, 14}, {80, 18}, {80, 37}, {78, 41}, {74, 43}});
  stroke({{66, 12}, {62, 14}, {60, 18}, {60, 37}, {62, 41}, {66, 43}, {74, 43}});
  // R
  stroke({{93, 43}, {93, 12}, {106, 12}, {110, 14}, {112, 18}, {112, 23}, {110, 27}});
  stroke({{110, 27}, {106, 29}, {93, 29}, {103, 29}, {112, 43}});
  // V and I
  stroke({{124, 12}, {135, 43}, {146, 12}});
  stroke({{159, 12}, {159, 43}});
  // E
  stroke({{189, 12}, {172, 12}, {172, 43}, {189, 43}});
  stroke({{172, 27}, {185, 27}});
  // W
  stroke({{201, 12}, {208, 43}, {217, 23}, {226, 43}, {233, 12}});
}

void DrawRainbow(ScreenCanvas& canvas) {
  constexpr Colour kStripes[] = {kRed, kYellow, kGreen, kCyan};
  canvas.Box(Cells(1, 9, 30, 15), [&](Point at) {
    // Adding x and y makes the stripes diagonal, eight pixels wide. At x 247, y 112 the sum with 1
    // is 360, which gives 45 - 45 = 0, red. Within one cell the sum varies by 14 at most, so a
    // cell meets no more than two stripes.
    const int stripe = (at.x + at.y + 1) / 8 - 45;
    return stripe >= 0 && stripe < std::ssize(kStripes) ? kStripes[stripe] : kNone;
  });
}

void DrawCassette(ScreenCanvas& canvas) {
  canvas.Line({{68, 76}, {187, 76}, {187, 155}, {68, 155}, {68, 76}}, kBlue, 4);
  canvas.Box(Cells(9, 10, 14, 9), kBlue);
  // The blue box spans rows 10 to 18. White takes rows 10 and 11, yellow rows 12 to 16, and blue
  // is left showing in rows 17 and 18.
  canvas.Box(Cells(9, 10, 14, 2), kWhite);
  canvas.Box(Cells(9, 12, 14, 5), kYellow);
  canvas.Text({76, 84}, "LOAD \"\"", CodePageFont, kBlack);
  canvas.Text({154, 84}, "C15", CodePageFont, kRed);
  // The rule ends at x 147, in column 18, and the red text above starts at x 154, in column 19, so
  // black and red share no cell.
  canvas.Box({76, 93, 147, 93}, kBlack);
  for (const Point screw : {Point{68, 76}, {187, 76}, {68, 155}, {187, 155}}) {
    canvas.Disc(screw, 1, kBlack);
  }
  canvas.Line({{84, 159}, {90, 140}, {165, 140}, {171, 159}}, kCyan);
}

// The window and its hubs are the eyes, one of them winking.
void DrawFace(ScreenCanvas& canvas) {
  canvas.Line({{100, 115}, {155, 115}}, kBlack, 16);
  canvas.Disc({103, 115}, 11, kWhite);
  canvas.Disc({103, 115}, 7, kBlack);
  // The six offsets lie about seven pixels from the centre, on the rim of the black disc. The
  // teeth must therefore come after it, or it would cover them.
  for (const Point tooth : {Point{-7, 0}, {-4, -6}, {4, -6}, {7, 0}, {4, 6}, {-4, 6}}) {
    canvas.Disc({103 + tooth.x, 115 + tooth.y}, 1, kWhite);
  }
  canvas.Box({104, 112, 105, 113}, kWhite);
  canvas.Line({{142, 119}, {146, 114}, {152, 112}, {158, 114}, {162, 119}}, kWhite, 1);
  canvas.Line({{106, 146}, {112, 152}, {122, 155}, {133, 155}, {143, 152}, {149, 146}}, kCyan, 1);
}

void DrawSong(ScreenCanvas& canvas) {
  constexpr std::string_view kNotes[] = {
      "......#####",  //
      "...########",  //
      "...###....#",  //
      "...#......#",  //
      "...#......#",  //
      "...#....###",  //
      ".###...####",  //
      "####....##.",  //
      ".##........",
  };
  canvas.Text({202, 88}, "Beeee", SpectrumFont, kCyan);
  canvas.Text({208, 98}, "bip!", SpectrumFont, kYellow);
  // One pattern serves both notes. The magenta one stays in character rows 9 and 10 and the green
  // one in rows 14 and 15, clear of the two words between them.
  canvas.Sprite({200, 114}, kNotes, kGreen);
  canvas.Sprite({226, 73}, kNotes, kMagenta);
}

void DrawPencil(ScreenCanvas& canvas) {
  canvas.Line({{31, 79}, {32, 79}}, kMagenta, 6);
  canvas.Box({25, 80, 38, 87}, Bands(80, 2, {kWhite, kBlack}));
  // From x 25 to 38 the remainder is 4 at x 29 and 34, which leaves three yellow faces of four
  // pixels each.
  canvas.Box({25, 88, 38, 143}, [](Point at) { return at.x % 5 == 4 ? kBlack : kYellow; });
  canvas.Polygon({{25, 144}, {39, 144}, {32, 160}}, kWhite);
  // At y 153 the tip is about six pixels wide, so this line cuts right across it and sets off the
  // point.
  canvas.Box({25, 153, 38, 153}, kBlack);
}

void DrawLooseTape(ScreenCanvas& canvas) {
  // The three lines share their end points, (66, 166) and (48, 173), and so read as one tape. It
  // ends at (32, 162), just under the pencil's point.
  canvas.Line({{112, 161}, {108, 167}, {98, 171}, {84, 172}, {72, 170}, {66, 166}}, kRed, 1);
  canvas.Line({{66, 166}, {69, 162}, {75, 163}, {74, 168}, {64, 173}, {48, 173}}, kRed, 1);
  canvas.Line({{48, 173}, {37, 170}, {32, 162}}, kRed, 1);
}

}  // namespace

ScreenBytes StartPicture() {
  ScreenCanvas canvas;
  DrawLoadingStripes(canvas);
  DrawRainbow(canvas);
  DrawTitle(canvas);
  DrawCassette(canvas);
  DrawFace(canvas);
  DrawSong(canvas);
  DrawPencil(canvas);
  DrawLooseTape(canvas);
  canvas.CentredText(55, "See it before you LOAD it", SpectrumFont, kWhite);
  canvas.Text({16, 180}, "0 OK, pencil ready", SpectrumFont, kWhite);
  return canvas.Bytes();
}

}  // namespace mor
