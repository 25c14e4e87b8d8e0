/*
 * Tests the game window's message bubble. SendMessage shows a message from the message table,
 * makes puhek visible and arms clearMsgTimer with that message's period. Firing the timer by hand
 * hides the bubble and sets the text back to "-". Further tests cover a later message replacing
 * the shown one and restarting the countdown, and the explosion message holding off every other
 * message. They also cover clicks on the bubble and on Canvas1, the panel being drawn again once
 * the bubble clears, and every text fitting the bubble's label. Each test stores the window it
 * opens in w.
 */
#include "platform/StaticText.h"
#include "platform/Timer.h"
#include "screen/OpenWindow.h"
#include "screen/TypedCodes.h"
#include "state/Messages.h"
#include <QFontInfo>
#include <QFontMetrics>

class MessageBubble : public OpenWindowTest {
protected:
  // The label's current text, which every check compares with a message table entry or with "-".
  QString Text() const { return w->messageText->Text(); }
  GameWindow *w = nullptr;
};

TEST_F(MessageBubble, EachMessageStaysItsTime) {
  w = Open();
  // Each pair is a message code and its expected period in milliseconds. For example,
  // msgOutOfMoney stays 3000 and msgExplosion stays 10000.
  const std::pair<int, int> times[] = {{msgCannotBuildThere, 3000}, {msgOutOfMoney, 3000},
                                       {msgAlreadyBuilt, 7000},     {msgHintRoads, 7000},
                                       {msgSafetyWarning, 7000},    {msgExplosion, 10000}};
  for (auto [n, period] : times) {
    SCOPED_TRACE(n);
    w->SendMessage(n);
    EXPECT_TRUE(w->puhek->isVisible());
    EXPECT_EQ(Text(), GlobalValues.messages[n]);
    EXPECT_EQ(w->clearMsgTimer->Period(), period);
    // Mode must read 1 after every send, whatever the period.
    EXPECT_EQ(w->clearMsgTimer->Mode(), 1);
    // Firing by hand stands for the period running out, so the test never waits. It also leaves a
    // cleared bubble for the next pair in the loop.
    w->clearMsgTimer->Fire();
    EXPECT_FALSE(w->puhek->isVisible());
    EXPECT_EQ(Text(), "-");
  }
}

TEST_F(MessageBubble, ALaterMessageReplacesAndRestartsTheTime) {
  w = Open();
  w->SendMessage(msgOutOfMoney);
  // The real 100 ms wait lets the first countdown run. A Remaining above 6900 of 7000 can then
  // only come from a timer restarted by the second message.
  QTest::qWait(100);
  w->SendMessage(msgHintInfo);
  EXPECT_EQ(Text(), GlobalValues.messages[msgHintInfo]);
  EXPECT_EQ(w->clearMsgTimer->Period(), 7000);
  EXPECT_GT(w->clearMsgTimer->Remaining(), 6900) << "counted from the second message";
}

