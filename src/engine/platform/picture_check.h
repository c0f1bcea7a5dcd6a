// Tells a whole picture from an error page or a cut-off download.
#pragma once

#include <string_view>

namespace quimbrell {

/// True for the bytes of a complete PNG or JPEG file.
bool decodesAsPicture(std::string_view bytes);

} // namespace quimbrell
