/*
 * Keeps every picture and sound in one list macro, which is expanded once for each use: here into
 * AssetIndex, which gives each entry its position, and in AssetTable.cpp into the table rows,
 * which carry its fields. Both expansions walk the list in the same order, so
 * AssetTable()[AssetIndex::x] is always the row for x. Picture and sound numbers overlap, so a
 * lookup by number needs the kind, while a lookup by name does not. To add an asset, add one P or
 * S line to the list; the enum, the count and the table follow from it.
 */
#pragma once
#include <cstddef>
#include <span>
#include <string_view>

// Every picture and sound of the game, in number order: the one list that the
// asset accessors (Assets.h) and the art generator (tools/artgen) are built from.
//
//   P(name, number, transparent, width, height)   a picture, drawn from :/pict/<number>.png
//   S(name, number)                               a sound, played from :/snd/<number>.wav
//
// Pictures and sounds are numbered separately. Pictures marked transparent are
// drawn without their pure white pixels. Width and height are the sizes the
// windows and the map view rely on.
#define JOKVA_ASSET_LIST(P, S)                                                                     \
  P(Jokv250water, 168, false, 250, 250)                                                            \
  P(Jokv250forest2, 169, false, 250, 250)                                                          \
  P(vesi, 170, false, 52, 26)                                                                      \
  P(vesi0, 171, false, 52, 26)                                                                     \
  P(vesi02, 172, false, 52, 26)                                                                    \
  P(vesi024, 173, false, 52, 26)                                                                   \
  P(vesi0246, 174, false, 52, 26)                                                                  \
  P(vesi026, 176, false, 52, 26)                                                                   \
  P(vesi03, 177, false, 52, 26)                                                                    \
  P(vesi035, 178, false, 52, 26)                                                                   \
  P(vesi036, 179, false, 52, 26)                                                                   \
  P(vesi04, 180, false, 52, 26)                                                                    \
  P(vesi046, 181, false, 52, 26)                                                                   \
  P(vesi05, 182, false, 52, 26)                                                                    \
  P(vesi06, 183, false, 52, 26)                                                                    \
  P(vesi1, 184, false, 52, 26)                                                                     \
  P(vesi13, 185, false, 52, 26)                                                                    \
  P(vesi135, 186, false, 52, 26)                                                                   \
  P(vesi1357, 187, false, 52, 26)                                                                  \
  P(vesi136, 188, false, 52, 26)                                                                   \
  P(vesi137, 189, false, 52, 26)                                                                   \
  P(vesi14, 190, false, 52, 26)                                                                    \
  P(vesi146, 191, false, 52, 26)                                                                   \
  P(vesi147, 192, false, 52, 26)                                                                   \
  P(vesi15, 193, false, 52, 26)                                                                    \
  P(vesi157, 194, false, 52, 26)                                                                   \
  P(vesi16, 195, false, 52, 26)                                                                    \
  P(vesi17, 196, false, 52, 26)                                                                    \
  P(vesi2, 197, false, 52, 26)                                                                     \
  P(vesi24, 198, false, 52, 26)                                                                    \
  P(vesi246, 199, false, 52, 26)                                                                   \
  P(vesi247, 200, false, 52, 26)                                                                   \
  P(vesi25, 201, false, 52, 26)                                                                    \
  P(vesi257, 202, false, 52, 26)                                                                   \
  P(vesi26, 203, false, 52, 26)                                                                    \
  P(vesi27, 204, false, 52, 26)                                                                    \
  P(vesi3, 205, false, 52, 26)                                                                     \
  P(vesi35, 206, false, 52, 26)                                                                    \
  P(vesi357, 207, false, 52, 26)                                                                   \
  P(vesi36, 208, false, 52, 26)                                                                    \
  P(vesi37, 209, false, 52, 26)                                                                    \
  P(vesi4, 210, false, 52, 26)                                                                     \
  P(vesi46, 211, false, 52, 26)                                                                    \
  P(vesi47, 212, false, 52, 26)                                                                    \
  P(vesi5, 213, false, 52, 26)                                                                     \
  P(vesi57, 214, false, 52, 26)                                                                    \
  P(vesi6, 215, false, 52, 26)                                                                     \
  P(vesi7, 216, false, 52, 26)                                                                     \
  P(silta1, 217, false, 52, 30)                                                                    \
  P(silta2, 218, false, 52, 30)                                                                    \
  P(tie1, 219, false, 52, 26)                                                                      \
  P(tie10, 220, false, 52, 26)                                                                     \
  P(tie11, 221, false, 52, 26)                                                                     \
  P(tie2, 222, false, 52, 26)                                                                      \
  P(tie3, 223, false, 52, 26)                                                                      \
  P(tie4, 224, false, 52, 26)                                                                      \
  P(tie5, 225, false, 52, 26)                                                                      \
  P(tie6, 226, false, 52, 26)                                                                      \
  P(tie7, 227, false, 52, 26)                                                                      \
  P(tie8, 228, false, 52, 26)                                                                      \
  P(tie9, 229, false, 52, 26)                                                                      \
  P(aloitus_kuvake, 230, false, 130, 48)                                                           \
  P(aloitusFI_kuvake, 231, false, 130, 48)                                                         \
  P(asetukset_kuvake, 232, false, 130, 34)                                                         \
  P(asetuksetFI_kuvake, 233, false, 130, 34)                                                       \
  P(erikois_kuvake, 234, false, 48, 48)                                                            \
  P(erikois_kuvake2, 235, false, 48, 48)                                                           \
  P(grid_nappi, 236, false, 63, 34)                                                                \
  P(grid_nappi2, 237, false, 63, 34)                                                               \
  P(info_kuvake, 238, false, 48, 48)                                                               \
  P(info_kuvake2, 239, false, 48, 48)                                                              \
  P(jaahalli_kuvake, 240, false, 48, 48)                                                           \
  P(jaahalli_kuvake2, 241, false, 48, 48)                                                          \
  P(jalkapallo_kuvake, 242, false, 48, 48)                                                         \
  P(jalkapallo_kuvake2, 243, false, 48, 48)                                                        \
  P(kartta_nappi, 244, false, 130, 48)                                                             \
  P(kerrostalo_kuvake, 245, false, 48, 48)                                                         \
  P(kerrostalo_kuvake2, 246, false, 48, 48)                                                        \
  P(kirjasto_kuvake, 247, false, 48, 48)                                                           \
  P(kirjasto_kuvake2, 248, false, 48, 48)                                                          \
  P(koulu_kuvake, 249, false, 48, 48)                                                              \
  P(koulu_kuvake2, 250, false, 48, 48)                                                             \
  P(lataa_kuvake, 251, false, 130, 34)                                                             \
  P(lataaFI_kuvake, 252, false, 130, 34)                                                           \
  P(lopeta_nappi, 253, false, 130, 34)                                                             \
  P(lopetaFI_nappi, 254, false, 130, 34)                                                           \
  P(metsa_kuvake, 255, false, 48, 48)                                                              \
  P(metsa_kuvake2, 256, false, 48, 48)                                                             \
  P(omakotitalo_kuvake, 257, false, 48, 48)                                                        \
  P(omakotitalo_kuvake2, 258, false, 48, 48)                                                       \
  P(paloasema_kuvake, 259, false, 48, 48)                                                          \
  P(paloasema_kuvake2, 260, false, 48, 48)                                                         \
  P(paperitehdas_kuvake, 261, false, 48, 48)                                                       \
  P(paperitehdas_kuvake2, 262, false, 48, 48)                                                      \
  P(poliisiasema_kuvake, 263, false, 48, 48)                                                       \
  P(poliisiasema_kuvake2, 264, false, 48, 48)                                                      \
  P(sairaala_kuvake, 265, false, 48, 48)                                                           \
  P(sairaala_kuvake2, 266, false, 48, 48)                                                          \
  P(satama_kuvake, 267, false, 48, 48)                                                             \
  P(satama_kuvake2, 268, false, 48, 48)                                                            \
  P(tallenna_kuvake, 269, false, 130, 34)                                                          \
  P(tallennaFI_kuvake, 270, false, 130, 34)                                                        \
  P(tie_kuvake, 271, false, 48, 48)                                                                \
  P(tie_kuvake2, 272, false, 48, 48)                                                               \
  P(tietoja_kuvake, 273, false, 130, 34)                                                           \
  P(tietojaFI_kuvake, 274, false, 130, 34)                                                         \
  P(tnt_kuvake, 275, false, 48, 48)                                                                \
  P(tnt_kuvake2, 276, false, 48, 48)                                                               \
  P(tyhjenna_kuvake, 277, false, 48, 48)                                                           \
  P(tyhjenna_kuvake2, 278, false, 48, 48)                                                          \
  P(uimahalli_kuvake, 279, false, 48, 48)                                                          \
  P(uimahalli_kuvake2, 280, false, 48, 48)                                                         \
  P(avohakkuu, 281, false, 52, 26)                                                                 \
  P(hylatty2x2, 282, false, 104, 80)                                                               \
  P(jaahalli, 283, false, 208, 150)                                                                \
  P(jalkapallokentta, 284, false, 130, 75)                                                         \
  P(kaupungintalo_uus, 285, false, 208, 180)                                                       \
  P(kerrostalo1, 286, false, 104, 130)                                                             \
  P(kerrostalo2, 287, false, 104, 130)                                                             \
  P(kerrostalo3, 288, false, 104, 120)                                                             \
  P(kerrostalo4, 289, false, 104, 140)                                                             \
  P(kerrostalo5, 290, false, 130, 140)                                                             \
  P(kerrostalo6, 291, false, 130, 150)                                                             \
  P(kerrostalo7, 292, false, 130, 140)                                                             \
  P(kerrostalo8, 293, false, 104, 120)                                                             \
  P(kerrostalo_3x2_hylatty, 294, false, 130, 140)                                                  \
  P(kerrostalo_hylatty, 295, false, 104, 125)                                                      \
  P(vahtitorni4, 296, false, 52, 130)                                                              \
  P(kirjasto, 297, false, 208, 140)                                                                \
  P(kirkko, 298, false, 104, 176)                                                                  \
  P(lampijarvi, 299, false, 208, 150)                                                              \
  P(tuulenkivi, 300, false, 78, 118)                                                               \
  P(orrenius, 301, false, 130, 120)                                                                \
  P(maa_metsa1, 302, false, 52, 34)                                                                \
  P(maa_metsa2, 303, false, 52, 46)                                                                \
  P(merimuseo, 304, false, 104, 110)                                                               \
  P(metsa3, 305, false, 52, 64)                                                                    \
  P(metsa4, 306, false, 52, 58)                                                                    \
  P(metsa5, 307, false, 52, 72)                                                                    \
  P(nuorisotalo, 309, false, 104, 90)                                                              \
  P(omakotitalo, 310, false, 104, 80)                                                              \
  P(omakotitalo10, 311, false, 104, 80)                                                            \
  P(omakotitalo2, 312, false, 104, 80)                                                             \
  P(omakotitalo3, 313, false, 104, 80)                                                             \
  P(omakotitalo4, 314, false, 104, 80)                                                             \
  P(omakotitalo5, 315, false, 104, 80)                                                             \
  P(omakotitalo6, 316, false, 104, 80)                                                             \
  P(omakotitalo7, 317, false, 104, 80)                                                             \
  P(omakotitalo8, 318, false, 104, 80)                                                             \
  P(omakotitalo9, 319, false, 104, 80)                                                             \
  P(Palolaitos, 320, false, 208, 150)                                                              \
  P(paperitehdas, 321, false, 208, 170)                                                            \
  P(parkkiruutu1, 322, false, 52, 26)                                                              \
  P(parkkiruutu2, 323, false, 52, 26)                                                              \
  P(parkkiruutu3, 324, false, 52, 26)                                                              \
  P(parkkiruutu4, 325, false, 52, 26)                                                              \
  P(parkkiruutu5, 326, false, 52, 26)                                                              \
  P(poliisiasema, 327, false, 208, 150)                                                            \
  P(raatihuone, 328, false, 78, 112)                                                               \
  P(rintamamiestalo2, 329, false, 52, 56)                                                          \
  P(rintamamiestalo3, 330, false, 52, 56)                                                          \
  P(rintamamiestalo4, 331, false, 52, 56)                                                          \
  P(rivitalo1, 332, false, 130, 90)                                                                \
  P(rivitalo2, 333, false, 130, 90)                                                                \
  P(rivitalo3, 334, false, 130, 90)                                                                \
  P(rivitalo_hylatty, 335, false, 130, 90)                                                         \
  P(sairaala_uus, 336, false, 208, 170)                                                            \
  P(satama1, 337, false, 208, 160)                                                                 \
  P(satama2, 338, false, 208, 160)                                                                 \
  P(uimahalli, 339, false, 208, 140)                                                               \
  P(vesitorni, 340, false, 104, 170)                                                               \
  P(wasteland, 341, false, 52, 26)                                                                 \
  P(ydinvoimala, 342, false, 208, 190)                                                             \
  P(boom_1x1_1, 343, false, 52, 70)                                                                \
  P(boom_1x1_2, 344, false, 52, 70)                                                                \
  P(boom_1x1_3, 345, false, 52, 70)                                                                \
  P(tuli1, 346, false, 52, 126)                                                                    \
  P(tuli2, 347, false, 52, 126)                                                                    \
  P(tuli3, 348, false, 52, 126)                                                                    \
  P(tuli4, 349, false, 52, 126)                                                                    \
  P(tausta_harmaa, 350, false, 1000, 700)                                                          \
  P(taustaruutu1, 351, false, 285, 407)                                                            \
  P(taustaruutu1_2, 352, false, 285, 407)                                                          \
  P(taustaruutu2, 353, true, 285, 165)                                                             \
  P(taustaruutu2_2, 354, true, 285, 165)                                                           \
  P(taustaruutu3, 355, true, 675, 513)                                                             \
  P(taustaruutu4, 356, true, 339, 166)                                                             \
  P(taustaruutu4_2, 357, true, 339, 166)                                                           \
  P(taustaruutu5, 358, true, 330, 166)                                                             \
  P(taustaruutu5_2, 359, true, 330, 166)                                                           \
  P(taustaruutu6, 360, true, 285, 101)                                                             \
  P(taustaruutu6_2, 361, true, 285, 101)                                                           \
  P(vilpo2, 362, true, 67, 94)                                                                     \
  P(Englippu, 363, false, 30, 18)                                                                  \
  P(vesterby, 364, false, 52, 60)                                                                  \
  P(grid, 365, false, 52, 26)                                                                      \
  P(ihmiset, 366, true, 79, 48)                                                                    \
  P(kartta_ruutu, 367, true, 13, 13)                                                               \
  P(maa1, 368, false, 52, 26)                                                                      \
  P(maa2, 369, false, 52, 26)                                                                      \
  P(maa3, 370, false, 52, 26)                                                                      \
  P(nihil, 371, false, 52, 26)                                                                     \
  P(peukut, 372, true, 79, 48)                                                                     \
  P(puhekupla2, 373, true, 231, 122)                                                               \
  P(rahat, 374, true, 79, 48)                                                                      \
  P(jokv_tunnus, 375, true, 107, 53)                                                               \
  P(Suomenlippu, 376, false, 30, 18)                                                               \
  P(taustakuvio1000, 377, false, 1000, 130)                                                        \
  P(tunnus_300x300x, 378, true, 300, 300)                                                          \
  P(tunnus_48x48, 379, false, 48, 48)                                                              \
  P(tyhja, 380, false, 52, 26)                                                                     \
  P(valintaruutu, 381, false, 52, 26)                                                              \
  P(valintaruutu2x1, 382, false, 78, 39)                                                           \
  P(valintaruutu2x2, 383, false, 104, 52)                                                          \
  P(valintaruutu2x3, 384, false, 130, 65)                                                          \
  P(valintaruutu4x4, 385, false, 208, 104)                                                         \
  P(varattu_oranssi, 386, false, 52, 26)                                                           \
  P(varattu_vihree, 387, false, 52, 26)                                                            \
  P(jokv_uusikartta, 388, false, 100, 100)                                                         \
  P(Jokv250flood, 389, false, 250, 250)                                                            \
  P(Jokv250flood2, 390, false, 250, 250)                                                           \
  P(ydinvoimala_kuvake, 391, false, 48, 48)                                                        \
  P(ydinvoimala_kuvake2, 392, false, 48, 48)                                                       \
  P(alotus2, 393, true, 162, 112)                                                                  \
  P(alotus1, 394, true, 162, 170)                                                                  \
  P(valintaruutu2x3v, 395, false, 130, 65)                                                         \
  P(valintaruutu2x2v, 396, false, 104, 52)                                                         \
  P(valintaruutu2x1v, 397, false, 78, 39)                                                          \
  P(valintaruutuv, 398, false, 52, 26)                                                             \
  P(valintaruutu4x4v, 399, false, 208, 104)                                                        \
  P(satama3, 400, false, 208, 160)                                                                 \
  P(vanhajokva2, 401, false, 104, 84)                                                              \
  P(vanhajokva1, 402, false, 104, 84)                                                              \
  P(vanhajokva3, 403, false, 104, 84)                                                              \
  P(varattu_kelt, 404, false, 52, 26)                                                              \
  P(vanhajokva_kuvake, 405, false, 48, 48)                                                         \
  P(vanhajokva_kuvake2, 406, false, 48, 48)                                                        \
  P(vanhajokva5, 407, false, 104, 84)                                                              \
  P(vanhajokva4, 408, false, 104, 84)                                                              \
  P(vanhajokva7, 409, false, 104, 84)                                                              \
  P(vanhajokva6, 410, false, 104, 84)                                                              \
  P(puisto, 411, false, 156, 100)                                                                  \
  P(valintaruutu3x3v, 412, false, 156, 78)                                                         \
  P(valintaruutu3x3, 413, false, 156, 78)                                                          \
  P(pienvenesatama, 414, false, 156, 96)                                                           \
  P(pienvenesatama2, 415, false, 156, 96)                                                          \
  P(pienvenesatama4, 416, false, 156, 96)                                                          \
  P(pienvenesatama3, 417, false, 156, 96)                                                          \
  P(puisto_kuvake2, 418, false, 48, 48)                                                            \
  P(puisto_kuvake, 419, false, 48, 48)                                                             \
  P(vene_kuvake2, 420, false, 48, 48)                                                              \
  P(vene_kuvake, 421, false, 48, 48)                                                               \
  P(tyomaa1x1_1, 422, false, 52, 26)                                                               \
  P(tyomaa1x1_2, 423, false, 52, 34)                                                               \
  P(tyomaa1x1_3, 424, false, 52, 46)                                                               \
  P(tyomaa1x1_4, 425, false, 52, 54)                                                               \
  P(tyomaa2x2_1, 426, false, 104, 52)                                                              \
  P(tyomaa2x2_2, 427, false, 104, 60)                                                              \
  P(tyomaa2x2_3, 428, false, 104, 72)                                                              \
  P(tyomaa2x2_4, 429, false, 104, 80)                                                              \
  P(tyomaa2x2k_2, 430, false, 104, 70)                                                             \
  P(tyomaa2x2k_3, 431, false, 104, 90)                                                             \
  P(tyomaa2x2k_4, 432, false, 104, 110)                                                            \
  P(tyomaa2x2k_5, 433, false, 104, 130)                                                            \
  P(tyomaa3x2_1, 434, false, 130, 65)                                                              \
  P(tyomaa3x2_2, 435, false, 130, 72)                                                              \
  P(tyomaa3x2_4, 436, false, 130, 90)                                                              \
  P(tyomaa3x2k_3, 437, false, 130, 100)                                                            \
  P(tyomaa3x2k_2, 438, false, 130, 80)                                                             \
  P(tyomaa3x2_3, 439, false, 130, 82)                                                              \
  P(tyomaa3x2k_4, 440, false, 130, 120)                                                            \
  P(tyomaa3x2k_5, 441, false, 130, 140)                                                            \
  P(maauimala, 444, false, 156, 90)                                                                \
  P(makis_kuvake, 445, false, 48, 48)                                                              \
  P(makis_kuvake2, 446, false, 48, 48)                                                             \
  P(sview_nappi2, 447, false, 63, 34)                                                              \
  P(sview_nappi, 448, false, 63, 34)                                                               \
  S(lintu_x1, 168)                                                                                 \
  S(lintu_x2, 169)                                                                                 \
  S(trash2, 170)                                                                                   \
  S(swoof1, 171)                                                                                   \
  S(tum1, 172)                                                                                     \
  S(puf, 173)                                                                                      \
  S(firesound, 174)                                                                                \
  S(onnettomuus, 175)                                                                              \
  S(fanfaari, 176)

