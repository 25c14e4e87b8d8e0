// A long random session on the real game window: presses, drags and releases
// on the map, wheel turns, keys (the typed codes among them), palette and
// button presses, scroll bar moves, mini-map clicks and the window's timers,
// all as real events on the real widgets. After every event the whole city
// must still be a city.
//
// Short in CI. A long run needs no rebuild:
//   JOKVA_SOAK_SEED=7 JOKVA_SOAK_EVENTS=20000 test_screen --gtest_filter='WindowSoak*'
#include "platform/Canvas.h"
#include "platform/KeyState.h"
#include "platform/PopupMenu.h"
#include "platform/Timer.h"
#include "screen/ScreenFixture.h"
#include "state/TileMask.h"
#include "support/CityInvariants.h"
#include "support/FakeDialogs.h"
#include "support/SoakSettings.h"
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <random>
#include <string>

namespace {

// Seeds that the short run plays; a seed that once found a fault stays here.
const std::vector<std::uint32_t> kSeeds = {1, 2};
constexpr long long kDefaultEvents = 400;

// Keys worth typing: the codes' letters, so that codes come up by chance too.
const char kLetters[] = "zorbulmikahjpvsne";
const char *const kCodes[] = {"zorbu", "lumikarhuja", "pikkuvarpuse", "vimpu", "hoku", "sipulinen"};
const Qt::Key kArrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up};

class WindowSoak {
public:
  WindowSoak(std::uint32_t seed, const QString &folder) : player_(seed), folder_(folder) {}

