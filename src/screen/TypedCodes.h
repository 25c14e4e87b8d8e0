#pragma once

// The bubble texts of the two typed codes that speak to the player: the cash
// cheat ("zorbu") and the small gift ("pikkuvarpuse").
struct CodeMessage {
  const char *english;
  const char *finnish;
};

inline constexpr CodeMessage kCheatMessage{
    "Cheating? I saw nothing, Mayor. Enjoy the money! =)",
    "Huijausta? En nähnyt mitään, pormestari. Nauti rahoista! =)"};
inline constexpr CodeMessage kGiftMessage{"You got that one right my friend! =)",
                                          "Juurikin näin, ystävä hyvä! =)"};
