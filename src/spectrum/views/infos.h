#pragma once

#include "framework/desk/list_cursor.h"
#include "spectrum/views/current_file.h"

// The INFOS window: facts about the open file, and its changeable settings.

namespace mor {

// Follows every CurrentFileOpen. The block list of a tape is read even without `build_text`.
void InfosBuild(CurrentFile& file, bool build_text = true);
void InfosRefresh(CurrentFile& file);
void InfosScrollKey(CurrentFile& file, ScrollCommand command);
// Steps the setting under the cursor, if there is one.
void InfosChangeSetting(CurrentFile& file, bool forward);

// Draws INFOS again, and with it the block list of a tape or the text of an ASCII file.
void CurrentFileRedraw(CurrentFile& file);

}  // namespace mor
