#pragma once
// The program's icon: a small round sky chart in the screen's colours (a dark-blue sky inside the horizon
// circle, the seven bright stars of the Plough joined by their figure, the Moon), drawn with the screen's own
// pixel rules at each size, so that it stays crisp at 16 pixels and detailed at 256.
#include <vector>

#include "picture/png_picture.h"

namespace qv {

// The sizes a desktop asks for, in pixels.
inline const std::vector<int> ICON_SIZES = {16, 32, 48, 64, 128, 256};

// The icon at `size` x `size` pixels (16 to 256); outside the horizon it is transparent.
IndexedPicture drawIcon(int size);

}  // namespace qv