  // Sends `events` events; the first property the city breaks, with what led
  // to it, or empty.
  std::string Play(long long events) {
    for (event_ = 1; event_ <= events; ++event_) {
      // A window the session closed is opened again; a press held on the
      // old one ended with it.
      if (GameWindow *w = Window1(); w != window_) {
        window_ = w;
        target_ = nullptr;
        held_ = false;
      }
      const std::string what = Step();
      // Deferred work (deletions, queued signals) runs; timers do not, so the
      // session plays the same for the same seed.
      QCoreApplication::sendPostedEvents();
      if (std::string found = Check(what, event_ % 50 == 0); !found.empty()) return found;
    }
    Release();
    return {};
  }

private:
  int Draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(player_); }
  bool Chance(int percent) { return Draw(1, 100) <= percent; }

  std::string Check(const std::string &what, bool full) {
    return trail_.Check(what, full, "after event " + std::to_string(event_));
  }

  static std::string At(QPoint p) {
    return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
  }

  // A point of the map surface, its edges and corners often.
  QPoint OnSurface() {
    auto coordinate = [&](int size) {
      switch (Draw(0, 5)) {
      case 0:
        return 0;
      case 1:
        return size - 1;
      default:
        return Draw(0, size - 1);
      }
    };
    return {coordinate(SpriteSurface::kWidth), coordinate(SpriteSurface::kHeight)};
  }

  std::string Step() {
    if (held_) {
      const int r = Draw(1, 100);
      if (r <= 55) return DragMove();
      if (r <= 75) return Release();
    }
    const int r = Draw(1, 100);
    if (r <= 22) return held_ ? Release() : Press(); // no second press while one is held
    if (r <= 30) return Hover();
    if (r <= 36) return Wheel();
    if (r <= 48) return Key();
    if (r <= 60) return Palette();
    if (r <= 64) return Button();
    if (r <= 68) return Selector();
    if (r <= 74) return Scroll();
    if (r <= 77) return MiniMap();
    if (r <= 79) {
      window_->grab();
      return "window painted";
    }
    return Timers();
  }

  // A press on the map surface, or now and then beside it on the window.
  std::string Press() {
    if (Chance(85)) {
      target_ = window_->ss1;
      pos_ = OnSurface();
    } else {
      target_ = window_->centralWidget();
      pos_ = {Draw(0, 999), Draw(0, 699)};
    }
    QTest::mousePress(target_, Qt::LeftButton, {}, pos_);
    held_ = true;
    return "press on " + target_->objectName().toStdString() + " at " + At(pos_);
  }

  // The held pointer moves a few cells on, or along a line, or leaves the map.
  std::string DragMove() {
    if (!target_) return "drag with no widget";
    const int step = Draw(-80, 80);
    if (Chance(40))
      pos_.rx() += step;
    else if (Chance(60))
      pos_.ry() += step;
    else
      pos_ += QPoint(Draw(-80, 80), Draw(-80, 80));
    pos_ = QPoint(std::clamp(pos_.x(), -40, 700), std::clamp(pos_.y(), -40, 520));
    QTest::mouseMove(target_, pos_);
    return "drag to " + At(pos_);
  }

  std::string Release() {
    if (!held_ || !target_) return "release with no press";
    QTest::mouseRelease(target_, Qt::LeftButton, {}, pos_);
    held_ = false;
    return "release at " + At(pos_);
  }

  std::string Hover() {
    const QPoint p = OnSurface();
    QTest::mouseMove(window_->ss1, p);
    return "pointer over " + At(p);
  }

  std::string Wheel() {
    const QPoint p = OnSurface();
    const QPoint turn = Chance(50) ? QPoint(0, 120 * Draw(-2, 2)) : QPoint(120 * Draw(-2, 2), 0);
    QWheelEvent wheel(p, window_->ss1->mapToGlobal(p), QPoint(), turn, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window_->ss1, &wheel);
    return "wheel " + At(turn) + " at " + At(p);
  }

  // An arrow pressed or let go (held arrows count on every key), a letter, or
  // a whole typed code.
  std::string Key() {
    const int r = Draw(1, 100);
    if (r <= 35) {
      const Qt::Key arrow = kArrows[Draw(0, 3)];
      if (Chance(60)) {
        QTest::keyPress(window_, arrow);
        return "arrow " + std::to_string(arrow) + " down";
      }
      QTest::keyRelease(window_, arrow);
      return "arrow " + std::to_string(arrow) + " up";
    }
    if (r <= 85) {
      const char c = kLetters[Draw(0, static_cast<int>(sizeof kLetters) - 2)];
      QTest::keyClick(window_, c);
      return std::string("key ") + c;
    }
    const char *code = kCodes[Draw(0, 5)];
    QTest::keyClicks(window_, QString::fromLatin1(code));
    return std::string("typed ") + code;
  }

  std::string Palette() {
    const int i = Draw(0, 22);
    QTest::mouseClick(window_->napit[i], Qt::LeftButton, {}, QPoint(24, 24));
    return "palette tool " + std::to_string(i);
  }

  // The window's buttons. Save and load answer from the script: a file in the
  // test's folder, or cancel. The exit button reaches the end-game
  // confirmation through its hook; a session whose window closes goes on in
  // a new one.
  std::string Button() {
    Canvas *buttons[] = {window_->gridNappi,     window_->viewNappi,  window_->kartta3x_nappi,
                         window_->tallennaNappi, window_->lataaNappi, window_->quitNappi,
                         window_->Canvas1,       window_->Canvas2,    window_->Canvas3,
                         window_->Canvas4};
    Canvas *button = buttons[Draw(0, 9)];
    const QString file = folder_ + QStringLiteral("/window-soak.jvs");
    if (Chance(60)) {
      dialogs_.saveAnswers = {file};
      dialogs_.openAnswers = {file};
    } else {
      dialogs_.saveAnswers.clear();
      dialogs_.openAnswers.clear();
    }
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->width() / 2, button->height() / 2));
    return "button " + button->objectName().toStdString();
  }

  std::string Selector() {
    PopupMenu *menu = Chance(50) ? window_->objekti : window_->objekti2;
    if (menu->ListCount() == 0) return "empty selector";
    const int row = Draw(0, menu->ListCount() - 1);
    menu->SetListIndex(row);
    return menu->objectName().toStdString() + " row " + std::to_string(row);
  }

  std::string Scroll() {
    QScrollBar *bar = Chance(50) ? window_->ScrollBar1 : window_->ScrollBar2;
    if (Chance(50)) {
      const int value = Chance(30) ? (Chance(50) ? bar->minimum() : bar->maximum())
                                   : Draw(bar->minimum(), bar->maximum());
      bar->setValue(value);
      return bar->objectName().toStdString() + " to " + std::to_string(value);
    }
    const QAbstractSlider::SliderAction actions[] = {
        QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
        QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};
    const int a = Draw(0, 3);
    bar->triggerAction(actions[a]);
    return bar->objectName().toStdString() + " action " + std::to_string(a);
  }

  std::string MiniMap() {
    const QPoint p(Draw(0, 99), Draw(0, 99));
    QTest::mouseClick(window_->karttakuva, Qt::LeftButton, {}, p);
    return "mini-map at " + At(p);
  }

  // The window's timers, as their periods pass.
  std::string Timers() {
    switch (Draw(0, 9)) {
    case 0:
    case 1:
    case 2:
      window_->theTimer_Action();
      return "clock tick";
    case 3:
    case 4:
      window_->Timer2_Action();
      return "fire frames";
    case 5:
    case 6:
      window_->updateSS_Action();
      return "surface frame";
    case 7:
    case 8:
      window_->playFX_Action();
      return "effects frame";
    default:
      window_->clearMsgTimer_Action();
      return "bubble cleared";
    }
  }

  std::mt19937 player_;
  QString folder_;
  FakeDialogs dialogs_;
  GameWindow *window_ = nullptr;
  QPointer<QWidget> target_;
  QPoint pos_;
  bool held_ = false;
  long long event_ = 0;
  SoakTrail trail_;
};