TEST_F(MessageBubble, TheExplosionMessageDropsEveryOtherInEitherLanguage) {
  // Each pass opens its own window and closes it at the end, so the second language starts from a
  // fresh window.
  for (const char *shownIn : {"English", "Finnish"}) {
    SCOPED_TRACE(shownIn);
    w = Open();
    GlobalValues.gameLanguage = QString::fromLatin1(shownIn);
    w->SendMessage(msgExplosion);
    const QString explosion = Text();
    // The language changes while it shows: still kept.
    GlobalValues.gameLanguage = GlobalValues.gameLanguage == "English" ? "Finnish" : "English";
    QTest::qWait(100);
    // msgExplosion is in the list, so sending it again must not restart the countdown either.
    // After the 100 ms wait, Remaining must stay below 9950.
    for (int n : {msgHintRoads, msgOutOfMoney, msgExplosion, msgJokeAntiques}) {
      w->SendMessage(n);
      EXPECT_EQ(Text(), explosion) << n;
    }
    EXPECT_EQ(w->clearMsgTimer->Period(), 10000);
    EXPECT_LT(w->clearMsgTimer->Remaining(), 9950) << "the first countdown runs on";
    w->clearMsgTimer->Fire();
    w->SendMessage(msgHintRoads);
    EXPECT_NE(Text(), explosion);
    CloseWindow1();
    // Flushes the deferred deletes so the closed window is gone before the next pass opens one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(MessageBubble, ClickingTheExplosionMessageGoesToTheBlastEveryTime) {
  GlobalValues.gameLanguage = "Finnish";
  w = Open();
  GlobalValues.groundz = TileIndex(60, 70);
  w->SendMessage(msgExplosion);
  // The origin is reset to (0, 0) before each click, so a moved origin on the second pass shows
  // the jump happens every time, not only once.
  for (int time = 0; time < 2; ++time) {
    w->SetViewOrigin(0, 0);
    w->mouseClicks = 5;
    QTest::mouseClick(w->messageText, Qt::LeftButton, {}, QPoint(20, 10));
    // The expected origin is 15 columns and 16 rows before the blast tile: 60 - 15 = 45 and 70 -
    // 16 = 54.
    EXPECT_EQ(std::make_pair(w->xposition, w->yposition), std::make_pair(60 - 15, 70 - 16));
    EXPECT_EQ(Text(), GlobalValues.messagesFI[msgExplosion]) << "the message stays";
    // mouseClicks was set to 5 just before the click, so reading 0 shows that the click also
    // resets that count.
    EXPECT_EQ(w->mouseClicks, 0);
  }
  // Any other text: the click only restarts the portrait's count.
  w->clearMsgTimer->Fire();
  w->SendMessage(msgHintRoads);
  w->SetViewOrigin(0, 0);
  w->mouseClicks = 5;
  QTest::mouseClick(w->messageText, Qt::LeftButton, {}, QPoint(20, 10));
  // With any text other than the explosion message, the origin stays at (0, 0).
  EXPECT_EQ(std::make_pair(w->xposition, w->yposition), std::make_pair(0, 0));
  EXPECT_EQ(w->mouseClicks, 0);
}

TEST_F(MessageBubble, ThePortraitAnswersSomeCounts) {
  w = Open();
  // The map gives the click count on Canvas1 at which each message appears. Counts not in the map
  // keep the last message, so expected carries over between them.
  std::map<int, int> answers = {{3, msgJokeAntiques},      {6, msgJokeIrritating},
                                {10, msgJokeStopClicking}, {15, msgJokeCityToRun},
                                {20, msgJokeGetALife},     {30, msgJokeStop},
                                {40, msgJokeNonsense},     {43, msgJokeAntiques}}; // anew after 40
  QString expected = "-";
  for (int click = 1; click <= 43; ++click) {
    QTest::mouseClick(w->Canvas1, Qt::LeftButton, {}, QPoint(30, 40));
    if (answers.count(click)) expected = GlobalValues.messages[answers[click]];
    // ASSERT stops at the first wrong count, since every later count would then fail as well.
    ASSERT_EQ(Text(), expected) << click;
  }
  // The count restarted after 40, which is why click 43 reads 3 and brings msgJokeAntiques again,
  // like click 3.
  EXPECT_EQ(w->mouseClicks, 3);
}

TEST_F(MessageBubble, TheClearedBubbleShowsThePanelAndPortraitAgain) {
  w = Open();
  // The bubble's area, the same position as the panel at (654, 526) in kPanels. It must differ
  // while a message shows and match the first grab once cleared.
  const QRect panel(654, 526, 346, 174);
  QWidget *board = w->centralWidget();
  const QImage before = board->grab(panel).toImage();
  w->SendMessage(msgHintTrees);
  const QImage during = board->grab(panel).toImage();
  EXPECT_NE(during, before);
  w->clearMsgTimer->Fire();
  // Hiding the bubble queues a repaint; processing events lets it happen before the grab.
  QCoreApplication::processEvents();
  EXPECT_EQ(board->grab(panel).toImage(), before);
  // The portrait itself, where it is opaque.
  const QImage portrait = vilpo2()->keyed();
  const QImage shot = board->grab().toImage();
  int checked = 0;
  for (int y = 0; y < portrait.height(); y += 7)
    for (int x = 0; x < portrait.width(); x += 7)
      if (qAlpha(portrait.pixel(x, y)) == 255) {
        ASSERT_EQ(QColor(shot.pixel(665 + x, 538 + y)), QColor(portrait.pixel(x, y))) << x << y;
        ++checked;
      }
  // Makes sure at least one opaque sample was compared, so the check cannot pass without comparing
  // anything.
  EXPECT_GT(checked, 0);
}

TEST_F(MessageBubble, EveryMessageFitsTheBubbleInTheFontInUse) {
  w = Open();
  StaticText *label = w->messageText;
  // The fixed bubble size that every text below must fit.
  ASSERT_EQ(label->size(), QSize(190, 92));
  std::vector<QString> texts;
  // The bound is inclusive, and both languages' tables are checked for each code.
  for (int n = 0; n <= kMessageBound; ++n) {
    texts.push_back(GlobalValues.messages[n]);
    texts.push_back(GlobalValues.messagesFI[n]);
  }
  for (const CodeMessage &m : {kCheatMessage, kGiftMessage}) {
    texts.push_back(QString::fromUtf8(m.english));
    texts.push_back(QString::fromUtf8(m.finnish));
  }
  QStringList smaller;
  for (const QString &text : texts) {
    label->SetText(text);
    const QFont font = label->font();
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    // The rectangle is ten label heights tall, so wrapped text can grow past the label. Overflow
    // then shows as needed.height() exceeding label->height(). DisplayText gives the text as the
    // label would draw it.
    const QRect needed = QFontMetrics(font).boundingRect(
        QRect(0, 0, label->width(), 10 * label->height()),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, StaticText::DisplayText(text));
    EXPECT_LE(needed.height(), label->height()) << text.toStdString();
    EXPECT_LE(needed.width(), label->width()) << text.toStdString();
    // Twelve pixels, as the bubble is set; one smaller only where a message
    // would overflow even so.
    EXPECT_GE(font.pixelSize(), 11) << text.toStdString();
    if (font.pixelSize() != 12) smaller << text;
  }
  // Only the Finnish msgAdviceUnhappy may be drawn at a size other than 12 pixels.
  EXPECT_EQ(smaller, QStringList{GlobalValues.messagesFI[msgAdviceUnhappy]});
}
