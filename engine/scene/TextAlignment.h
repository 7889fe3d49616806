/*
 * Horizontal and vertical text alignment, as two separate unscoped enums.
 */
#pragma once

namespace zivo {

enum TextHAlignment { E_ALIGN_LEFT, E_ALIGN_CENTER, E_ALIGN_RIGHT };
enum TextVAlignment { E_VALIGN_TOP, E_VALIGN_CENTER, E_VALIGN_BOTTOM };

}  // namespace zivo
