/*
 * Builds the tile-kind catalogue in GlobalValues from three constant tables: one entry per kind
 * with its picture, names, footprint, price and offset; the long texts; and the web addresses.
 * SetAttributes drives the startup fill. FillKindCatalogue first copies the tables into the
 * kind-indexed arrays. DrawOffsetPass then derives drawing offsets from each picture's height and
 * footprint. FillFireFrames runs last and sets the fire frames and the fire kind, so nothing
 * earlier can overwrite them. After the catalogue, SetAttributes fills the message table and
 * checks for the music folder.
 */
#include "assets/Assets.h"
#include "state/Catalogue.h"
#include "state/TileKinds.h"

namespace {

using PictureFn = Picture (*)();

// One catalogue entry: footprint columns and rows beyond the anchor, price and
// an explicit upward drawing offset (the offset pass may still replace it).
struct KindEntry {
  // The slot this entry fills in every kind-indexed array of GlobalValuesData, so it must lie in
  // 0..300; the arrays are std::array and their operator[] does no bounds check.
  int kind;
  // Called once per entry in FillKindEntries; several kinds share one function, e.g. the
  // plain-land kinds and the building-part kind all use the same ground picture.
  PictureFn picture;
  // UTF-8 literals; the Finnish names contain non-ASCII letters, which is why FillKindEntries
  // converts them with fromUtf8.
  const char *english;
  const char *finnish;
  // An entry whose initializer stops after the names takes these defaults, so a bare four-field
  // entry is a single tile, costs nothing and has no explicit offset.
  int areaX = 0;
  int areaY = 0;
  int price = 0;
  // Nonzero in only a few entries, and it survives only where DrawOffsetPass leaves the kind alone
  // or finds the picture no taller than its footprint's outline.
  int ymove = 0;
};

// Shared by every construction-site kind, house and old-town sites alike, so all of them show the
// same name in both languages.
constexpr const char *kSite = "Construction site";
constexpr const char *kSiteFI = "Rakennustyömaa";

// Each entry is written to its own kind's slot, so the order within the table does not affect
// lookup; a kind listed twice would keep its later entry. Kinds not listed keep their
// default-constructed values in every array.
const KindEntry kEntries[] = {
    // Ground and forest.
    {kindLand1, maa1, "Land", "Ruohikko"},
    {kindLand2, maa2, "Land", "Ruohikko"},
    {kindLandBushes, maa3, "Land and bushes", "Ruohikkoa ja pensaita"},
    {kindLand4, maa1, "Land", "Ruohikko"},
    {kindWasteland, wasteland, "Wasteland", "Jätemaa"},
    {kindChoppedForest, avohakkuu, "Chopped forest", "Hakattua metsää"},
    {kindForest1, metsa3, "Forest", "Metsää", 0, 0, 5, 46},
    {kindForest2, metsa5, "Forest", "Metsää"},
    {kindForest3, metsa4, "Forest", "Metsää"},
    {kindTreePlants, maa_metsa1, "Tree plants", "Puun taimia"},
    {kindGrowingForest, maa_metsa2, "Growing forest", "Kasvava metsä"},
    {kindParkingLot1, parkkiruutu1, "Parking lot", "Parkkiruutu"},
    {kindParkingLot2, parkkiruutu2, "Parking lot", "Parkkiruutu"},
    {kindParkingLot3, parkkiruutu3, "Parking lot", "Parkkiruutu"},
    {kindParkingLot4, parkkiruutu4, "Parking lot", "Parkkiruutu"},
    {kindParkingLot5, parkkiruutu5, "Parking lot", "Parkkiruutu"},

    // Landmarks: free of charge, unlocked by the population.
    {kindTownHall, kaupungintalo_uus, "Town hall", "Kaupungintalo", 3, 3},
    {kindWaterTower, vesitorni, "Water tower", "Vesitorni", 1, 1},
    {kindOldTownHall, raatihuone, "Old town hall", "Vanha Raatihuone", 1, 0, 0, 73},
    {kindChurch, kirkko, "Church of the Holy Cross", "Pyhän Ristin kirkko", 1, 1},
    {kindLookoutTower, vahtitorni4, "Vahtitorni", "Vahtitorni"},
    {kindMaritimeMuseum, merimuseo, "Maritime museum", "Merimuseo", 1, 1},
    {kindYouthCentre, nuorisotalo, "Nuorisotalo", "Nuorisotalo", 1, 1},
    {kindLighthouse, tuulenkivi, "Tuulenkivi lighthouse", "Tuulenkiven majakka", 1, 0, 0, 79},
    {kindArtMuseum, orrenius, "Orrenius Art Museum", "Orreniuksen taidemuseo", 2, 1},

    // Port terminals, industry, services and recreation.
    {kindContainerTerminal, satama1, "Container terminal", "Konttisatama", 3, 3, 500},
    {kindPaperTerminal, satama2, "Paper terminal", "Paperisatama", 3, 3, 550},
    {kindGrainTerminal, satama3, "Grain terminal", "Viljasatama", 3, 3, 600},
    {kindPaperMill, paperitehdas, "Paper mill", "Paperitehdas", 3, 3, 600},
    {kindNuclearPlant, ydinvoimala, "Nuclear power plant", "Ydinvoimala", 3, 3, 1100},
    {kindSchool, lampijarvi, "School", "Koulu", 3, 3, 400},
    {kindIceHockeyArena, jaahalli, "Ice hockey arena", "Jäähalli", 3, 3, 700},
    {kindHospital, sairaala_uus, "Hospital", "Sairaala", 3, 3, 500},
    {kindFireStation, Palolaitos, "Firestation", "Paloasema", 3, 3, 500},
    {kindSoccerField, jalkapallokentta, "Soccer field", "Jalkapallokenttä", 2, 1, 250},
    {kindLibrary, kirjasto, "Library", "Kirjasto", 3, 3, 800},
    {kindSwimmingHall, uimahalli, "Swimming hall", "Uimahalli", 3, 3, 600},
    {kindPoliceStation, poliisiasema, "Police station", "Poliisiasema", 3, 3, 500},
    {kindOutdoorPool, maauimala, "Outdoor swimming pool", "Maauimala", 2, 2, 300},

    // Homes.
    {kindSmallHouse1, rintamamiestalo2, "House", "Rintamamiestalo"},
    {kindSmallHouse2, rintamamiestalo3, "House", "Rintamamiestalo"},
    {kindSmallHouse3, rintamamiestalo4, "House", "Rintamamiestalo"},
    {kindHouse1, omakotitalo, "House", "Omakotitalo", 1, 1},
    {kindHouse2, omakotitalo2, "House", "Omakotitalo", 1, 1},
    {kindHouse3, omakotitalo3, "House", "Omakotitalo", 1, 1},
    {kindHouse4, omakotitalo4, "House", "Omakotitalo", 1, 1},
    {kindHouse5, omakotitalo5, "House", "Omakotitalo", 1, 1},
    {kindHouse6, omakotitalo6, "House", "Omakotitalo", 1, 1},
    {kindHouse7, omakotitalo7, "House", "Omakotitalo", 1, 1},
    {kindHouse8, omakotitalo8, "House", "Omakotitalo", 1, 1},
    {kindHouse9, omakotitalo9, "House", "Omakotitalo", 1, 1},
    {kindHouse10, omakotitalo10, "House", "Omakotitalo", 1, 1},
    {kindRowHouse1, rivitalo1, "Row house", "Rivitalo", 2, 1},
    {kindRowHouse2, rivitalo2, "Row house", "Rivitalo", 2, 1},
    {kindRowHouse3, rivitalo3, "Row house", "Rivitalo", 2, 1},
    {kindAbandonedRowHouse, rivitalo_hylatty, "Abandoned row house", "Hylätty rivitalo", 2, 1},
    {kindAbandonedHouse, hylatty2x2, "Abandoned house", "Hylätty rakennus", 1, 1},
    {kindApartment1, kerrostalo1, "Apartment house", "Kerrostalo", 1, 1},
    {kindApartment2, kerrostalo2, "Apartment house", "Kerrostalo", 1, 1},
    {kindApartment3, kerrostalo3, "Apartment house", "Kerrostalo", 1, 1},
    {kindApartment4, kerrostalo4, "Apartment house", "Kerrostalo", 1, 1},
    {kindApartment5, kerrostalo8, "Apartment house", "Kerrostalo", 1, 1},
    {kindBigApartment1, kerrostalo6, "Apartment house", "Kerrostalo", 2, 1},
    {kindBigApartment2, kerrostalo7, "Apartment house", "Kerrostalo", 2, 1},
    {kindBigApartment3, kerrostalo5, "Apartment house", "Kerrostalo", 2, 1},
    {kindAbandonedBigApartment, kerrostalo_3x2_hylatty, "Abandoned apartment building",
     "Hylätty kerrostalo", 2, 1},
    {kindAbandonedApartment, kerrostalo_hylatty, "Abandoned apartment building",
     "Hylätty kerrostalo", 1, 1},

    // Plots and construction sites.
    {kindHousePlotConnected, varattu_vihree, "Residential plot", "Asuinrakennusten tontti", 0, 0,
     10},
    {kindSmallHouseSite1, tyomaa1x1_1, kSite, kSiteFI},
    {kindSmallHouseSite2, tyomaa1x1_2, kSite, kSiteFI},
    {kindSmallHouseSite3, tyomaa1x1_3, kSite, kSiteFI},
    {kindSmallHouseSite4, tyomaa1x1_4, kSite, kSiteFI},
    {kindRowHouseSite2, tyomaa3x2_2, kSite, kSiteFI, 2, 1},
    {kindRowHouseSite3, tyomaa3x2_3, kSite, kSiteFI, 2, 1},
    {kindRowHouseSite4, tyomaa3x2_4, kSite, kSiteFI, 2, 1},
    {kindHouseSite1, tyomaa2x2_1, kSite, kSiteFI, 1, 1},
    {kindHouseSite2, tyomaa2x2_2, kSite, kSiteFI, 1, 1},
    {kindHouseSite3, tyomaa2x2_3, kSite, kSiteFI, 1, 1},
    {kindHouseSite4, tyomaa2x2_4, kSite, kSiteFI, 1, 1},
    {kindRowHouseSite1, tyomaa3x2_1, kSite, kSiteFI, 2, 1},
    {kindBigApartmentSite1, tyomaa3x2k_2, kSite, kSiteFI, 2, 1},
    {kindApartmentSite1, tyomaa2x2k_2, kSite, kSiteFI, 1, 1},
    {kindApartmentSite2, tyomaa2x2k_3, kSite, kSiteFI, 1, 1},
    {kindApartmentSite3, tyomaa2x2k_4, kSite, kSiteFI, 1, 1},
    {kindApartmentSite4, tyomaa2x2k_5, kSite, kSiteFI, 1, 1},
    {kindApartmentPlotConnected, varattu_oranssi, "High density residential plot",
     "Kerrostalorakennusten tontti", 0, 0, 50},

    // Water and shore.
    {kindWater, vesi, "Water", "Vettä"},
    {kindShore0, vesi0, "Coast", "Rantaa"},
    {kindShore2, vesi2, "Coast", "Rantaa"},
    {kindShore4, vesi4, "Coast", "Rantaa"},
    {kindShore6, vesi6, "Coast", "Rantaa"},
    {kindShore02, vesi02, "Coast", "Rantaa"},
    {kindShore04, vesi04, "Coast", "Rantaa"},
    {kindShore06, vesi06, "Coast", "Rantaa"},
    {kindShore24, vesi24, "Coast", "Rantaa"},
    {kindShore26, vesi26, "Coast", "Rantaa"},
    {kindShore46, vesi46, "Coast", "Rantaa"},
    {kindShore024, vesi024, "Coast", "Rantaa"},
    {kindShore026, vesi026, "Coast", "Rantaa"},
    {kindShore046, vesi046, "Coast", "Rantaa"},
    {kindShore246, vesi246, "Coast", "Rantaa"},
    {kindShore0246, vesi0246, "Coast", "Rantaa"},
    {kindShore1, vesi1, "Coast", "Rantaa"},
    {kindShore3, vesi3, "Coast", "Rantaa"},
    {kindShore5, vesi5, "Coast", "Rantaa"},
    {kindShore7, vesi7, "Coast", "Rantaa"},
    {kindShore03, vesi03, "Coast", "Rantaa"},
    {kindShore05, vesi05, "Coast", "Rantaa"},
    {kindShore036, vesi036, "Coast", "Rantaa"},
    {kindShore14, vesi14, "Coast", "Rantaa"},
    {kindShore16, vesi16, "Coast", "Rantaa"},
    {kindShore146, vesi146, "Coast", "Rantaa"},
    {kindShore25, vesi25, "Coast", "Rantaa"},
    {kindShore27, vesi27, "Coast", "Rantaa"},
    {kindShore247, vesi247, "Coast", "Rantaa"},
    {kindShore36, vesi36, "Coast", "Rantaa"},
    {kindShore47, vesi47, "Coast", "Rantaa"},
    {kindShore13, vesi13, "Coast", "Rantaa"},
    {kindShore17, vesi17, "Coast", "Rantaa"},
    {kindShore35, vesi35, "Coast", "Rantaa"},
    {kindShore57, vesi57, "Coast", "Rantaa"},
    {kindShore035, vesi035, "Coast", "Rantaa"},
    {kindShore136, vesi136, "Coast", "Rantaa"},
    {kindShore147, vesi147, "Coast", "Rantaa"},
    {kindShore257, vesi257, "Coast", "Rantaa"},
    {kindShore15, vesi15, "Coast", "Rantaa"},
    {kindShore37, vesi37, "Coast", "Rantaa"},
    {kindShore135, vesi135, "Coast", "Rantaa"},
    {kindShore157, vesi157, "Coast", "Rantaa"},
    {kindShore137, vesi137, "Coast", "Rantaa"},
    {kindShore357, vesi357, "Coast", "Rantaa"},
    {kindShore1357, vesi1357, "Coast", "Rantaa"},

    // Roads and bridges; only the plain road piece carries the price.
    {kindRoadEW, tie1, "Road", "Tie", 0, 0, 5},
    {kindRoadNS, tie2, "Road", "Tie"},
    {kindRoadNESW, tie3, "Road", "Tie"},
    {kindRoadNW, tie4, "Road", "Tie"},
    {kindRoadES, tie5, "Road", "Tie"},
    {kindRoadSW, tie6, "Road", "Tie"},
    {kindRoadNE, tie7, "Road", "Tie"},
    {kindRoadNEW, tie8, "Road", "Tie"},
    {kindRoadNSW, tie9, "Road", "Tie"},
    {kindRoadESW, tie10, "Road", "Tie"},
    {kindRoadNES, tie11, "Road", "Tie"},
    {kindBridgeNS, silta1, "Bridge", "Silta", 0, 0, 0, 4},
    {kindBridgeEW, silta2, "Bridge", "Silta", 0, 0, 0, 4},

    // Old Jokva.
    {kindOldTownPlot, varattu_kelt, "Old Jokva plot", "Vanha Jokva -tontti", 0, 0, 30},
    {kindOldTownPlotConnected, varattu_kelt, "Old Jokva plot", "Vanha Jokva -tontti"},
    {kindOldTownBuilding1, vanhajokva1, "Old Jokva building", "Vanha Jokva rakennus", 1, 1},
    {kindOldTownBuilding2, vanhajokva2, "Old Jokva building", "Vanha Jokva rakennus", 1, 1},
    {kindOldTownBuilding3, vanhajokva3, "Old Jokva building", "Vanha Jokva rakennus", 1, 1},
    {kindOldTownBuilding4, vanhajokva4, "Old Jokva building", "Vanha Jokva rakennus", 1, 1},
    {kindOldTownBuilding5, vanhajokva5, "Old Jokva building", "Vanha Jokva rakennus", 1, 1},
    {kindOldTownBuilding6, vanhajokva6, "Old Jokva building", "Vanha Jokva rakennus", 1, 1},
    {kindOldTownBuilding7, vanhajokva7, "Old Jokva building", "Vanha Jokva rakennus", 1, 1},
    {kindOldTownSite4, tyomaa2x2_4, kSite, kSiteFI, 1, 1},
    {kindOldTownSite3, tyomaa2x2_3, kSite, kSiteFI, 1, 1},
    {kindOldTownSite2, tyomaa2x2_2, kSite, kSiteFI, 1, 1},
    {kindOldTownSite1, tyomaa2x2_1, kSite, kSiteFI, 1, 1},

    // The rest.
    {kindTwinTownLink, vesterby, "To Vesterby", "Vesterbyen"},
    {kindPark, puisto, "Park", "Puisto", 2, 2, 200},
    {kindMarinaEast, pienvenesatama, "Marina", "Pienvenesatama", 2, 2, 300},
    {kindMarinaSouth, pienvenesatama2, "Marina", "Pienvenesatama", 2, 2, 300},
    {kindMarinaNorth, pienvenesatama3, "Marina", "Pienvenesatama", 2, 2, 300},
    {kindMarinaWest, pienvenesatama4, "Marina", "Pienvenesatama", 2, 2, 300},
    {kindHousePlot, varattu_vihree, "Residential plot", "Asuinrakennusten tontti", 0, 0, 10},
    {kindApartmentPlot, varattu_oranssi, "High density residential plot",
     "Kerrostalorakennusten tontti", 0, 0, 50},
    {kindBigApartmentSite2, tyomaa3x2k_3, kSite, kSiteFI, 2, 1},
    {kindBigApartmentSite3, tyomaa3x2k_4, kSite, kSiteFI, 2, 1},
    {kindBigApartmentSite4, tyomaa3x2k_5, kSite, kSiteFI, 2, 1},
    // The secondary tile of a multi-tile building has a picture but no names.
    {kindBuildingPart, maa1, "", ""},
};

// Long descriptions: local history of the landmarks and a few buildings.
struct LongText {
  // The slot in longInfo and longInfoFI that receives the two texts; kinds with no entry here keep
  // default-constructed strings.
  int kind;
  const char *english; // empty where the town never wrote one
  const char *finnish;
};

// The three unconnected plot kinds also use this table, to carry a no-road-connection notice in
// place of a history; their connected counterparts get no long text at all.
const LongText kLongTexts[] = {
    {kindWaterTower, "",
     "Jokvan vesitorni valmistui Kalliomäen laelle vuonna 1958, kun kaupungin vanhat kaivot "
     "eivät enää riittäneet kasvavalle asutukselle. Betoninen sienitorni on 42 metriä korkea, ja "
     "sen säiliöön mahtuu 3 000 kuutiometriä vettä, mikä riittää koko kaupungille runsaaksi "
     "vuorokaudeksi. Kirkkaina iltoina tornin valot näkyvät merelle asti."},
    {kindOldTownHall,
     "The old town hall was built of grey stone in 1786, when Jokva received its market rights. "
     "The council met in the upstairs hall for nearly two hundred years, until the new town hall "
     "was finished. Today the building houses the Jokva Town Museum, with its collection of "
     "guild chests, old maps of the harbour and the town's first fire engine.",
     "Vanha raatihuone rakennettiin harmaasta kivestä vuonna 1786, kun Jokva sai kauppalan "
     "oikeudet. Valtuusto kokoontui yläkerran salissa lähes kaksisataa vuotta, kunnes uusi "
     "kaupungintalo valmistui. Nykyään rakennuksessa toimii Jokvan kaupunginmuseo, jonka "
     "kokoelmissa on kiltojen arkkuja, sataman vanhoja karttoja ja kaupungin ensimmäinen "
     "paloruisku."},
    {kindChurch,
     "The Church of the Holy Cross was raised between 1821 and 1826 on the hill where the town's "
     "first wooden chapel had stood. Its stone spire, 61 metres tall, long served the fishermen "
     "as a landmark when they steered home. The altarpiece was painted by a local sailor's son "
     "who later became a well-known church painter.",
     "Pyhän Ristin kirkko rakennettiin vuosina 1821–1826 mäelle, jolla kaupungin ensimmäinen "
     "puinen kappeli oli seissyt. Kirkon 61 metriä korkea kivitorni toimi pitkään kalastajien "
     "maamerkkinä, kun he ohjasivat veneitään kotiin. Alttaritaulun maalasi paikallisen "
     "merimiehen poika, josta tuli myöhemmin tunnettu kirkkomaalari."},
    {kindLookoutTower,
     "The Vahtitorni lookout tower was built in 1874 at the mouth of the harbour. From its top "
     "the harbour watchman spotted incoming ships and hoisted flags to tell the merchants in "
     "town which vessel was arriving. The tower is open to visitors in summer, and on a clear "
     "day the view reaches Vesterby.",
     "Vahtitorni rakennettiin sataman suulle vuonna 1874. Sen huipulta satamavahti tähysti "
     "saapuvia laivoja ja nosti lippuja kertoakseen kaupungin kauppiaille, mikä alus oli "
     "tulossa. Torni on kesäisin avoinna yleisölle, ja kirkkaalla säällä näköala ulottuu "
     "Vesterbyhyn asti."},
    {kindMaritimeMuseum,
     "The maritime museum is housed in a brick salt warehouse of the old harbour, built in "
     "1892. Its exhibitions tell of Jokva's sailing ships, the herring fishery and the pilots of "
     "the archipelago. The largest item on display is the restored pilot boat Tuuli, and the "
     "museum's workshop still builds wooden boats in the old way.",
     "Merimuseo toimii vanhan sataman tiilisessä suolamakasiinissa, joka rakennettiin vuonna "
     "1892. Näyttelyt kertovat Jokvan purjelaivoista, silakanpyynnistä ja saariston "
     "luotseista. Suurin näyttelyesine on kunnostettu luotsivene Tuuli, ja museon verstaalla "
     "rakennetaan yhä puuveneitä vanhaan tapaan."},
    {kindLighthouse, "",
     "Tuulenkiven majakka sytytettiin ensimmäisen kerran syksyllä 1868 Tuulenkiven luodolla, "
     "kaupungin edustalla. Majakan viereen rakennettiin luotsiasema, jossa asui parhaimmillaan "
     "kahdeksan luotsia perheineen. Majakka automatisoitiin vuonna 1971, ja luotsiasemalla on "
     "nykyään kesäkahvila."},
    {kindArtMuseum,
     "The Orrenius Art Museum occupies the villa of the shipowner Axel Orrenius, built in 1905 "
     "on the shore of the bay. After his death the villa and his collection of Nordic paintings "
     "passed to the Orrenius Foundation, which keeps the museum and buys new art for it every "
     "year.",
     "Orreniuksen taidemuseo toimii laivanvarustaja Axel Orreniuksen huvilassa, joka "
     "rakennettiin lahden rannalle vuonna 1905. Hänen kuoltuaan huvila ja pohjoismaisen "
     "maalaustaiteen kokoelma siirtyivät Orreniuksen säätiölle, joka ylläpitää museota ja "
     "hankkii sille vuosittain uutta taidetta."},
    {kindSwimmingHall, "",
     "Jokvan uimahalli avattiin vuonna 1979. Hallissa on 25 metrin kuntouima-allas, "
     "opetusallas, lasten kahluuallas sekä kaksi saunaa. Lasikaton alla voi uida ympäri vuoden, "
     "ja kaupungin koululaiset oppivat uimaan juuri täällä."},
    {kindOldTownPlot, "No road connection", "Ei tieyhteyttä"},
    {kindHousePlot, "No road connection", "Ei tieyhteyttä"},
    {kindApartmentPlot, "No road connection", "Ei tieyhteyttä"},
};

// Web addresses, held without the scheme.
struct WebLink {
  // The slot in wwwlinkki; kinds not listed keep a default-constructed string.
  int kind;
  const char *address;
};

// One constant shared by all three port terminals, so a single edit changes the address of all
// three.
constexpr const char *kPortAddress = "www.cityofjokva.example/port";
// Shared by all seven old-town building kinds in the same way.
constexpr const char *kOldTownAddress = "www.cityofjokva.example/oldjokva";

// Several kinds point to the same address through the constants above; the table holds only
// addresses, with no names or texts.
const WebLink kWebLinks[] = {
    {kindTownHall, "www.cityofjokva.example"},
    {kindOldTownHall, "www.cityofjokva.example/museums/townmuseum"},
    {kindMaritimeMuseum, "www.cityofjokva.example/museums/maritime"},
    {kindContainerTerminal, kPortAddress},
    {kindPaperTerminal, kPortAddress},
    {kindGrainTerminal, kPortAddress},
    {kindLibrary, "www.cityofjokva.example/library"},
    {kindSwimmingHall, "www.cityofjokva.example/swimminghall"},
    {kindOldTownBuilding1, kOldTownAddress},
    {kindOldTownBuilding2, kOldTownAddress},
    {kindOldTownBuilding3, kOldTownAddress},
    {kindOldTownBuilding4, kOldTownAddress},
    {kindOldTownBuilding5, kOldTownAddress},
    {kindOldTownBuilding6, kOldTownAddress},
    {kindOldTownBuilding7, kOldTownAddress},
    {kindTwinTownLink, "www.cityofjokva.example/vesterby"},
};

} // namespace

