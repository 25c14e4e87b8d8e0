#pragma once

// Tile kinds: the code on every map tile, 0..300. Only these codes have a
// catalogue entry; every other code reads as nothing (no picture, no names,
// 1 x 1, price 0).
using TileKind = int;

constexpr int kindNone = 0; // the tools that place nothing: Empty, Explode, Info

// Ground.
constexpr int kindLand1 = 1;
constexpr int kindLand2 = 2;
constexpr int kindLandBushes = 3;
constexpr int kindLand4 = 4;
constexpr int kindWasteland = 5;
constexpr int kindChoppedForest = 6;

// Forest.
constexpr int kindForest1 = 8;
constexpr int kindForest2 = 9;
constexpr int kindForest3 = 10;
constexpr int kindTreePlants = 11;
constexpr int kindGrowingForest = 12;

// Parking lots.
constexpr int kindParkingLot1 = 13;
constexpr int kindParkingLot2 = 14;
constexpr int kindParkingLot3 = 15;
constexpr int kindParkingLot4 = 16;
constexpr int kindParkingLot5 = 17;

// Landmarks (special buildings), unlocked one by one.
constexpr int kindTownHall = 20;
constexpr int kindWaterTower = 21;
constexpr int kindOldTownHall = 22;
constexpr int kindChurch = 23;
constexpr int kindLookoutTower = 24;
constexpr int kindMaritimeMuseum = 25;
constexpr int kindYouthCentre = 26;
constexpr int kindLighthouse = 27;
constexpr int kindArtMuseum = 28;

// Port terminals and industry.
constexpr int kindContainerTerminal = 35;
constexpr int kindPaperTerminal = 36;
constexpr int kindGrainTerminal = 37;
constexpr int kindPaperMill = 38;
constexpr int kindNuclearPlant = 39;

// Public services and recreation.
constexpr int kindSchool = 40;
constexpr int kindIceHockeyArena = 41;
constexpr int kindHospital = 42;
constexpr int kindFireStation = 43;
constexpr int kindSoccerField = 44;
constexpr int kindLibrary = 46;
constexpr int kindSwimmingHall = 47;
constexpr int kindPoliceStation = 48;
constexpr int kindOutdoorPool = 49;

// Homes.
constexpr int kindSmallHouse1 = 50;
constexpr int kindSmallHouse2 = 51;
constexpr int kindSmallHouse3 = 52;
constexpr int kindHouse1 = 55;
constexpr int kindHouse2 = 56;
constexpr int kindHouse3 = 57;
constexpr int kindHouse4 = 58;
constexpr int kindHouse5 = 59;
constexpr int kindHouse6 = 60;
constexpr int kindHouse7 = 61;
constexpr int kindHouse8 = 62;
constexpr int kindHouse9 = 63;
constexpr int kindHouse10 = 64;
constexpr int kindRowHouse1 = 65;
constexpr int kindRowHouse2 = 66;
constexpr int kindRowHouse3 = 67;
constexpr int kindAbandonedRowHouse = 68;
constexpr int kindAbandonedHouse = 69;
constexpr int kindApartment1 = 70;
constexpr int kindApartment2 = 71;
constexpr int kindApartment3 = 72;
constexpr int kindApartment4 = 73;
constexpr int kindApartment5 = 74;
constexpr int kindBigApartment1 = 75;
constexpr int kindBigApartment2 = 76;
constexpr int kindBigApartment3 = 77;
constexpr int kindAbandonedBigApartment = 78;
constexpr int kindAbandonedApartment = 79;

// Plots and construction sites.
constexpr int kindHousePlotConnected = 80;
constexpr int kindSmallHouseSite1 = 81;
constexpr int kindSmallHouseSite2 = 82;
constexpr int kindSmallHouseSite3 = 83;
constexpr int kindSmallHouseSite4 = 84;
constexpr int kindRowHouseSite2 = 85;
constexpr int kindRowHouseSite3 = 86;
constexpr int kindRowHouseSite4 = 87;
constexpr int kindHouseSite1 = 89;
constexpr int kindHouseSite2 = 90;
constexpr int kindHouseSite3 = 91;
constexpr int kindHouseSite4 = 92;
constexpr int kindRowHouseSite1 = 93;
constexpr int kindBigApartmentSite1 = 94;
constexpr int kindApartmentSite1 = 95;
constexpr int kindApartmentSite2 = 96;
constexpr int kindApartmentSite3 = 97;
constexpr int kindApartmentSite4 = 98;
constexpr int kindApartmentPlotConnected = 99;

// Water and shore. The digits name the neighbours that are land:
// 0 north-west (-251), 1 north (-250), 2 north-east (-249), 3 east (+1),
// 4 south-east (+251), 5 south (+250), 6 south-west (+249), 7 west (-1).
constexpr int kindWater = 100;
constexpr int kindShore0 = 101;
constexpr int kindShore2 = 102;
constexpr int kindShore4 = 103;
constexpr int kindShore6 = 104;
constexpr int kindShore02 = 105;
constexpr int kindShore04 = 106;
constexpr int kindShore06 = 107;
constexpr int kindShore24 = 108;
constexpr int kindShore26 = 109;
constexpr int kindShore46 = 110;
constexpr int kindShore024 = 111;
constexpr int kindShore026 = 112;
constexpr int kindShore046 = 113;
constexpr int kindShore246 = 114;
constexpr int kindShore0246 = 115;
constexpr int kindShore1 = 116;
constexpr int kindShore3 = 117;
constexpr int kindShore5 = 118;
constexpr int kindShore7 = 119;
constexpr int kindShore03 = 120;
constexpr int kindShore05 = 121;
constexpr int kindShore036 = 122;
constexpr int kindShore14 = 123;
constexpr int kindShore16 = 124;
constexpr int kindShore146 = 125;
constexpr int kindShore25 = 126;
constexpr int kindShore27 = 127;
constexpr int kindShore247 = 128;
constexpr int kindShore36 = 129;
constexpr int kindShore47 = 130;
constexpr int kindShore13 = 131;
constexpr int kindShore17 = 132;
constexpr int kindShore35 = 133;
constexpr int kindShore57 = 134;
constexpr int kindShore035 = 135;
constexpr int kindShore136 = 136;
constexpr int kindShore147 = 137;
constexpr int kindShore257 = 138;
constexpr int kindShore15 = 139;
constexpr int kindShore37 = 140;
constexpr int kindShore135 = 141;
constexpr int kindShore157 = 142;
constexpr int kindShore137 = 143;
constexpr int kindShore357 = 144;
constexpr int kindShore1357 = 145;

