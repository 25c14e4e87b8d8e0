#pragma once
#include <QColor>

// The game's blue: readouts, headings, the texts of the secondary windows and
// the bands of the start window.
inline const QColor kJokvaBlue(0, 0, 155);
