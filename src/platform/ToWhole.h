#pragma once
#include <cmath>

// The one rule by which the game turns a fractional value into a whole number
// (the pointer conversion, the mini-map marker and clicks, the overview map's
// clicks): the fraction is dropped downwards, so that whole values step evenly
// across zero (2.5 gives 2, -17.5 gives -18, -0.4 gives -1).
inline int ToWhole(double value) {
  return static_cast<int>(std::floor(value));
}
