#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

// The game's one random generator. InRange(low, high) includes both ends.
// Tests seed it, or script the exact draws the rules will make.
class Random {
public:
  Random();                            // seeded from the system
  explicit Random(std::uint32_t seed); // reproducible

  int InRange(int low, int high);

  // Scripted draws are returned first, in order, before the generator is used.
  // A scripted value outside the asked range is clamped into it.
  void Script(std::initializer_list<int> values) { scripted_.insert(scripted_.end(), values); }
  void Push(int value) { scripted_.push_back(value); }
  std::size_t ScriptedLeft() const { return scripted_.size(); }
  void ClearScript() { scripted_.clear(); }

private:
  std::mt19937 engine_;
  std::deque<int> scripted_;
};

using RandomRef = std::shared_ptr<Random>;