// Copies the three tables into g in three loops: the catalogue entries, then the long texts, then
// the web addresses. It writes only the slots of the kinds the tables name and clears nothing
// else, so on a fresh GlobalValuesData every unlisted kind stays default-constructed. The loops
// write separate arrays, so their order does not change the result.
void FillKindEntries(GlobalValuesData &g) {
  for (const KindEntry &e : kEntries) {
    // Calls the picture function once for each kind, including kinds that share a function with
    // others.
    g.kuva[e.kind] = e.picture();
    g.description[e.kind] = QString::fromUtf8(e.english);
    g.descriptionFI[e.kind] = QString::fromUtf8(e.finnish);
    g.landAreaX[e.kind] = e.areaX;
    g.landAreaY[e.kind] = e.areaY;
    g.cost[e.kind] = e.price;
    // Reset to zero because no entry carries a horizontal offset; DrawOffsetPass later sets it for
    // multi-tile footprints.
    g.xmove[e.kind] = 0;
    // The table's explicit upward offset; DrawOffsetPass replaces it only when the picture is
    // taller than its footprint's outline.
    g.ymove[e.kind] = e.ymove;
  }
  for (const LongText &t : kLongTexts) {
    g.longInfo[t.kind] = QString::fromUtf8(t.english);
    g.longInfoFI[t.kind] = QString::fromUtf8(t.finnish);
  }
  for (const WebLink &w : kWebLinks)
    g.wwwlinkki[w.kind] = QString::fromUtf8(w.address);
}

