#pragma once
// Small sound-making helpers shared by the sound effects and the music: a
// deterministic noise source, a biquad filter and the WAV writer.
#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <vector>

namespace artgen::audio {

constexpr double kPi = 3.14159265358979323846;

// Deterministic white noise in -1..1 (xorshift).
class Noise {
public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / double(0x7fffff) - 1.0;
  }

private:
  uint32_t state_;
};

// An RBJ biquad: low-pass, high-pass or band-pass, retunable per sample.
class Biquad {
public:
  enum Kind { LowPass, HighPass, BandPass };
  void Set(Kind kind, double freq, double q, double rate) {
    const double w = 2 * kPi * std::min(freq, rate * 0.45) / rate, alpha = std::sin(w) / (2 * q);
    const double c = std::cos(w);
    double b0, b1, b2;
    switch (kind) {
    case LowPass:
      b0 = (1 - c) / 2, b1 = 1 - c, b2 = (1 - c) / 2;
      break;
    case HighPass:
      b0 = (1 + c) / 2, b1 = -(1 + c), b2 = (1 + c) / 2;
      break;
    default:
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
    }
    const double a0 = 1 + alpha;
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = -2 * c / a0, a2_ = (1 - alpha) / a0;
  }
  double Run(double x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
    return y;
  }

private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Scales the samples so that the loudest reaches 'peak' (of full scale).
inline void Normalize(std::vector<double> &s, double peak) {
  double m = 0;
  for (double v : s)
    m = std::max(m, std::abs(v));
  if (m > 0)
    for (double &v : s)
      v *= peak / m;
}

// Short linear fades at both ends.
inline void Fade(std::vector<double> &s, int in, int out) {
  const int n = int(s.size());
  for (int i = 0; i < std::min(in, n); ++i)
    s[i] *= double(i) / in;
  for (int i = 0; i < std::min(out, n); ++i)
    s[n - 1 - i] *= double(i) / out;
}

// A 16-bit PCM WAV file of interleaved channels.
inline QByteArray Wav(const std::vector<double> &interleaved, int channels, int rate) {
  QByteArray out;
  const auto put16 = [&](uint16_t v) {
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
  };
  const auto put32 = [&](uint32_t v) {
    put16(uint16_t(v & 0xffff));
    put16(uint16_t(v >> 16));
  };
  const uint32_t dataBytes = uint32_t(interleaved.size() * 2);
  out.reserve(int(44 + dataBytes));
  out.append("RIFF");
  put32(36 + dataBytes);
  out.append("WAVEfmt ");
  put32(16);
  put16(1); // PCM
  put16(uint16_t(channels));
  put32(uint32_t(rate));
  put32(uint32_t(rate * channels * 2));
  put16(uint16_t(channels * 2));
  put16(16);
  out.append("data");
  put32(dataBytes);
  for (double v : interleaved) {
    const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767);
    put16(uint16_t(int16_t(s)));
  }
  return out;
}

} // namespace artgen::audio