// Roads: the letters name the arms of the piece.
constexpr int kindRoadEW = 150;
constexpr int kindRoadNS = 151;
constexpr int kindRoadNESW = 152;
constexpr int kindRoadNW = 153;
constexpr int kindRoadES = 154;
constexpr int kindRoadSW = 155;
constexpr int kindRoadNE = 156;
constexpr int kindRoadNEW = 157;
constexpr int kindRoadNSW = 158;
constexpr int kindRoadESW = 159;
constexpr int kindRoadNES = 160;
constexpr int kindBridgeNS = 161;
constexpr int kindBridgeEW = 162;

// Old Jokva.
constexpr int kindOldTownPlot = 165;
constexpr int kindOldTownPlotConnected = 166;
constexpr int kindOldTownBuilding1 = 167;
constexpr int kindOldTownBuilding2 = 168;
constexpr int kindOldTownBuilding3 = 169;
constexpr int kindOldTownBuilding4 = 170;
constexpr int kindOldTownBuilding5 = 171;
constexpr int kindOldTownBuilding6 = 172;
constexpr int kindOldTownBuilding7 = 173;
constexpr int kindOldTownSite4 = 176;
constexpr int kindOldTownSite3 = 177;
constexpr int kindOldTownSite2 = 178;
constexpr int kindOldTownSite1 = 179;

// The rest.
constexpr int kindTwinTownLink = 180;
constexpr int kindPark = 181;
constexpr int kindMarinaEast = 185;
constexpr int kindMarinaSouth = 186;
constexpr int kindMarinaNorth = 187;
constexpr int kindMarinaWest = 188;
constexpr int kindHousePlot = 190;
constexpr int kindApartmentPlot = 191;
constexpr int kindBigApartmentSite2 = 192;
constexpr int kindBigApartmentSite3 = 193;
constexpr int kindBigApartmentSite4 = 194;
constexpr int kindBuildingPart = 200; // secondary tile of a multi-tile building
constexpr int kindFire = 250;

// Range classes the rules test kinds by.

// Any code the catalogue arrays can be indexed with: 0..300.
inline constexpr bool IsTileKind(int k) {
  return k >= 0 && k <= 300;
}

// Open land, buildable ground: 1..7.
inline constexpr bool IsOpenLand(int k) {
  return k >= 1 && k <= 7;
}
// Landmarks: 20..29; specialsMade[k - 20] marks one as built.
inline constexpr bool IsSpecialBuilding(int k) {
  return k >= 20 && k <= 29;
}
// Small houses: 50..52.
inline constexpr bool IsSmallHouse(int k) {
  return k >= 50 && k <= 52;
}
// Inhabited buildings that may be abandoned, each range with its own threshold:
// houses and row houses 55..67, apartment buildings 70..77, old town 167..173.
inline constexpr bool IsAbandonableHouse(int k) {
  return k >= 55 && k <= 67;
}
inline constexpr bool IsAbandonableApartment(int k) {
  return k >= 70 && k <= 77;
}
inline constexpr bool IsAbandonableOldTown(int k) {
  return k >= 167 && k <= 173;
}
inline constexpr bool IsAbandonmentCandidate(int k) {
  return IsAbandonableHouse(k) || IsAbandonableApartment(k) || IsAbandonableOldTown(k);
}
// Blowing these up costs contentment: 31..79.
inline constexpr bool IsBlowUpPenaltyKind(int k) {
  return k >= 31 && k <= 79;
}
// What the Empty zone tool clears: 5..99 and 150..200.
inline constexpr bool IsEmptiable(int k) {
  return (k >= 5 && k <= 99) || (k >= 150 && k <= 200);
}
// What an explosion blows up and a spreading fire reaches: 1..99 and 150..200.
inline constexpr bool IsDestructible(int k) {
  return (k >= 1 && k <= 99) || (k >= 150 && k <= 200);
}
// Water that the shore shaping reshapes: 100..145 (open water and shore pieces).
inline constexpr bool IsShapedWater(int k) {
  return k >= 100 && k <= 145;
}
// A neighbour counts as land for the shore shaping when outside 100..145.
inline constexpr bool IsShoreLand(int k) {
  return !IsShapedWater(k);
}
// Road pieces that connect a plot to the road net: 150..160 (no bridges).
inline constexpr bool IsRoad(int k) {
  return k >= kindRoadEW && k <= kindRoadNES;
}
// Road neighbours for road shaping: 150..162 (bridges count, never reshaped).
inline constexpr bool IsRoadOrBridge(int k) {
  return k >= kindRoadEW && k <= kindBridgeEW;
}
// Construction sites of every kind of building.
inline constexpr bool IsConstructionSite(int k) {
  return (k >= 81 && k <= 87) || (k >= 89 && k <= 98) || (k >= 176 && k <= 179) ||
         (k >= 192 && k <= 194);
}
