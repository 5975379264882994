// The fixed colours of the overlay windows drawn over the stream; the same
// values as the interface theme's tokens of the same names.
#pragma once

#include <QColor>

namespace OverlayTheme {

inline const QColor surface{0x17, 0x1A, 0x20};
inline const QColor surface2{0x1F, 0x23, 0x2B};
inline const QColor lineStrong{0x3C, 0x43, 0x4E};
inline const QColor text{0xEE, 0xF0, 0xEC};
inline const QColor textDim{0xAE, 0xB3, 0xAB};
inline const QColor textFaint{0x7E, 0x85, 0x8E};
inline const QColor accent{0x39, 0xC5, 0xBB};
inline const QColor danger{0xFF, 0x87, 0x6F};
inline const QColor shadow{0, 0, 0, 140};

}  // namespace OverlayTheme
