#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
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
