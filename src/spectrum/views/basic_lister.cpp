/*
 * Lists BASIC program lines or variables in a window, decoding one item at a time from the
 * Spectrum's memory. Each public function builds a Lister and passes Run the method for its kind
 * of item. That method decodes the item at `address_`, writes its pieces in order and moves on to
 * the address the decoder gives. `last_` carries the result of the latest write along, so that
 * rows can be finished and a quitting user or the window's bottom ends the loops.
 */
#include "spectrum/views/basic_lister.h"

#include <variant>

#include "framework/text/number_text.h"
#include "spectrum/formats/basic_variable.h"

namespace mor {
namespace {

// Writes the items of a range into a window, each from the start of a row.
class Lister {
 public:
  Lister(Desk& desk, int window, const ListingRange& range, const ListingStyle& style)
      : desk_(desk), range_(range), style_(style), address_(range.start) {
    desk.SetCurrentWindow(window);
    desk.WindowHome();
    SetBaseColours();
  }

  // Calls `list_item` until it fails, the range ends or the user quits.
  template <typename ListItem>
  void Run(ListItem list_item) {
    bool listed = false;
    while (!AtEnd() && !last_.stopped) {
      listed = list_item();
      if (!listed) break;
    }
    while (listed && !last_.bottom_reached) last_ = desk_.WindowWriteChar(' ');
    // EndPagingAtEnd may have switched paging off, and the desk would keep that for later output.
    desk_.SetWindowPaging(true);
  }

  bool ListBasicLine(const BasicLineOptions& options) {
    if (!WriteItem(DecodeBasicLine(range_.memory, address_, options))) return false;
    EndPagingAtEnd();
    // Colour codes in the line may have changed the window's colours. They are reset before the
    // row is finished, so that its remaining blanks get the base colours.
    SetBaseColours();
    last_ = desk_.WindowFinishRow(last_);
    return true;
  }

  bool ListVariable(KeywordSet keywords) {
    const bool listed = WriteItem(DecodeVariable(range_.memory, address_, keywords));
    // The row is finished even after a failed item, whose pieces may already be on the screen.
    // `listed` keeps the failure for Run.
    last_ = desk_.WindowFinishRow(last_);
    EndPagingAtEnd();
    return listed;
  }

 private:
  bool AtEnd() const { return address_ >= range_.end; }

  // No prompt interrupts the blanks behind the last item.
  void EndPagingAtEnd() {
    if (AtEnd()) desk_.SetWindowPaging(false);
  }

  void SetBaseColours() {
    if (const std::optional<BaseColours>& base = style_.base_colours) {
      desk_.SetAttributeFromSnapshot(base->snapshot, base->attribute);
    } else {
      desk_.ResetWindowColours();
    }
  }

  // False when the item is malformed or the user quits.
  bool WriteItem(const ListingItem& item) {
    for (const ListingPiece& piece : item.pieces) {
      std::visit([this](const auto& what) { Write(what); }, piece);
      if (last_.stopped) return false;
    }
    // A malformed item has no successor: its pieces are written, but the address stays and Run
    // stops.
    address_ = item.next.value_or(address_);
    return item.next.has_value();
  }

  void Write(const LineNumber& line) {
    last_ = desk_.WindowWriteTextWith({FontSet::kCodePage, style_.character_source},
                                      WordToText(line.number, 4));
  }

  void Write(const FixedText& fixed) { last_ = desk_.WindowWriteText(fixed.text); }

  void Write(const SpectrumText& spelled) {
    last_ = desk_.WindowWriteTextWith({FontSet::kSpectrum, style_.character_source}, spelled.text);
  }

  void Write(const ColourCode& colour) {
    const bool on = colour.value != 0;
    switch (colour.code) {
      case kInkCode: desk_.SetWindowColours({.ink = Colour{colour.value}}); break;
      case kPaperCode: desk_.SetWindowColours({.paper = Colour{colour.value}}); break;
      case kFlashCode: desk_.SetWindowColours({.flash = on}); break;
      case kBrightCode: desk_.SetWindowColours({.bright = on}); break;
      default: desk_.SetWindowColours({.inverse = on});
    }
  }

  void Write(CursorBack /*code*/) {
    desk_.WindowCursorBack();
    // The write before may have ended the row; after stepping back, the row no longer counts as
    // ended.
    last_.line_end = false;
  }

  Desk& desk_;
  // References, so a Lister must not outlive the arguments of the function that builds it.
  const ListingRange& range_;
  const ListingStyle& style_;
  int address_;
  WriteResult last_{.line_end = true};
};

}  // namespace

BasicLineOptions ListingOptions(const OptionSet& set) {
  return {.keywords = OptionMachine(set),
          .colour_codes = GetOption(set, Option::kColourCodes) != 0,
          .cursor_codes = GetOption(set, Option::kCursorCodes) != 0};
}

void ListBasicLines(Desk& desk, int window, const ListingRange& range,
                    const BasicLineOptions& options, const ListingStyle& style) {
  Lister lister(desk, window, range, style);
  lister.Run([&] { return lister.ListBasicLine(options); });
}

void ListVariables(Desk& desk, int window, const ListingRange& range, KeywordSet keywords,
                   const ListingStyle& style) {
  Lister lister(desk, window, range, style);
  lister.Run([&] { return lister.ListVariable(keywords); });
}

}  // namespace mor
