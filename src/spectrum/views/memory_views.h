#pragma once

#include "spectrum/views/current_file.h"

// Views of a snapshot's memory in the SCREEN window. Nothing happens for any other file.

namespace mor {

void ListBasicProgram(CurrentFile& file);
void ListBasicVariables(CurrentFile& file, KeywordSet keywords);
void ShowUdgs(CurrentFile& file, KeywordSet keywords);
void ShowCharacterTable(CurrentFile& file);

// These two take the keys until Esc or Enter.
void ShowSystemVariables(CurrentFile& file, KeywordSet keywords);
void ShowMemoryDump(CurrentFile& file, KeywordSet keywords);

}  // namespace mor