// Separates the two numbering spaces: a number alone can be ambiguous, since 170 is both the
// picture vesi and the sound trash2.
enum class AssetKind { Picture, Sound };

// One row of the table, made from one P or S entry. name points to a string literal made by #name,
// so it lives for the whole program and the pointer may be kept.
struct AssetInfo {
  // Decides which of FindPicture or FindSound can return the row.
  AssetKind kind;
  // Unique only within its kind, and not contiguous (there is no picture 175, 308, 442 or 443), so
  // go from a number to its row through FindPicture or FindSound rather than by arithmetic on the
  // index.
  int number;
  // The list identifier, spelled exactly as written; FindAsset compares against it, and it equals
  // the name of the AssetIndex enumerator for the same row.
  const char *name;
  // S rows set it to false, so reading it never fails, but it means nothing for a sound.
  bool transparent; // pictures only
  // A zero width therefore marks a sound, since every picture in the list gives a positive size.
  int width;        // pictures only, 0 for sounds
  // Set to 0 for sounds together with width.
  int height;
};

// Position of each asset in AssetTable(): AssetIndex::vesi0246 and so on.
namespace AssetIndex {
// An unscoped enum inside a namespace, so AssetIndex::name converts to std::size_t and can index
// the span directly. Enumerators count from 0 in list order: Jokv250water is 0, Jokv250forest2 is
// 1, and the first sound, lintu_x1, comes right after the last picture, sview_nappi. Because
// pictures and sounds share this one enum, every name in the list must be distinct across both
// kinds, or this will not compile.
enum : std::size_t {
// Only the name is kept; number, transparency and sizes are dropped, so changing them does not
// move any index.
#define JOKVA_ASSET_INDEX_P(name, number, transparent, width, height) name,
// Sounds become enumerators too, after all the pictures, so a sound's index is offset by the
// number of pictures.
#define JOKVA_ASSET_INDEX_S(name, number) name,
  // Each entry expands to one enumerator followed by a comma, which is why Count can follow
  // directly and comes out equal to the number of entries.
  JOKVA_ASSET_LIST(JOKVA_ASSET_INDEX_P, JOKVA_ASSET_INDEX_S)
#undef JOKVA_ASSET_INDEX_P
#undef JOKVA_ASSET_INDEX_S
      Count
};
} // namespace AssetIndex

// Sizes kTable's std::array. The table's rows come from the same list, so the array size and the
// number of rows agree.
inline constexpr std::size_t kAssetCount = AssetIndex::Count;

// All 286 assets: the 277 pictures in number order, then the 9 sounds.
std::span<const AssetInfo> AssetTable();

// The picture or sound with the given number, or nullptr when the number names none.
const AssetInfo *FindPicture(int number);
// Both scan the whole table, so each lookup takes time linear in the number of entries. A
// picture's number passed to FindSound finds the sound with that number, if one exists, and never
// the picture.
const AssetInfo *FindSound(int number);

// The asset with the given name (case matters), or nullptr.
const AssetInfo *FindAsset(std::string_view name);
