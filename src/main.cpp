#include "app/RunGame.h"

// Starts the game; everything it does is in RunGame.
int main(int argc, char **argv) {
  return RunGame(argc, argv);
}
