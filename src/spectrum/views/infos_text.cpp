/*
 * Turns the open file into the lines of the INFOS window, and the value of a setting into its
 * word. InfosLines begins with the lines that every file gets, then branches on what was opened: a
 * snapshot, a tape, a screen, a text or a user file. The helpers append to one shared list, so the
 * order of the calls is the order on the screen. A setting line holds its label and its Option but
 * not its value, which InfosSettingValue looks up separately; both take their words from
 * kSettings.
 */
#include "spectrum/views/infos_text.h"

#include <initializer_list>
#include <string_view>

#include "framework/files/file_names.h"
#include "framework/text/date_text.h"
#include "framework/text/fields.h"
#include "framework/text/line_chars.h"
#include "framework/text/number_text.h"
#include "framework/text/strings.h"

namespace mor {
namespace {

using Lines = std::vector<InfosLine>;

// The labels at the left, such as "Size:  ", are all this long.
constexpr int kLabelWidth = 7;

struct SettingWords {
  // The words stand in the order of the option's values, parted by bars, so a new word in the
  // middle changes the meaning of the values behind it.
  std::string_view label;
  std::string_view choices;
};

constexpr std::string_view kNoOrYes = "No|Yes";
// The number in each name is the option value that selects it: value 7 takes the eighth field,
// "white(7)".
constexpr std::string_view kColourNames =
    "black (0)|blue (1)|red (2)|magenta(3)|green(4)|cyan(5)|yellow(6)|white(7)";

// The array is indexed by Option, so the rows must keep the order of the enumerators. A row out of
// place would give one setting the label and words of another.
constexpr EnumArray<Option, SettingWords, 8> kSettings{{{
    {"  First tape block:", "Program|Bytes"},
    {"  Spectrum type:", "48k|128k"},
    {"  Display moving attrs?", kNoOrYes},
    {"  Display color attribs?", kNoOrYes},
    {"  Display system colour?", kNoOrYes},
    {"  Display UDG as original?", kNoOrYes},
    {"  Default listing ink:", kColourNames},
    {"  Default listing paper:", kColourNames},
}}};

constexpr std::string_view kHardwareNames =
    "Spectrum 48k|Spectrum 48k+IF1|Spectrum 128k|Spectrum 128k+IF1|Spectrum 48k+IF1+SamRam|"
    "Spectrum 48k+M.G.T.";

void Add(Lines& lines, std::initializer_list<std::string> texts) {
  for (const std::string& text : texts) lines.push_back({text});
}

// The emulator that a format belongs to.
std::string CreditLine(FileKind kind) {
  // The blanks put the text under the words behind "Type:", since it makes up the second line of
  // that entry.
  const auto credit = [](const std::string& authors, const std::string& emulator) {
    return Blanks(kLabelWidth) + authors + " \"" + emulator + "\"";
  };
  // This format is told by type and layout together, so it is compared before the switch, which
  // sees only the type. A tape of another layout falls through to the default.
  if (kind == FileKind{FileType::kTape, TapeLayout::kWarajevo}) {
    return credit("D. Kustic & E. Tavic's", "WARAJEVO");
  }
  switch (kind.type) {
    case FileType::kSp: return credit("Tomas Ravisco's", "SPECTRUM");
    case FileType::kOldSp: return credit("Iker Ustarro's", "VGASPEC");
    case FileType::kSna: return credit("Leif Vandrup's", "JPP");
    case FileType::kSem: return credit("Ulf Kellrot's", "SPECEMU");
    case FileType::kPrg: return credit("Rory Dorran's", "SPECEM");
    default: return credit("Ansel Brekka's", "Z80");
  }
}

// The settings from `first` to `last`.
void InfosAddSettings(Lines& lines, Option first, Option last) {
  // The empty text parts the settings from the facts above them, and 20 line characters underline
  // the heading, which is itself 20 characters long.
  Add(lines, {"", "Changeable settings:", CharString(kHorizontalLine, 20)});
  // Both ends are included. The loop counts in int because an enumeration has no increment, and
  // the Option is stored with the label to tell which setting the line stands for.
  for (int n = static_cast<int>(first); n <= static_cast<int>(last); ++n) {
    lines.push_back({std::string(kSettings[Option{n}].label), Option{n}});
  }
}

// Draws the registers as a table of two halves, the main set mostly at the left and the alternate
// set at the right. The vertical bars and the joints of the two rules must meet in the same
// column, so `rule` and `row` share their widths.
void InfosAddRegisters(Lines& lines, const Registers& r) {
  // The joint follows 7 blanks and 16 line characters, so it stands in column 24.
  const auto rule = [](char joint) {
    return Blanks(kLabelWidth) + CharString(kHorizontalLine, 16) + joint +
           CharString(kHorizontalLine, 18);
  };
  // The left half is padded to 7 + 16 = 23 characters, which puts the bar in column 24, under the
  // joint of the rule. A longer register text at the left needs a wider field here and a longer
  // line in `rule`.
  const auto row = [](const std::string& left, const std::string& right) {
    return LeftInField(left, kLabelWidth + 16) + kVerticalLine + " " + right;
  };
  Add(lines,
      {"",
       row("Regs:  A=" + ByteToHex(r.a) + " F=" + ByteToHex(r.f) + " I=" + ByteToHex(r.i),
           "A'=" + ByteToHex(r.alt_a) + " F'=" + ByteToHex(r.alt_f) + " R=" + ByteToHex(r.r)),
       rule(kCross),
       row("       BC=" + WordToHex(r.bc) + " DE=" + WordToHex(r.de),
           "BC'=" + WordToHex(r.alt_bc) + " DE'=" + WordToHex(r.alt_de)),
       row("       HL=" + WordToHex(r.hl) + " IF=" + IntToText(r.iff1),
           "HL'=" + WordToHex(r.alt_hl) + " IF2=" + IntToText(r.iff2)),
       row("       PC=" + WordToHex(r.pc) + " SP=" + WordToHex(r.sp),
           "IX =" + WordToHex(r.ix) + " IY =" + WordToHex(r.iy)),
       rule(kUpTee), ""});
}

void AddZ80Details(Lines& lines, const Z80HeaderRecord& header) {
  // "On " has a blank at its end to be as long as "Off".
  const auto flag_word = [](bool on) { return std::string(on ? "On " : "Off"); };
  Add(lines, {"       OUT 7ffd=" + ByteToHex(header.last_out_7ffd),
              "       OUT fffd=" + ByteToHex(header.last_out_fffd), "",
              "Emul.: R-Reg.  =" + flag_word(header.r_emulation),
              "       LDIR    =" + flag_word(header.ldir_emulation),
              "       Issue2  =" + flag_word(header.issue2_emulation),
              "       Dbl.INTs=" + flag_word(header.double_interrupt_frequency)});
}

void AddSnapshot(Lines& lines, const Snapshot& snapshot, FileKind kind,
                 const Z80HeaderRecord& z80_header) {
  // The header sits in the load buffer and is passed in for every kind of snapshot, but it is read
  // only for a .z80 file. The other kinds are shown as a plain 48k machine.
  const bool is_z80 = kind.type == FileType::kZ80;
  const Z80HardwareKind hardware = is_z80 ? z80_header.hardware : Z80HardwareKind::k48;

  Add(lines, {"Type:  Snapshot File, usable by", CreditLine(kind)});
  if (is_z80) Add(lines, {"Vers.: V." + IntToText(z80_header.version)});
  // The enumerator is itself the field number here, without the + 1 that InfosSettingValue needs
  // for option values.
  Add(lines, {"Hardw.:" + GetField(kHardwareNames, static_cast<int>(hardware))});
  InfosAddRegisters(lines, snapshot.registers);
  // The interrupt mode and the border are optional: a snapshot without them gets no line, rather
  // than a made-up value.
  if (const auto mode = snapshot.interrupt_mode) {
    Add(lines, {"Modes: IM      =" + IntToText(*mode)});
  }
  if (const auto border = snapshot.stored_border) {
    Add(lines, {"       BORDER  =" + IntToText(*border)});
  }
  if (is_z80) AddZ80Details(lines, z80_header);
  if (kind.type == FileType::kSp) {  // Its reader accepts no other length or start.
    Add(lines,
        {"", "RAM:   LENGTH  =" + IntToText(kRamSize), "       START   =" + IntToText(kRamStart)});
  }
  InfosAddSettings(lines, Option::kCursorCodes, Option::kListingPaper);
}

void AddTape(Lines& lines, const TapeBlockList& list, FileKind kind) {
  Add(lines, {"Type:  TAPE-Image File, usable by", CreditLine(kind), "Hardw.:All Spectrums", "",
              "Blocks:" + IntToText(TapeBlockCount(list))});
  // A tape offers its settings from kMachine on, a snapshot only from kCursorCodes on; both lists
  // end with kListingPaper.
  InfosAddSettings(lines, Option::kMachine, Option::kListingPaper);
}

void AddText(Lines& lines, const TextView& view, std::int32_t file_size) {
  Add(lines, {"Type:  ASCII-file", "Lines: " + IntToText(TextViewCountLines(view)),
              "Status:" + RealToText(TextViewPercentLoaded(view, file_size), 5, 1) + " % loaded"});
}

void AddCommonLines(Lines& lines, const OpenFile& open, const ConfigValues& config, int width) {
  const FileIdentity& identity = open.entry->identity;
  const DateTime time = UnpackTime(identity.time);
  const ConfigValues::Miscellaneous& formats = config.miscellaneous;
  // The label takes 7 columns of the window, so a window 40 wide leaves 33 for the path.
  Add(lines, {"File:  " + ShortenPath(open.full_name, width - kLabelWidth), "",
              "Size:  " + IntToText(identity.size), "CRC:   " + ChecksumToHex(identity.checksum),
              "Time:  " + FormatTime(formats.time_format, time.hour, time.minute, time.second),
              "Date:  " + FormatDate(formats.date_format, time.day, time.month, time.year), ""});
}

}  // namespace

std::vector<InfosLine> InfosLines(const CurrentFile& file, int width) {
  // Without an open file there are no lines at all, not even the common ones.
  if (!file.open) return {};
  const OpenFile& open = *file.open;
  const FileKind kind = CurrentFileKind(file);

  Lines lines;
  AddCommonLines(lines, open, file.config, width);
  // Snapshots and tapes are known by the data that was read for them, the rest by the file kind. A
  // kind that matches no branch keeps just the common lines.
  if (open.snapshot) {
    AddSnapshot(lines, *open.snapshot, kind, file.load_buffer.z80_header);
  } else if (open.tape_blocks) {
    AddTape(lines, *open.tape_blocks, kind);
  } else if (kind.type == FileType::kScreen) {
    Add(lines, {"Type:  Spectrum Screen-Image File"});
  } else if (kind.type == FileType::kAscii) {
    AddText(lines, file.text_view, open.entry->identity.size);
  } else if (kind.type == FileType::kUser) {
    Add(lines, {"Type:  User-file"});
    InfosAddSettings(lines, Option::kFirstBlock, Option::kMachine);
  }
  return lines;
}

// Option values count from 0 and fields from 1, hence the + 1: value 1 of kMachine takes field 2,
// "128k".
std::string InfosSettingValue(const OptionSet& set, Option setting) {
  return GetField(kSettings[setting].choices, GetOption(set, setting) + 1);
}

}  // namespace mor
