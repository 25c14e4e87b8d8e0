// The nine sounds: 16-bit PCM mono WAV at 22 050 Hz, made from tones and
// noise with short fades.
#include "Artgen.h"

#include <QString>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

struct Recipe {
  const char *name;
  double seconds;
  double amplitude; // of full scale
};

const Recipe kRecipes[] = {
    {"lintu_x1", 1.0, 0.25}, {"lintu_x2", 0.8, 0.25},   {"trash2", 0.4, 0.7},
    {"swoof1", 0.3, 0.6},    {"tum1", 0.25, 0.7},       {"puf", 0.6, 0.7},
    {"firesound", 1.2, 0.5}, {"onnettomuus", 2.0, 0.6}, {"fanfaari", 2.5, 0.6},
};

// Deterministic white noise in -1..1.
double Noise(int i, unsigned seed) {
  return (Hash(i, seed) & 0xffff) / 32767.5 - 1.0;
}

double Sample(const QString &name, int i, double t, double length) {
  if (name == "lintu_x1") { // falling glides
    const double local = std::fmod(t, length / 3);
    const double f = 1200 - 500 * local / (length / 3) + 30 * std::sin(2 * kPi * 12 * t);
    return std::sin(2 * kPi * f * local) * (local < length / 3 * 0.8 ? 1 : 0);
  }
  if (name == "lintu_x2") { // short rising chirps
    const double chirp = length / 5, local = std::fmod(t, chirp);
    return local < chirp * 0.5 ? std::sin(2 * kPi * (3000 + 4000 * local) * local) : 0;
  }
  if (name == "tum1") return std::sin(2 * kPi * (80 - 60 * t) * t) * std::exp(-12 * t);
  if (name == "puf")
    return (0.6 * Noise(i / (1 + int(t * 20)), 3) + 0.4 * std::sin(2 * kPi * 50 * t)) *
           std::exp(-5 * t);
  if (name == "trash2")
    return 0.5 * Noise(i, 4) * std::sin(2 * kPi * 8 * t) + 0.5 * std::sin(2 * kPi * 60 * t);
  if (name == "swoof1") return Noise(i / (1 + int(8 - 20 * t)), 5) * std::sin(kPi * t / length);
  if (name == "firesound") return (Hash(i, 6) % 400 == 0 ? 1.0 : 0.0) + 0.3 * Noise(i / 8, 7);
  if (name == "onnettomuus") {
    const double f = int(t / 0.3) % 2 ? 880 : 660;
    return std::sin(2 * kPi * f * t);
  }
  if (name == "fanfaari") { // rising major arpeggio, then the chord held
    const double notes[] = {392.0, 493.9, 587.3, 784.0};
    const int step = int(t / 0.25);
    if (step < 4) return std::sin(2 * kPi * notes[step] * t) > 0 ? 0.6 : -0.6;
    double v = 0;
    for (double f : notes)
      v += 0.25 * std::sin(2 * kPi * f * t);
    return v;
  }
  return 0;
}

void Put16(QByteArray &out, quint16 v) {
  out.append(char(v & 0xff));
  out.append(char(v >> 8));
}
void Put32(QByteArray &out, quint32 v) {
  Put16(out, quint16(v & 0xffff));
  Put16(out, quint16(v >> 16));
}

} // namespace

QByteArray MakeSound(const AssetInfo &info) {
  Recipe recipe{info.name, 0.5, 0.5};
  for (const Recipe &r : kRecipes)
    if (QString(r.name) == info.name) recipe = r;
  const int count = int(recipe.seconds * kRate);
  const int fade = kRate / 125; // 8 ms
  std::vector<qint16> samples(count);
  for (int i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    double v = qBound(-1.0, Sample(info.name, i, t, recipe.seconds), 1.0) * recipe.amplitude;
    if (i < fade) v *= double(i) / fade;
    if (count - i < fade) v *= double(count - i) / fade;
    samples[i] = qint16(std::lround(v * 32767));
  }
  QByteArray out;
  const quint32 dataBytes = quint32(count * 2);
  out.append("RIFF");
  Put32(out, 36 + dataBytes);
  out.append("WAVEfmt ");
  Put32(out, 16);
  Put16(out, 1); // PCM
  Put16(out, 1); // mono
  Put32(out, kRate);
  Put32(out, kRate * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.append("data");
  Put32(out, dataBytes);
  for (qint16 s : samples)
    Put16(out, quint16(s));
  return out;
}

} // namespace artgen
