#pragma once
#include "support/CityInvariants.h"
#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

// How long the random games run, from the environment, so that a long run
// needs no rebuild:
//   JOKVA_SOAK_SEED    one seed to play (default: the test's own list of seeds)
//   JOKVA_SOAK_TICKS   clock ticks of a game of the rules
//   JOKVA_SOAK_EVENTS  events sent to the game window
namespace SoakSettings {

// The number in the environment variable `name`, or `fallback` when it is
// unset or not a whole number.
inline long long Number(const char *name, long long fallback) {
  bool ok = false;
  const long long value = qEnvironmentVariable(name).toLongLong(&ok);
  return ok && value >= 0 ? value : fallback;
}

// The seeds to play: the one in JOKVA_SOAK_SEED, else `listed`.
inline std::vector<std::uint32_t> Seeds(const std::vector<std::uint32_t> &listed) {
  if (!qEnvironmentVariableIsSet("JOKVA_SOAK_SEED")) return listed;
  return {static_cast<std::uint32_t>(Number("JOKVA_SOAK_SEED", listed.front()))};
}

} // namespace SoakSettings

// The last steps of a random game, each followed by a look at the city: the
// report names the first property the city breaks, where it happened and the
// steps that led there.
class SoakTrail {
public:
  // The city after `what`: "" when whole, else the report. The tile
  // properties always; the saved-city round trip too when `full`.
  std::string Check(const std::string &what, bool full, const std::string &where) {
    recent_.push_back(what);
    if (recent_.size() > 12) recent_.pop_front();
    const std::string found =
        full ? CityInvariants::FirstViolation() : CityInvariants::FirstTileViolation();
    if (found.empty()) return {};
    std::ostringstream out;
    out << found << "\n  " << where << "; the last steps:";
    for (const std::string &r : recent_)
      out << "\n    " << r;
    return out.str();
  }

private:
  std::deque<std::string> recent_;
};
