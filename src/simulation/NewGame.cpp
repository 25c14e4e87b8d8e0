#include "simulation/CityRules.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include "state/WholeCity.h"

// The city of a fresh game on the terrain the game window has just laid out:
// the kinds and the number of landmarks stay, everything built is cleared.
// Counters of the run (the census counters but two) go on; a flood of the
// old city does not: it would recede over the new one.
void CityRules::NewGame() {
  GlobalValues.firestations = 0;
  GlobalValues.fires = 0;
  GlobalValues.floodtime = 0;
  CityProperties.specialsMade.fill(false);

  // One pass with nothing in between: the clock and the player wait.
  ClearTileStates();

  screen_.ResetTool();
  CityProperties.cash = 1500;
  CityProperties.population = 0;
  CityProperties.tyytyvaisyys = 50;
  CityProperties.tyytyvaisyysExtra = 0;
  GlobalValues.defaultName = QStringLiteral("Jokva");
  screen_.RestartGameClock();
}