class WindowSoakTest : public ScreenTest {
protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The flood areas, as the start-up reads them.
    const TileMask flood(Jokv250flood()), flood2(Jokv250flood2());
    for (int t = 1; t <= kTileCount; ++t) {
      GlobalValues.floodArea[t] = flood.IsBlack(t);
      GlobalValues.floodArea2[t] = flood2.IsBlack(t);
    }
    GlobalValues.gameDisasters = true;
    KeyState::Install(); // the arrows held are read as the game reads them
  }
  void TearDown() override {
    KeyState::instance().Clear();
    ScreenTest::TearDown();
  }
};

} // namespace

TEST_F(WindowSoakTest, RandomSessionsKeepTheCityWhole) {
  const long long events = SoakSettings::Number("JOKVA_SOAK_EVENTS", kDefaultEvents);
  for (std::uint32_t seed : SoakSettings::Seeds(kSeeds)) {
    SCOPED_TRACE("JOKVA_SOAK_SEED=" + std::to_string(seed));
    CloseWindow1();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalValues.arpa = std::make_shared<Random>(seed);
    GlobalValues.cheatcode.clear();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window1()));
    // The session sends the timers' ticks itself.
    for (Timer *timer : Window1()->findChildren<Timer *>())
      timer->SetMode(0);
    WindowSoak soak(seed, appDir.path());
    EXPECT_EQ(soak.Play(events), "") << "seed " << seed;
  }
}

// The session's gestures reach the map surface as a player's do: presses,
// drags with the button held, and releases.
TEST_F(WindowSoakTest, GesturesReachTheSurfaceAsPressDragAndRelease) {
  GameWindow *w = Window1();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  for (Timer *timer : w->findChildren<Timer *>())
    timer->SetMode(0);
  int downs = 0, drags = 0, ups = 0;
  w->ss1->MouseDown = [&](int, int) { return ++downs, true; };
  w->ss1->MouseDrag = [&](int, int) { ++drags; };
  w->ss1->MouseUp = [&](int, int) { ++ups; };
  WindowSoak soak(kSeeds.front(), appDir.path());
  EXPECT_EQ(soak.Play(300), "");
  EXPECT_GT(downs, 5);
  EXPECT_GT(drags, 5);
  EXPECT_GT(ups, 5);
}
