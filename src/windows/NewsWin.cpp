/*
 * Shows the news of an unlocked landmark, chosen by GlobalValues.newsPic from a fixed table of
 * eight entries. Build places the controls, then the open event sets the title and plays the
 * fanfare. Every paint of the picture area reads newsPic again, and rewrites the title and
 * sentence in the current language before drawing the picture. ShowNewsWin repaints a window that
 * is already open, so a later unlock replaces its content in place.
 */
#include "windows/NewsWin.h"

#include "assets/Assets.h"
#include "platform/Canvas.h"
#include "platform/Graphics.h"
#include "platform/StaticText.h"
#include "state/Colours.h"
#include "state/GlobalValues.h"
#include "state/Language.h"

#include <QPushButton>
#include <array>

namespace {

// The one news window, filled in by OneWindow through newsWin(); newsWinExists() tests it without
// building a window.
SecondaryDialog *theWindow = nullptr;

// One landmark's news: its picture, then the title and sentence in English
// and in Finnish.
struct NewsItem {
  // A function rather than a picture, so the picture is fetched only when it is painted.
  Picture (*picture)();
  const char *title;
  const char *sentence;
  const char *titleFI;
  const char *sentenceFI;
};

// The news number of kNews[0]: news number n shows kNews[n - 2]. For example, newsPic 4 gives
// kNews[2], the church.
constexpr int kFirstNews = 2;
const std::array<NewsItem, 8> kNews = {{
    {&vesitorni, "New special building: Water tower",
     "Congratulations! Your city has now over 500 inhabitants. In the honour of this event, you "
     "may now build water tower in your city.",
     "Uusi erikoisrakennus: Vesitorni",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 500 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa vesitorni kaupunkiisi."},
    {&raatihuone, "New special building: Old town hall",
     "Congratulations! Your city has now over 1000 inhabitants. In the honour of this event, you "
     "may now build the old town hall in your city.",
     "Uusi erikoisrakennus: Vanha Raatihuone",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 1000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa museona toimiva Vanha Raatihuone kaupunkiisi."},
    {&kirkko, "New special building: The Chruch of the Holy Cross",
     "Congratulations! Your city has now over 2500 inhabitants. In the honour of this event, you "
     "may now build church in your city.",
     "Uusi erikoisrakennus: Pyhän Ristin kirkko",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 2500 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa kirkko kaupunkiisi."},
    {&vahtitorni4, "New special building: Vahtitorni",
     "Congratulations! Your city has now over 5000 inhabitants. In the honour of this event, you "
     "may now build vahtitorni in your city.",
     "Uusi erikoisrakennus: Vahtitorni",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 5000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa Vahtitorni kaupunkiisi."},
    {&merimuseo, "New special building: Maritime museum",
     "Congratulations! Your city has now over 7500 inhabitants. In the honour of this event, you "
     "may now build maritime museum in your city.",
     "Uusi erikoisrakennus: Merimuseo",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 7500 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa merimuseo kaupunkiisi."},
    {&nuorisotalo, "New special building: Nuorisotalo",
     "Congratulations! Your city has now over 10000 inhabitants. In the honour of this event, "
     "you may now build Nuorisotalo in your city.",
     "Uusi erikoisrakennus: Nuorisotalo",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 10000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa nuorisotalo kaupunkiisi."},
    {&tuulenkivi, "New special building: Tuulenkivi lighthouse",
     "Congratulations! Your city has now over 15000 inhabitants. In the honour of this event, "
     "you may now build Tuulenkivi lighthouse in your city.",
     "Uusi erikoisrakennus: Tuulenkiven majakka",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 15000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa Tuulenkiven majakka kaupunkiisi."},
    {&orrenius, "New special building: Orrenius art museum",
     "Congratulations! Your city has now over 20000 inhabitants. In the honour of this event, "
     "you may now build Orrenius art museum in your city.",
     "Uusi erikoisrakennus: Orreniuksen taidemuseo",
     "Onneksi olkoon! Kaupungissasi asuu nyt yli 20000 asukasta. Tämän kunniaksi sinun on "
     "mahdollista rakentaa Orreniuksen taidemuseo kaupunkiisi."},
}};

} // namespace

// The window is 480 x 300 and has no minimise box.
NewsWin::NewsWin()
    : SecondaryDialog(&theWindow, QStringLiteral("newsWin"), 480, 300, /*minimiseBox=*/false) {}

void NewsWin::Build() {
  CreateControls();
  Event_Open();
}

void NewsWin::CreateControls() {
  otsikko = PlaceLabel(QStringLiteral("otsikko"), 20, 20, 440, 20, 14, true);
  otsikko->SetTextColor(kJokvaBlue);
  otsikko->SetText(QStringLiteral("Otsikko"));

  // Sits at the left, as in the information window; the sentence label starts 12 pixels to its
  // right.
  kuva = Canvas::Place(this, QStringLiteral("kuva"), 20, 59, 208, 208);
  kuva->Paint = [this](Graphics &g) { kuva_Paint(g); };

  // The placeholder texts stay until the first paint that finds a valid news number.
  teksti = PlaceLabel(QStringLiteral("teksti"), 240, 59, 220, 188, 14);
  teksti->SetTextColor(kJokvaBlue);
  teksti->SetText(QStringLiteral("Untitled"));

  // The default button, so Return closes the window.
  nappi = PlaceButton(QStringLiteral("nappi"), QStringLiteral("Ok!"), 380, 260, 80, 20, 12, true);
  connect(nappi, &QPushButton::clicked, this, [this] { nappi_Action(); });
}

void NewsWin::Event_Open() {
  setWindowTitle(ByLanguage("City of Jokva -News", "City of Jokva - Uutisia"));
  // At the volume the sound setting gave it: silent when sounds are off.
  Play(fanfaari());
}

// The labels are set here rather than in the open event, so each paint shows the current news
// number in the current language.
void NewsWin::kuva_Paint(Graphics &g) {
  const int n = GlobalValues.newsPic;
  // A number outside 2..9 leaves the area unpainted and the labels as they were. Both 1 and 10
  // fail this test.
  if (n < kFirstNews || n >= kFirstNews + static_cast<int>(kNews.size())) return;
  const NewsItem &item = kNews[n - kFirstNews];
  otsikko->SetText(ByLanguage(item.title, item.titleFI));
  teksti->SetText(ByLanguage(item.sentence, item.sentenceFI));
  g.DrawPicture(item.picture(), 0, 0);
}

void NewsWin::nappi_Action() {
  close();
}

// Each call after the first returns the same window, with no second fanfare.
NewsWin *newsWin() {
  return OneWindow(theWindow, [] { return new NewsWin(); });
}

bool newsWinExists() {
  return theWindow != nullptr;
}

void ShowNewsWin() {
  // Read before newsWin(), which would make a window and always answer true.
  const bool wasOpen = newsWinExists();
  NewsWin *w = newsWin();
  if (wasOpen) w->kuva->Invalidate(); // the new news at the next paint
  w->Show();
}
