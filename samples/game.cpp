#include "samples/game.h"

#include <cstdint>
#include <numbers>
#include <string>
#include <utility>

#include "framework/display/fonts.h"
#include "framework/memory/byte_writer.h"
#include "framework/zx/screen_canvas.h"
#include "framework/zx/spectrum_ram.h"
#include "samples/basic_text.h"
#include "samples/sprites.h"
#include "support/builders/basic_builder.h"

namespace mor {
namespace {

constexpr std::uint16_t kCodeAddress = 32768;
constexpr std::uint16_t kUdgAddress = 65368;
constexpr int kUdgCount = 21;
constexpr std::uint16_t kFirstLine = 10;

constexpr std::string_view kLoader = R"(
  10 BORDER 0: PAPER 0: INK 7: CLS
  20 LOAD ""CODE USR "a"
  30 LOAD ""SCREEN$
  40 PAUSE 0
  50 IF INKEY$<>"" THEN GO TO 50
  60 CLS: LOAD ""
)";

// It runs the act at line 100.
constexpr std::string_view kHallOfFame = R"(
  20 DIM n$(3,6): DIM s(3)
  30 FOR i=1 TO 3: READ n$(i),s(i): NEXT i
  40 DATA "Ada",90,"Bert",60,"Cleo",30
  50 LET score=0: CLS: PRINT INK 6;t$: GO SUB 100
  60 CLS: PRINT INK 6;"\d\e HALL OF FAME"'"\f\g"
  70 FOR i=1 TO 3: PRINT 'n$(i),s(i): NEXT i
  80 PRINT ' FLASH 1;"You",score
  90 PAUSE 100: PAUSE 0: GO TO 50
)";

constexpr std::string_view kCatch = R"(
  100 REM Catch the cheese: O and P
  110 LET x=15: FOR i=1 TO 10
  120 LET c=INT (RND*16)+8
  130 FOR y=2 TO 20: PRINT AT y-1,c;" ";AT y,c; INK 6;"\b"
  140 LET x=x+(INKEY$="p" AND x<29)-(INKEY$="o" AND x>0)
  150 PRINT AT 21,x; INK 5;" \a ": PAUSE 3: NEXT y
  160 IF c=x+1 THEN LET score=score+10: BEEP 1/10,12
  170 PRINT AT 20,c;" ": NEXT i: RETURN
)";

constexpr std::string_view kMaze = R"(
  100 REM A new maze every time
  110 FOR y=152 TO 8 STEP -8: FOR x=8 TO 240 STEP 8
  120 LET c=RND<1/2
  130 INK 3+INT (y/40): PLOT x,y: DRAW 8*c,8*c-8
  140 NEXT x: LET score=score+4: NEXT y
  150 INK 7: PRINT AT 3,0;"\a";AT 20,31;"\b"
  160 PAUSE 0: RETURN
)";

constexpr std::string_view kCurves = R"(
  100 REM Two pendulums and a pen
  110 LET x=INT (RND*4)+2
  120 LET y=x+1
  130 FOR i=0 TO 2*PI STEP PI/300
  140 PLOT INK 5;128+120*SIN (x*i),80+72*SIN (y*i)
  150 NEXT i: LET score=10*(x+y)
  160 PRINT AT 0,20;"\c Tea time": PAUSE 0: RETURN
)";

Bytes Program(std::string_view title, Act act) {
  const std::string_view lines = act == Act::kCatch ? kCatch : act == Act::kMaze ? kMaze : kCurves;
  return Joined({BasicProgram("10 LET t$=\"" + std::string(title) + '"'), BasicProgram(kHallOfFame),
                 BasicProgram(lines)});
}

// One of each kind, as a game would leave them.
Bytes Variables(std::string_view title) {
  return Joined({
      StringVariable('t', title),
      CharacterArray('n', {3, 6}, "Ada   Bert  Cleo  "),
      NumberArray('s', {3}, {90, 60, 30}),
      ForVariable('i', {.value = 4, .limit = 3, .line = 70, .statement = 2}),
      NumberVariable("score", 70),
      NumberVariable("x", 15),
      NumberVariable("c", std::numbers::pi / 4),
  });
}

