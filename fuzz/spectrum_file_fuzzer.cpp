// Any bytes can be opened as each kind of file, and looked at in every view. An input is a byte
// each for the kind, the view and the recipe, and then what the recipe makes the file from.

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "framework/memory/byte_writer.h"
#include "fuzzer.h"
#include "spectrum/formats/tape.h"
#include "spectrum/views/infos.h"
#include "spectrum/views/memory_views.h"
#include "spectrum/views/tape_view.h"
#include "support/bad_input/small_collection.h"
#include "support/builders/basic_builder.h"
#include "support/desk_fixture.h"

namespace mor {
namespace {

using enum FileType;

constexpr int kProgramStart = 23755;

// The kinds

// The same contents, for the layout to choose from.
struct Contents {
  MachineState machine = MixedMachine();
  Tape tape = MixedTape();
};

struct Layout {
  FileKind kind;
  std::string name;
  std::function<Bytes(const Contents&)> build;
};

// The lambda copies the options, for the reference leads to a temporary that is gone once kLayouts
// has been made.
Layout Z80Layout(const Z80Options& options) {
  return {{kZ80}, "A.Z80", [=](const Contents& from) { return Z80File(from.machine, options); }};
}

// An input's first byte chooses by position, so the order gives kept inputs their meaning: with 14
// layouts, byte 20 gives 20 % 14 = 6, the kOldSp one.
const std::vector<Layout> kLayouts{
    Z80Layout({.version = 1, .compressed = false}),
    Z80Layout({.version = 1}),
    Z80Layout({.version = 2}),
    Z80Layout({.is_128k = true}),
    {{kSna}, "A.SNA", [](const Contents& from) { return SnaFile(from.machine); }},
    {{kSp}, "A.SP", [](const Contents& from) { return SpFile(from.machine); }},
    {{kOldSp}, "A.SP", [](const Contents& from) { return OldSpFile(from.machine); }},
    {{kSem}, "A.SEM", [](const Contents& from) { return SemFile(from.machine); }},
    {{kPrg}, "A.PRG", [](const Contents& from) { return PrgFile(from.machine); }},
    {{kTape}, "A.TAP", [](const Contents& from) { return from.tape.Tap(); }},
    {{kTape, TapeLayout::kWarajevo},
     "A.TAP",
     [](const Contents& from) { return from.tape.Warajevo(); }},
    {{kScreen}, "A.SCR", [](const Contents&) { return SampleScreen(); }},
    {{kAscii}, "A.TXT", [](const Contents&) { return Noise(kMaxTextSize); }},
    {{kUser}, "A.USR", [](const Contents&) { return Noise(10); }},
};

// The recipes

enum Recipe : std::uint8_t { kAsItIs, kPatches, kBasic, kRecipeCount };

// A sound file around any bytes as the program and its variables, anywhere in memory.
Bytes WithBasic(const Layout& layout, ByteReader& in) {
  static const Contents kContents;
  // The address is raised to the start of RAM, and the bytes are cut at the top of memory: from
  // 0xFFF0, at most 16 are taken.
  const std::uint16_t address = std::max<int>(in.Word(), kRamStart);
  const std::size_t wanted = in.Word();
  const ByteView basic = in.Take(std::min<std::size_t>(in.Remaining(), 0x10000 - address));
  // The second word splits the bytes into program and variables. If 500 are wanted out of 300, all
  // of them are program and no variables are left.
  const std::size_t program_size = std::min(wanted, basic.size());

  Contents contents{kContents.machine,
                    Tape().Program("any", basic.first(program_size), basic.subspan(program_size))};
  Poke(contents.machine, address, basic);
  // Program, user-defined graphics and character set all start at the same bytes, so that each is
  // read from the input. The pointers are set after the bytes, which may lie over the system
  // variables and would otherwise replace them.
  for (const int pointer : {kProgOffset, kUdgOffset, kCharsOffset}) {
    PokeWord(contents.machine, kRamStart + pointer, address);
  }
  PokeWord(contents.machine, kRamStart + kVarsOffset, address + program_size);
  // The variables of a Spectrum end with a marker byte, for which the 1 leaves room.
  PokeWord(contents.machine, kRamStart + kELineOffset, address + basic.size() + 1);
  return layout.build(contents);
}

Bytes WithPatches(const Layout& layout, ByteReader& in) {
  // Sound files are built at their first use and kept by the layout's address, which holds because
  // kLayouts does not change. The patches go into a copy, or one input would alter the file for
  // the next.
  static std::map<const Layout*, Bytes> sound_files;
  if (!sound_files.contains(&layout)) sound_files[&layout] = layout.build({});
  Bytes file = sound_files[&layout];
  while (in.Remaining() > 0) ApplyPatch(in, file);
  return file;
}

Bytes MakeFile(const Layout& layout, ByteReader& in) {
  // A byte of 7 gives 7 % 3 = 1, the patches. With 0, the rest of the input is the file itself.
  switch (in.Byte() % kRecipeCount) {
    case kPatches: return WithPatches(layout, in);
    case kBasic: return WithBasic(layout, in);
    default: const ByteView rest = in.Take(in.Remaining()); return {rest.begin(), rest.end()};
  }
}

// The views

constexpr int kBlocksViewed = 4;

// Runs the view on the first blocks of a tape and does nothing for other kinds. It calls the view
// four times however short the tape is, so moving down past the last block is tried as well.
void ForSomeBlocks(CurrentFile& file, const std::function<void()>& view) {
  if (CurrentFileType(file) != kTape) return;
  TapeViewMove(file, ScrollCommand::kHome);
  for (int block = 1; block <= kBlocksViewed; ++block) {
    view();
    TapeViewMove(file, ScrollCommand::kDown);
  }
}

void Windows(CurrentFile& file) {
  CurrentFileShowPicture(file);
  CurrentFileRedraw(file);
  InfosScrollKey(file, ScrollCommand::kEnd);
  InfosChangeSetting(file, /*forward=*/true);
  // The tape calls are made whatever the kind, so they have to cope with a file that has no
  // blocks.
  TapeViewMove(file, ScrollCommand::kEnd);
  TapeViewMove(file, ScrollCommand::kPageRight);
  TapeViewSelectBlock(file, /*clear=*/false);
  if (CurrentFileType(file) != kAscii) return;
  TextViewEnd(file.text_view);
  TextViewScrollRight(file.text_view);
}

void Pictures(CurrentFile& file) {
  CurrentFileDrawThumbnail(file, {1, 1}, {8, 8});
  TapeViewOpen(file, {.thumbnail_at = Point{8, 8}});
  TapeViewShowBlock(file, {.next = true});
  CurrentFileShowPicture(file, PictureSize::kFullScreen);
  TapeViewShowBlock(file, {.size = PictureSize::kFullScreen});
}

void Program(CurrentFile& file) {
  ListBasicProgram(file);
  ForSomeBlocks(file, [&] { TapeViewListBasic(file, BasicPart::kProgram); });
}

void Variables(CurrentFile& file) {
  ListBasicVariables(file, OptionMachine(file.option_set));
  ForSomeBlocks(file, [&] { TapeViewListBasic(file, BasicPart::kVariables); });
}

void Dump(CurrentFile& file) {
  ShowMemoryDump(file, OptionMachine(file.option_set));
  ForSomeBlocks(file, [&] { TapeViewDump(file, OptionMachine(file.option_set)); });
}

void Tables(CurrentFile& file) {
  ShowUdgs(file, OptionMachine(file.option_set));
  ShowCharacterTable(file);
  ShowSystemVariables(file, OptionMachine(file.option_set));
}

// Each block with ADR, SKP and EXP at the far end of what their prompts accept.
void Parameters(CurrentFile& file) {
  ForSomeBlocks(file, [&] {
    // Only tapes get here, as ForSomeBlocks turns other kinds away; value() would throw for a file
    // without a block list.
    TapeBlockList& list = file.open->tape_blocks.value();
    // Each range is asked for after the previous parameter has been set, so it can depend on that
    // one. Without a range the parameter is left alone.
    if (const auto range = ExpRange(list)) SetBlockExp(list, range->maximum);
    if (const auto range = AdrRange(list)) SetBlockAdr(list, range->maximum);
    if (const auto range = SkpRange(list)) SetBlockSkp(list, range->maximum);
    ShowCurrentBlockScreen(list, file.screen_window, PictureSize::kWindow);
    TapeViewDump(file, OptionMachine(file.option_set));
  });
}

constexpr std::array kViews{Windows, Pictures, Program, Variables, Dump, Tables, Parameters};

void OpenAndView(const Dos& dos, const FileIdentity& identity, void (*view)(CurrentFile&)) {
  // Making their framebuffers anew would take longer than most views do.
  static const ScriptedDevices kUnused;
  static ScriptedDevices devices;
  static Terminal terminal{devices.Get()};
  // Assigning brings the devices back to their unused state, without the keys of the input before,
  // and leaves the object in place for the terminal that was made from it.
  devices = kUnused;

  TestDesk desk(terminal);
  desk.CreateWindows();
  const ConfigValues config;
  const auto buffer = std::make_unique<LoadBuffer>();
  OptionSet options;
  TextView text_view{desk, TestDesk::kScreen, buffer->file_area};
  CurrentFile file{dos,
                   config,
                   desk,
                   *buffer,
                   options,
                   text_view,
                   TestDesk::kInfos,
                   TestDesk::kBlocks,
                   TestDesk::kScreen,
                   /*visible=*/true,
                   /*infos_cursor=*/true};

  if (!CurrentFileOpen(file, std::make_shared<FileEntry>(FileEntry{identity}))) return;
  InfosBuild(file);
  TapeViewOpen(file, {.show = false});
  // These page through a listing or move to the end of a table, and then leave either.
  for (int i = 0; i < kBlocksViewed; ++i) devices.Play({'n', Key::kEnd, 'q', Key::kEsc});
  // The script holds 16 keys, four for each of the four blocks viewed. A view that asks for more
  // ends in OutOfKeys, which counts as a find.
  try {
    view(file);
  } catch (const OutOfKeys&) {
    Require(false, "A view cannot be left");
  }
}

}  // namespace

std::vector<Bytes> Seeds() {
  const Bytes program = MixedProgram();
  // Laid out as WithBasic reads it: the address, the size of the program, and then the program
  // with its variables.
  const Bytes basic = ByteWriter()
                          .Word(kProgramStart)
                          .Word(program.size())
                          .Append(program)
                          .Append(MixedVariables())
                          .Finish();
  // The empty braces give a plain MachineState instead of the MixedMachine() that the member would
  // default to.
  const Contents small{.machine{}, .tape = Tape().Program("small", program, MixedVariables())};

  std::vector<Bytes> seeds;
  for (std::size_t kind = 0; kind < kLayouts.size(); ++kind) {
    const auto add = [&](std::size_t view, std::uint8_t form, ByteView rest) {
      seeds.push_back(ByteWriter().Byte(kind).Byte(view).Byte(form).Append(rest).Finish());
    };
    const Bytes sound = kLayouts[kind].build(small);
    // WithPatches lays these bytes over a file made from the default contents, so such a seed
    // mixes the beginnings of two files of one layout. At most 90 bytes are taken, and a third of
    // them for the seeds of each view.
    const ByteView head = ByteView(sound).first(std::min<std::size_t>(sound.size(), 90));
    for (std::size_t view = 0; view < kViews.size(); ++view) {
      add(view, kBasic, basic);
      add(view, kPatches, Patch(0, head.first(head.size() / 3)));
    }
    add(0, kPatches, Patch(0, head));
    // Only a file under 4000 bytes is also given whole, which keeps the seeds short.
    if (sound.size() < 4000) add(0, kAsItIs, sound);
  }
  return seeds;
}

void Fuzz(ByteView input) {
  static const Sandbox sandbox;
  ByteReader in(input);
  const Layout& layout = kLayouts[in.Byte() % kLayouts.size()];
  const auto view = kViews[in.Byte() % kViews.size()];
  const Bytes bytes = MakeFile(layout, in);
  sandbox.WriteFile(layout.name, bytes);
  const std::unique_ptr<Dos> dos = sandbox.MakeDos();
  // The answer is dropped, as the kind comes from the layout; the call only has to get through any
  // bytes.
  IsWarajevoTape(*dos, layout.name);
  OpenAndView(*dos,
              {.kind = layout.kind, .name = layout.name, .size = static_cast<int>(bytes.size())},
              view);
}

}  // namespace mor
