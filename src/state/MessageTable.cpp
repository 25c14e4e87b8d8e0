/*
 * Fills the advisor's message table in English and Finnish, and checks whether a music folder
 * exists beside the program. Each table entry pairs a MessageId with both texts, and
 * FillMessageTable writes them into the two MessageId-indexed arrays of GlobalValuesData.
 * SetAttributes calls FillMessageTable after the kind catalogue, then calls TestMusicFolder as its
 * last step; that step can switch music off but never on.
 */
#include "platform/AppPaths.h"
#include "state/Catalogue.h"
#include "state/Messages.h"

namespace {

// One advisor message. Its id is its slot in both messages and messagesFI, so it must lie in
// 0..50, the bounds of those std::array members, which are indexed without a check.
struct MessageText {
  int id;
  // Both texts are UTF-8 literals, and the Finnish ones contain non-ASCII letters;
  // FillMessageTable converts them with fromUtf8 for that reason.
  const char *english;
  const char *finnish;
};

// Two sentences of one message are parted by two carriage returns ("\r\r").
constexpr MessageText kMessages[] = {
    {msgCannotBuildThere, "Sorry you can't build there!", "Valitettavasti et voi rakentaa siihen!"},
    {msgOutOfMoney, "Sorry you're out of money!", "Valitettavasti rahat ovat loppuneet!"},
    {msgAlreadyBuilt,
     "You already have that building!\r\rYou can build only one of each special buildings in your "
     "city.",
     "Olet jo rakentanut tämän rakennuksen!\r\rErikoisrakennuksia voi tehdä vain yhden kutakin."},
    {msgHintZones,
     "Create zones for residential housing.\r\rBy dragging the mouse, you can create large "
     "residential zones at once.",
     "Tee tontteja asuinrakennuksille.\r\rRaahaamalla hiirtä voit kaavoittaa suuren asuinalueen "
     "kerralla."},
    {msgHintRoads, "Build roads close to residential zones to enable building houses.",
     "Tee teitä asuinrakennusten tonttien viereen, jotta talojen rakentaminen voi alkaa."},
    {msgHintEmpty, "With this mode on you can empty a specific zone.",
     "Tällä työkalulla voit tyhjentää valitun ruudun."},
    {msgHintExplode, "Warning! With this mode you can blow up things, but it usually causes fires.",
     "Varoitus! Tällä työkalulla voit räjäyttää melkein mitä tahansa, mutta yleensä se aiheuttaa "
     "tulipaloja."},
    {msgHintSpecials,
     "As your city grows, you will be able to build these special buildings in your city.",
     "Kaupungin kasvaessa saat palkinnoksi uusia erikoisrakennuksia."},
    {msgHintInfo, "With this mode you can get more information about the buildings in the game.",
     "Tällä työkalulla näet lisätietoja pelikentällä olevista rakennuksista."},
    {msgHintPublicServices, "Public services raise the content of the inhabitants.",
     "Julkiset palvelut lisäävät asukkaiden tyytyväisyyttä."},
    {msgHintFireStations, "Making fire stations helps to put out fires when they occur.",
     "Paloasemat nopeuttavat tulipalojen sammutustöitä."},
    {msgHintRecreation, "Recreational services raise the content of the inhabitants.",
     "Virkistyspalvelut lisäävät asukkaiden tyytyväisyyttä."},
    {msgHintTrees, "Planting trees in your city is wize: it's cheap and makes the residents happy.",
     "Puiden istuttaminen on viisasta: se on halpaa ja pitää asukkaat tyytyväisenä."},
    {msgAdviceUnhappy,
     "Your citizen are unhappy. You should build more public and recreational "
     "services.\r\rPlanting trees is the easiet way to keep inhabitants happy.",
     "Asukkaasi ovat tyytymättömiä. Sinun pitää tehdä lisää julkisia palveluja ja "
     "virkistysalueita.\r\rPuiden istuttaminen on helpoin tapa pitää kaupunkilaiset tyytyväisinä."},
    {msgAdviceUnusedZones,
     "There are a lot of unused residential zones. You need to build roads close to them to enable "
     "building.",
     "Kaupungissa on paljon tyhjiä tontteja. Tee teitä tonttien viereen mahdollistaaksesi talojen "
     "rakentamisen."},
    {msgAdvicePaperMill,
     "The forests are growing rapidly, you should build a paper mill to stop the natural growth.",
     "Metsät leviävät nopeasti, tee paperitehdas hyötyäksesti metsien kasvusta. Samalla estät "
     "pelialueen metsiköitymisen."},
    {msgAdviceFires,
     "Fires are destroying the city! Build more fire stations to end fires quickly.",
     "Tulipalot tuhoavat kaupunkia! Tee lisää paloasemia lopettaaksesi palot."},
    {msgExplosion, "An accidental explosion has occured!\r\rClick HERE to go on location!",
     "Kaupungissa on tapahtunut räjähdysonnettomuus!\r\rKlikkaa TÄHÄN siirtyäksesi "
     "onnettomuuspaikalle!"},
    {msgJokeStopClicking, "Please stop clicking my face!", "Pyydän, älä enää klikkaa naamaani!"},
    {msgJokeCityToRun, "You DO have a city to run!", "Tekisit vain sitä kaupunkiasi."},
    {msgJokeGetALife, "A REALLY good advice: get a life!", "Tässäpä sinulle neuvo: HANKI ELÄMÄ!"},
    {msgJokeNonsense, "Swippa löölää leffy läälöö!", "Swippa löölää leffy läälöö!"},
    {msgJokeStop, "SEIS!", "SEIS!"},
    {msgFlood, "A flood has hit your city!", "Tulva on iskenyt kaupunkiisi!"},
    {msgJokeAntiques, "Buy some antiques!", "Osta antiikkia!"},
    {msgJokeIrritating, "This very irritating shall begin to be!",
     "Tämä alkaa olemaan sangen ärsyttävää. Alkaa hermot menemään ja kielioppikin alkaa "
     "katoamaan.."},
    {msgHintIndustry, "Industrial buildings increase the tax income.",
     "Teolliset rakennukset lisäävät verotuloja."},
    {msgHintTerminals,
     "Terminals increase tax income. Note! Terminals can only be build to a place where the upper "
     "part is on land and bottom part on clear water.",
     "Satamat lisäävät verotuloja. Huom! Sataman voi rakentaa ainoastaan kohtaan, jossa yläosa on "
     "maata ja alaosa  vettä."},
    {msgHintMarinas,
     "Marinas increase content of the inhabitants. Note! Marinas can only be built to a place "
     "where one side is on land and the opposite side is on clear water.",
     "Pienvenesatamat lisäävät asukkaiden tyytyväisyyttä. Huom! Pienvenesataman voi rakentaa "
     "ainoastaan kohtaan, jossa toinen reuna on maata ja vastakkainen reuna vettä."},
    {msgSafetyWarning,
     "Ensure the safety of your inhabitants by building hospitals and police stations!",
     "Varmista asukkaitesi turvallisuus rakentamalla sairaaloita ja poliisiasemia!"},
};

} // namespace

// Writes each English text into messages and each Finnish text into messagesFI, at the entry's id.
// It makes two passes over the same table, so an id listed twice would keep its later entry in
// both arrays. Ids with no entry, such as 3..9, are never written and keep default-constructed
// strings.
void FillMessageTable(GlobalValuesData &g) {
  for (const MessageText &m : kMessages)
    g.messages[m.id] = QString::fromUtf8(m.english);
  for (const MessageText &m : kMessages)
    g.messagesFI[m.id] = QString::fromUtf8(m.finnish);
}

// Clears gameMusic when no item of that name exists beside the program. When one does exist,
// gameMusic is left exactly as it was, so a setting that is already off stays off.
void TestMusicFolder(GlobalValuesData &g) {
  // Only whether an item of that name exists: a file named "music" counts too.
  if (!AppPaths::ExistsBeside(QStringLiteral("music"))) g.gameMusic = false;
}
