#pragma once
#include <functional>
#include <utility>

// Runs a hook of the windows above when it is set; an unset hook does nothing.
template <typename Hook, typename... Args> void CallHook(const Hook &hook, Args &&...args) {
  if (hook) hook(std::forward<Args>(args)...);
}

// The windows that the game window opens (building information, overview map,
// end-game confirmation, landmark news) live in a layer above the screen. The
// application connects them here once at start-up; an unset hook does nothing.
struct GameWindowHooks {
  std::function<void(int tile, int kind)> showInfo; // the building information window
  std::function<void()> showMap;                    // the overview map
  std::function<void()> showQuit;                   // the end-game confirmation
  std::function<void()> showNews;                   // the news of GlobalValues.newsPic
};

GameWindowHooks &Window1Hooks();