// Cell by cell, in reading order.
void AppendCells(ByteWriter& out, SpriteArt art) {
  for (std::size_t top = 0; top < art.size(); top += 8) {
    for (std::size_t left = 0; left < art.front().size(); left += 8) {
      for (std::size_t y = top; y < top + 8; ++y) {
        const std::string_view row = y < art.size() ? art[y].substr(left, 8) : "";
        std::uint8_t bits = 0;
        for (std::size_t x = 0; x < row.size(); ++x) bits |= (row[x] == '#') << (7 - x);
        out.Byte(bits);
      }
    }
  }
}

// Those that no sprite takes are still the letters that a Spectrum starts with.
Bytes Udgs() {
  ByteWriter out;
  for (const SpriteArt art :
       {SpriteArt(kMouse), {kCheese}, {kCup}, {kPorter}, {kTeapot}, {kFish}}) {
    AppendCells(out, art);
  }
  for (int udg = out.Size() / 8; udg < kUdgCount; ++udg) out.Append(SpectrumFont['A' + udg]);
  return out.Finish();
}

// Takes PROG, VARS and E LINE as set.
void SetSystemVariables(MachineState& machine) {
  constexpr std::pair<int, std::uint8_t> kBytes[] = {
      {23552, 255},   // KSTATE: no key is down.
      {23556, 255},   //
      {23560, '\r'},  // LAST K
      {23561, 35},    // REPDEL
      {23562, 5},     // REPPER
      {23608, 64},    // RASP
      {23610, 255},   // ERR NR
      {23611, 0xCC},  // FLAGS
      {23620, 255},   // NSPPC
      {23623, 2},     // SUBPPC
      {23624, 7},     // BORDCR
      {23659, 2},     // DF SZ
      {23688, 33},    // S POSN
      {23689, 24},    //
      {23693, 7},     // ATTR P
      {23695, 7},     // ATTR T
  };
  const int e_line = machine.ram[kELineOffset] | machine.ram[kELineOffset + 1] << 8;
  const std::pair<int, int> words[] = {
      {23606, 15360},            // CHARS
      {23613, machine.sp},       // ERR SP
      {23621, 90},               // PPC
      {23625, kFirstLine},       // E PPC
      {23631, 23734},            // CHANS
      {23633, 23739},            // CURCHL
      {23643, e_line},           // K CUR
      {23649, e_line + 2},       // WORKSP
      {23651, e_line + 2},       // STKBOT
      {23653, e_line + 2},       // STKEND
      {23656, 23698},            // MEM
      {23670, 1982},             // SEED
      {23672, 9000},             // FRAMES
      {23675, kUdgAddress},      // UDG
      {23730, kUdgAddress - 1},  // RAMTOP
      {23732, 65535},            // P-RAMT
  };
  for (const auto& [address, byte] : kBytes) Poke(machine, address, Bytes{byte});
  for (const auto& [address, word] : words) PokeWord(machine, address, word);

  int stream = 23568;  // STRMS: the channels of the streams -3 to 3.
  for (const int channel : {1, 6, 11, 1, 1, 6, 16}) {
    PokeWord(machine, std::exchange(stream, stream + 2), channel);
  }
}

// The border answers to the keyboard, to show that the machine is alive.
constexpr std::uint8_t kShowPicture[] = {
    0xF3,        //        DI
    0xAF,        // again: XOR A
    0xDB, 0xFE,  //        IN A,(254)
    0x2F,        //        CPL
    0xE6, 0x07,  //        AND 7
    0xD3, 0xFE,  //        OUT (254),A
    0x18, 0xF6,  //        JR again
};

}  // namespace

MachineState GameMachine(const SamplePicture& picture, Act act) {
  MachineState machine{.pc = kCodeAddress, .iff1 = false, .iff2 = false, .border = 0};
  Poke(machine, kRamStart, picture.screen);
  LoadBasic(machine, Program(picture.title, act), Variables(picture.title));
  SetSystemVariables(machine);
  Poke(machine, kCodeAddress, kShowPicture);
  Poke(machine, kUdgAddress, Udgs());
  return machine;
}

Tape GameTape(const SamplePicture& picture, Act act) {
  return Tape()
      .Program(picture.title, BasicProgram(kLoader), {}, kFirstLine)
      .Code("graphics", Udgs(), kUdgAddress)
      .Code("picture", picture.screen)
      .Program("game", Program(picture.title, act), Variables(picture.title), kFirstLine);
}

}  // namespace mor
