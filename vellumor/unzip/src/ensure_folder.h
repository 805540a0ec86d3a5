// Creating the folders an extracted entry lands in.
#pragma once

#include <string_view>

// Creates `relativeFolder` below `base`, parents before children; with an empty `base` the
// folder is taken on its own. A missing base is created too, but only its last level. Paths of
// MAX_PATH characters or more are not created. Failures are silent: the file creation after
// this reports them.
void EnsureFolder(std::u16string_view base, std::u16string_view relativeFolder);
