#pragma once
#include "state/GlobalValues.h"
#include <QString>

// The game's texts are Finnish only when the language setting is "Finnish";
// any other setting counts as English.
inline bool InFinnish() {
  return GlobalValues.gameLanguage == QLatin1String("Finnish");
}

// The English or the Finnish text (UTF-8) by the language of the moment.
inline QString ByLanguage(const char *english, const char *finnish) {
  return QString::fromUtf8(InFinnish() ? finnish : english);
}

// The picture of a button with words on it, in the language of the moment.
inline Picture ByLanguage(Picture (*english)(), Picture (*finnish)()) {
  return InFinnish() ? finnish() : english();
}
