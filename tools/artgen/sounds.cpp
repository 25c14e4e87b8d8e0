// The nine sounds: 16-bit PCM mono WAV at 22 050 Hz, made from tones and
// filtered noise, each brought to its peak level with short fades.
#include "Artgen.h"
#include "audio.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

using namespace audio;

constexpr int kRate = 22050;

std::vector<double> Buffer(double seconds) {
  return std::vector<double>(size_t(seconds * kRate), 0.0);
}

// A gull: falling glides with vibrato, each a little lower than the last.
std::vector<double> Gull() {
  auto s = Buffer(1.05);
  double phase = 0;
  const double starts[] = {0.0, 0.34, 0.66}, lengths[] = {0.3, 0.28, 0.36};
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < int(lengths[g] * kRate); ++i) {
      const double t = double(i) / kRate, u = t / lengths[g];
      const double f = (1250 - 60 * g) - 520 * u + 40 * std::sin(2 * kPi * 14 * t);
      phase += 2 * kPi * f / kRate;
      const double env = std::sin(kPi * std::min(1.0, u * 1.1)) * (1 - 0.3 * u);
      // A raspy voice: the tone with its second and third harmonics.
      const double v =
          std::sin(phase) + 0.45 * std::sin(2 * phase + 0.3) + 0.2 * std::sin(3 * phase);
      const size_t k = size_t(starts[g] * kRate) + size_t(i);
      if (k < s.size()) s[k] += v * env;
    }
  return s;
}

// A songbird: five quick rising chirps.
std::vector<double> Songbird() {
  auto s = Buffer(0.8);
  double phase = 0;
  for (int c = 0; c < 5; ++c) {
    const double start = 0.04 + c * 0.15, length = 0.075 + 0.01 * (c % 2);
    const double f0 = 3000 + 250 * (c % 3), f1 = 4600 + 200 * (c % 2);
    for (int i = 0; i < int(length * kRate); ++i) {
      const double u = double(i) / (length * kRate);
      phase += 2 * kPi * (f0 + (f1 - f0) * u * u) / kRate;
      s[size_t(start * kRate) + size_t(i)] += std::sin(phase) * std::sin(kPi * u);
    }
  }
  return s;
}

// The bulldozer's crunch: band-passed noise bursts over a low engine rumble.
std::vector<double> Crunch() {
  auto s = Buffer(0.4);
  Noise n(170);
  Biquad band, low;
  band.Set(Biquad::BandPass, 900, 0.9, kRate);
  low.Set(Biquad::LowPass, 140, 0.7, kRate);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    phase += 2 * kPi * (55 + 8 * std::sin(2 * kPi * 9 * t)) / kRate;
    const double rumble = low.Run(std::sin(phase) > 0 ? 1.0 : -1.0);
    const double grit =
        band.Run(n.Next()) * (0.6 + 0.4 * std::sin(2 * kPi * 23 * t)) * std::exp(-3 * t);
    s[i] = 0.8 * rumble + 1.6 * grit;
  }
  return s;
}

// A whoosh: noise through a band-pass sweeping upwards.
std::vector<double> Whoosh() {
  auto s = Buffer(0.3);
  Noise n(171);
  Biquad band;
  for (size_t i = 0; i < s.size(); ++i) {
    const double u = double(i) / s.size();
    band.Set(Biquad::BandPass, 300 + 2800 * u * u, 1.6, kRate);
    s[i] = band.Run(n.Next()) * std::sin(kPi * u) * std::sin(kPi * u);
  }
  return s;
}

// A dull thud: a low sine falling in pitch, and a soft click at its start.
std::vector<double> Thud() {
  auto s = Buffer(0.25);
  Noise n(172);
  Biquad low;
  low.Set(Biquad::LowPass, 1800, 0.7, kRate);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    phase += 2 * kPi * (85 * std::exp(-5 * t) + 40) / kRate;
    const double click = t < 0.006 ? low.Run(n.Next()) * (1 - t / 0.006) : low.Run(0);
    s[i] = std::sin(phase) * std::exp(-14 * t) + 0.35 * click;
  }
  return s;
}

