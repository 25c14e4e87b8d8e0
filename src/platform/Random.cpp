/*
 * Draws integers in an inclusive range, first from scripted values, then from a seeded Mersenne
 * Twister.
 */
#include "platform/Random.h"
#include <algorithm>

Random::Random() : engine_(std::random_device{}()) {}
Random::Random(std::uint32_t seed) : engine_(seed) {}

int Random::InRange(int low, int high) {
  // InRange(6, 1) draws from 1..6.
  if (high < low) std::swap(low, high);
  if (!scripted_.empty()) {
    int v = scripted_.front();
    scripted_.pop_front();
    return std::clamp(v, low, high);
  }
  return std::uniform_int_distribution<int>(low, high)(engine_);
}