// Derives each kind's horizontal and upward drawing shift from its footprint and its picture
// height. It must run after FillKindEntries, because it reads kuva, landAreaX and landAreaY and
// overwrites the xmove and ymove that FillKindEntries wrote.
void DrawOffsetPass(GlobalValuesData &g) {
  // A tile is a diamond 52 pixels wide and 26 high: a footprint of X + 1 by
  // Y + 1 tiles stands 26 + 13 * (X + Y) pixels high on the map, and its left
  // corner lies 26 * Y pixels left of the anchor's. Only the footprints the
  // game draws this way are shifted.
  for (int k = 1; k <= 200; ++k) {
    // Only kinds 1..200 are scanned; kind 0 and kinds 201..300 keep the offsets FillKindEntries
    // gave them.
    const Picture &picture = g.kuva[k];
    // A kind with an empty picture has no height to measure, so it keeps its table offsets.
    if (!picture) continue;
    const int x = g.landAreaX[k];
    const int y = g.landAreaY[k];
    // Exactly five footprints qualify: areaX and areaY of (0,0), (1,1), (2,1), (2,2) and (3,3).
    // Any other footprint is skipped, e.g. the old town hall and the lighthouse with (1,0); they
    // keep xmove 0 and their explicit ymove of 73 and 79.
    const bool drawn = (x == 0 && y == 0) || (x == 1 && y == 1) || (x == 2 && y == 1) ||
                       (x == 2 && y == 2) || (x == 3 && y == 3);
    if (!drawn) continue;
    // Multi-tile footprints shift by 26 per extra row: a row house with (2,1) gets 26, and a (3,3)
    // building gets 78. A single tile skips this line and keeps the 0 set by FillKindEntries.
    if (x != 0 || y != 0) g.xmove[k] = 26 * y;
    // Height of the footprint's diamond outline: for (3,3) it is 26 + 13 * 6 = 104, for (2,1) it
    // is 65, and for a single tile it is 26.
    const int threshold = 26 + 13 * (x + y);
    const int height = picture->Height();
    // Only the part of the picture that rises above the outline becomes the offset: a 150-pixel
    // picture on a (3,3) footprint gets 150 - 104 = 46. A picture no taller than its outline keeps
    // the table value, so the first forest kind's explicit 46 stands only if its picture is at
    // most 26 pixels high.
    if (height > threshold) g.ymove[k] = height - threshold;
  }
}

