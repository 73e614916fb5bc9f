/*
 * Carries out the user's commands on the open tape: finding and showing screens, listing BASIC,
 * dumping, choosing the start block and editing a block's parameters. Each command first asks
 * BlocksOf for the block list and does nothing without one. The list's cursor says which block is
 * meant. The option set keeps the number and parameters of the selected block: TapeViewSelectBlock
 * stores them there, and TapeViewOpen puts them back into a newly read list.
 */
#include "spectrum/views/tape_view.h"

#include <string>
#include <string_view>

#include "framework/text/number_text.h"
#include "framework/text/strings.h"
#include "spectrum/formats/tape_screens.h"
#include "spectrum/views/basic_lister.h"

namespace mor {
namespace {

constexpr int kMaxPrompt = 40;

struct ParameterAccess {
  std::string_view label;
  // An empty range means that the current block has no such parameter to edit.
  std::optional<ParameterRange> (*range)(const TapeBlockList&);
  void (*set)(TapeBlockList&, std::uint16_t);
};

// Indexed by BlockParameter, so the rows must stay in the order kAdr, kSkp, kExp.
constexpr EnumArray<BlockParameter, ParameterAccess, 3> kParameters{{{
    {"target adr.", AdrRange, SetBlockAdr},
    {"skipping area", SkpRange, SetBlockSkp},
    {"expand. size", ExpRange, SetBlockExp},
}}};

TapeBlockList* BlocksOf(CurrentFile& file) {
  // The pointer leads into the open file, so it must not be kept once that file is closed or
  // replaced.
  return file.open && file.open->tape_blocks ? &*file.open->tape_blocks : nullptr;
}

// A block that cannot be read leaves no other block's screen in the window.
void ShowBlockScreen(CurrentFile& file, TapeBlockList& list, PictureSize size) {
  if (!ShowCurrentBlockScreen(list, file.screen_window, size) && size == PictureSize::kWindow) {
    ClearPictureWindow(file);
  }
}

bool GotoScreenBlock(TapeBlockList& list, int start, SearchStart from) {
  const std::optional<int> found = FindScreenBlock(list.blocks, start, from);
  // The cursor moves only on success, so a failed search leaves the user at the same block.
  if (found) TapeBlockGoto(list, *found);
  return found.has_value();
}

std::string Prompt(std::string_view label, const ParameterRange& range) {
  // A range of 1 to 100 that may be off gives "skipping area (1..100;0=off)?".
  return LeftPart(std::string(label) + " (" + IntToText(range.minimum) + ".." +
                      IntToText(range.maximum) + (range.zero_allowed ? ";0=off" : "") + ")?",
                  kMaxPrompt);
}

std::optional<int> Evaluate(BasicEvaluator& evaluator, std::string_view answer,
                            const ParameterRange& range) {
  // Zero may lie below the minimum, where the range check would refuse it, so it gets a first try
  // of its own that also takes an empty answer. Only then must the answer lie between minimum and
  // maximum.
  if (range.zero_allowed && evaluator.EvaluateNumberInRange(answer, {.allow_empty = true})) {
    return 0;
  }
  return evaluator.EvaluateNumberInRange(answer, {.min = range.minimum, .max = range.maximum});
}

}  // namespace

bool TapeViewOpen(CurrentFile& file, const TapeOpening& opening) {
  TapeBlockList* list = BlocksOf(file);
  if (!list) return false;
  const int selected = OptionSelectedBlock(file.option_set);
  // With no block selected the number is 0, and the call changes nothing.
  SetBlockParameters(*list, selected, GetSelectedBlockParameters(file.option_set));
  const bool found = GotoScreenBlock(*list, selected, SearchStart::kAtBlock);
  // Comes after the search, so the list is drawn with the cursor at its final block, and it is
  // drawn even when no screen was found.
  RedrawTapeBlockList(*list);

  // With `show` off the result still tells whether the tape has a screen.
  if (!found || !opening.show) return found;
  if (opening.thumbnail_at) return DrawCurrentBlockThumbnail(*list, *opening.thumbnail_at);
  ShowBlockScreen(file, *list, PictureSize::kWindow);
  return true;
}

void CurrentFileDrawTapeBlocks(CurrentFile& file) {
  if (TapeBlockList* list = BlocksOf(file)) DrawTapeBlockList(*list);
}

void TapeViewMove(CurrentFile& file, ScrollCommand command) {
  if (TapeBlockList* list = BlocksOf(file)) TapeBlockMove(*list, command);
}

void TapeViewSelectBlock(CurrentFile& file, bool clear) {
  TapeBlockList* list = BlocksOf(file);
  if (!list) return;
  const int n = TapeCurrentBlock(*list);
  if (clear) {
    // Block 0 with empty parameters stands for no selection, as no row has that number.
    SelectTapeBlock(file.option_set, 0, {});
  } else if (TapeBlockAt(*list, n)) {
    SelectTapeBlock(file.option_set, n, GetBlockParameters(*list, n));
  }
  // The selected block is bright in the list, so both the old and the new row have to be drawn
  // again.
  RedrawTapeBlockList(*list);
}

bool TapeViewShowBlock(CurrentFile& file, const BlockShowing& showing) {
  TapeBlockList* list = BlocksOf(file);
  if (!list || !file.visible) return false;
  const SearchStart from = showing.next ? SearchStart::kAfterBlock : SearchStart::kAtBlock;
  // The search starts from the cursor, not from the selected block, so repeated calls with `next`
  // walk through the screens of the tape.
  if (!GotoScreenBlock(*list, TapeCurrentBlock(*list), from)) return false;
  ShowBlockScreen(file, *list, showing.size);
  return true;
}

void TapeViewListBasic(CurrentFile& file, BasicPart part) {
  TapeBlockList* list = BlocksOf(file);
  if (!list) return;
  ClearPictureWindow(file);
  ListCurrentBlockBasic(*list, file.screen_window, part, ListingOptions(file.option_set));
}

void TapeViewDump(CurrentFile& file, KeywordSet keywords) {
  TapeBlockList* list = BlocksOf(file);
  if (!list) return;
  ClearPictureWindow(file);
  DumpCurrentBlock(*list, file.screen_window, keywords);
}

void TapeViewEditParameter(CurrentFile& file, BlockParameter which, const LineInputField& field,
                           BasicEvaluator& evaluator) {
  TapeBlockList* list = BlocksOf(file);
  if (!list) return;
  const ParameterAccess& parameter = kParameters[which];
  const std::optional<ParameterRange> range = parameter.range(*list);
  if (!range) return;

  const LineInputOptions options{.clear_at_end = true,
                                 .keyword_set = OptionMachine(file.option_set),
                                 .spectrum_keys = true,
                                 .replace_on_type = true};
  // A parameter that is off is offered as an empty line, which Evaluate takes as 0 again.
  const bool is_off = range->zero_allowed && range->current == 0;
  std::string answer = (is_off ? "" : IntToText(range->current)) + CursorMark;
  std::optional<int> value;
  // A refused answer stays in `answer`, so the user can correct it on the next pass instead of
  // typing it anew.
  while (!value) {
    field.desk.SetCurrentWindow(field.window);
    field.desk.WindowWriteAt({1, 1}, Prompt(parameter.label, *range));
    // Giving up leaves the parameter as it was.
    if (!ReadSpectrumLine(answer, options, field)) return;
    value = Evaluate(evaluator, answer, *range);
  }
  parameter.set(*list, *value);
}

}  // namespace mor
