/*
 * Keeps one hooks table for the whole run, made at first call.
 */
#include "screen/WindowHooks.h"

GameWindowHooks &Window1Hooks() {
  static GameWindowHooks hooks;
  return hooks;
}