// Loads the four fire animation frames into xpics slots 1..4; slots 0 and 5 are not written here.
// It then defines the fire kind by hand, apart from the tables.
void FillFireFrames(GlobalValuesData &g) {
  g.xpics[1] = tuli1();
  g.xpics[2] = tuli2();
  g.xpics[3] = tuli3();
  g.xpics[4] = tuli4();
  // The fire kind lies outside the offset pass: its offset is fixed.
  g.kuva[kindFire] = tuli1();
  g.description[kindFire] = QStringLiteral("Fire");
  g.descriptionFI[kindFire] = QStringLiteral("Tulipalo");
  g.xmove[kindFire] = 0;
  g.ymove[kindFire] = 100;
}

// The order is required. The offset pass reads the pictures and footprints the entries write, and
// the fire kind is written last, so its fixed offsets are the final values whatever the pass did.
void FillKindCatalogue(GlobalValuesData &g) {
  FillKindEntries(g);
  DrawOffsetPass(g);
  FillFireFrames(g);
}

// Startup fill of GlobalValues: the kind catalogue, then the message table, then the music check.
// The music check can only turn the music setting off, never on.
void SetAttributes() {
  FillKindCatalogue(GlobalValues);
  FillMessageTable(GlobalValues);
  TestMusicFolder(GlobalValues);
}