// An explosion: a noise burst through a closing low-pass over a 50 Hz boom.
std::vector<double> Explosion() {
  auto s = Buffer(0.6);
  Noise n(173);
  Biquad low;
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    low.Set(Biquad::LowPass, 200 + 3800 * std::exp(-9 * t), 0.8, kRate);
    phase += 2 * kPi * (50 + 30 * std::exp(-12 * t)) / kRate;
    s[i] = 1.2 * low.Run(n.Next()) * std::exp(-5 * t) + 0.8 * std::sin(phase) * std::exp(-4 * t);
  }
  return s;
}

// Fire: random crackles over brown noise.
std::vector<double> Crackle() {
  auto s = Buffer(1.2);
  Noise n(174), pops(1740);
  double brown = 0, pop = 0;
  Biquad high;
  high.Set(Biquad::HighPass, 1500, 0.7, kRate);
  for (size_t i = 0; i < s.size(); ++i) {
    brown = std::clamp(brown * 0.995 + 0.03 * n.Next(), -1.0, 1.0);
    if (pops.Next() > 0.9965) pop = 0.6 + 0.4 * std::abs(pops.Next());
    const double crack = high.Run(pop * n.Next());
    pop *= 0.93;
    s[i] = 0.5 * brown + crack;
  }
  return s;
}

// The alarm: a two-tone siren, 660 and 880 Hz, four times over.
std::vector<double> Siren() {
  auto s = Buffer(2.0);
  double phase = 0, f = 660;
  for (size_t i = 0; i < s.size(); ++i) {
    const double t = double(i) / kRate;
    const double target = int(t / 0.25) % 2 ? 880 : 660;
    f += (target - f) * 0.02; // a short slide between the tones
    phase += 2 * kPi * f / kRate;
    // A brassy tone: odd harmonics.
    s[i] = std::sin(phase) + 0.3 * std::sin(3 * phase) + 0.12 * std::sin(5 * phase);
  }
  return s;
}

// The fanfare: a rising major arpeggio on brass, then the chord held.
std::vector<double> Fanfare() {
  auto s = Buffer(2.6);
  const double notes[] = {392.0, 493.88, 587.33, 783.99};
  const auto brass = [&](double f, double start, double length, double gain) {
    double phase = 0;
    for (int i = 0; i < int(length * kRate); ++i) {
      const size_t k = size_t(start * kRate) + size_t(i);
      if (k >= s.size()) break;
      const double t = double(i) / kRate;
      phase +=
          2 * kPi * f * (1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 3)) / kRate;
      const double attack = std::min(1.0, t / 0.03), release = std::min(1.0, (length - t) / 0.08);
      const double bright = 0.4 + 0.6 * attack;
      double v = 0;
      for (int h = 1; h <= 7; ++h)
        v += std::sin(h * phase) * std::pow(bright, h - 1) / h;
      s[k] += gain * v * attack * release;
    }
  };
  for (int k = 0; k < 3; ++k)
    brass(notes[k], 0.18 * k, 0.2, 1.0);
  for (int k = 0; k < 4; ++k)
    brass(notes[k] / (k == 3 ? 2 : 1), 0.54, 2.0, k == 0 ? 0.8 : 0.6);
  brass(notes[3], 0.54, 2.0, 0.7);
  return s;
}

} // namespace

QByteArray MakeSound(const AssetInfo &info) {
  const QString name = info.name;
  std::vector<double> s;
  double peak = 0.708; // -3 dBFS
  if (name == "lintu_x1")
    s = Gull(), peak = 0.25; // -12 dBFS
  else if (name == "lintu_x2")
    s = Songbird(), peak = 0.25;
  else if (name == "trash2")
    s = Crunch();
  else if (name == "swoof1")
    s = Whoosh();
  else if (name == "tum1")
    s = Thud();
  else if (name == "puf")
    s = Explosion();
  else if (name == "firesound")
    s = Crackle();
  else if (name == "onnettomuus")
    s = Siren();
  else if (name == "fanfaari")
    s = Fanfare();
  else
    s = Buffer(0.5);
  Fade(s, kRate / 200, kRate / 125); // 5 ms in, 8 ms out
  Normalize(s, peak);
  return audio::Wav(s, 1, kRate);
}

} // namespace artgen
