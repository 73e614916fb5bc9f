#pragma once

#include "platform/graphics/graphics.h"

// What stands in a cell of the grid for an entry without a picture. Each fills the 128 x 96 pixels
// whose top left corner is given.

namespace mor {

enum class FolderKind { kSubdirectory, kParent, kDrive };

void DrawEmptyCell(Graphics& graphics, Point corner);
void DrawFileIcon(Graphics& graphics, Point corner);
void DrawDirectoryIcon(Graphics& graphics, Point corner, FolderKind kind);

}  // namespace mor
