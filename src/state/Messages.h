#pragma once

// Message numbers of the advisor's bubble: GlobalValues.messages and
// GlobalValues.messagesFI are indexed by these. Numbers without a constant
// (3..9, 30, 38..50) hold no message.
using MessageId = int;

constexpr int msgCannotBuildThere = 0;
constexpr int msgOutOfMoney = 1;
constexpr int msgAlreadyBuilt = 2;
constexpr int msgHintZones = 10;
constexpr int msgHintRoads = 11;
constexpr int msgHintEmpty = 12;
constexpr int msgHintExplode = 13;
constexpr int msgHintSpecials = 14;
constexpr int msgHintInfo = 15;
constexpr int msgHintPublicServices = 16;
constexpr int msgHintFireStations = 17;
constexpr int msgHintRecreation = 18;
constexpr int msgHintTrees = 19;
constexpr int msgAdviceUnhappy = 20;
constexpr int msgAdviceUnusedZones = 21;
constexpr int msgAdvicePaperMill = 22;
constexpr int msgAdviceFires = 23;
constexpr int msgExplosion = 24;
constexpr int msgJokeStopClicking = 25;
constexpr int msgJokeCityToRun = 26;
constexpr int msgJokeGetALife = 27;
constexpr int msgJokeNonsense = 28;
constexpr int msgJokeStop = 29;
constexpr int msgFlood = 31;
constexpr int msgJokeAntiques = 32;
constexpr int msgJokeIrritating = 33;
constexpr int msgHintIndustry = 34;
constexpr int msgHintTerminals = 35;
constexpr int msgHintMarinas = 36;
constexpr int msgSafetyWarning = 37;

// News of an unlocked landmark (GlobalValues.newsPic): 2..9, each the landmark
// of kind 19 + number.
using NewsId = int;

constexpr int newsWaterTower = 2;
constexpr int newsOldTownHall = 3;
constexpr int newsChurch = 4;
constexpr int newsLookoutTower = 5;
constexpr int newsMaritimeMuseum = 6;
constexpr int newsYouthCentre = 7;
constexpr int newsLighthouse = 8;
constexpr int newsArtMuseum = 9;
