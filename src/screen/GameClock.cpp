// The game clock and the other timers of the game window, and the music.
#include "assets/Assets.h"
#include "platform/AppPaths.h"
#include "platform/MusicPlayer.h"
#include "platform/Timer.h"
#include "screen/GameWindow.h"
#include "state/CityProperties.h"
#include "state/GlobalValues.h"
#include <QDir>
#include <QFileInfo>

void GameWindow::theTimer_Action() {
  rules.CountAll();

  if (GlobalValues.gameMusic && !GlobalValues.musicplaying) StartNextTrack();

  // Advice, birds and disasters wait for the second tick of a window.
  if (pTime == 1) {
    rules.SendAdvice();
    const int r = GlobalValues.arpa->InRange(1, 20);
    if (r == 10) {
      Play(lintu_x1());
    } else if (r == 12) {
      Play(lintu_x2());
    }
    if (GlobalValues.gameDisasters) {
      if (GlobalValues.arpa->InRange(1, 50) == 20)
        rules.AddDisaster(1);
      else if (GlobalValues.arpa->InRange(1, 200) == 100)
        rules.MakeFlood();
    }
    pTime = 0;
  }
  pTime = pTime + 1;

  // A city left alone grows discontent.
  GlobalValues.doneNothing = GlobalValues.doneNothing + 1;
  if (GlobalValues.doneNothing == 15) {
    CityProperties.tyytyvaisyysExtra -= 5;
    GlobalValues.doneNothing = 0;
  }
}

void GameWindow::StartNextTrack() {
  if (GlobalValues.shufflemusic) {
    currentTrack = GlobalValues.arpa->InRange(0, 5);
  } else {
    currentTrack = currentTrack + 1;
    if (currentTrack == 6) currentTrack = 0;
  }
  const QString name = QStringLiteral("zozirorez_0%1.mp3").arg(currentTrack + 1);
  const QString path = QDir(AppPaths::FileBeside(QStringLiteral("music"))).filePath(name);
  // A missing track (or music folder) leaves the music waiting, not "playing":
  // the next tick tries the next track.
  if (!QFileInfo(path).isFile()) return;
  MoviePlayer1->Open(path);
  if (MoviePlayer1->HasError()) return;
  MoviePlayer1->Play();
  GlobalValues.musicplaying = true;
}

void GameWindow::MoviePlayer1_Stop() {
  GlobalValues.musicplaying = false;
}

void GameWindow::updateSS_Action() {
  ss1->Update();
}

void GameWindow::playFX_Action() {
  Tehoste->Update();
}

void GameWindow::Timer2_Action() {
  rules.UpdateFire();
}

void GameWindow::RestartGameClock() {
  theTimer->SetMode(0);
  theTimer->SetMode(2);
}

void GameWindow::StopFireTimer() {
  Timer2->SetMode(0);
}
