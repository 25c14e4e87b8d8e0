// The six music tracks, composed and played by this code: a chord
// progression per track, a bass line, pads, a melody that repeats its
// phrases, light drums and an echo. 16-bit PCM stereo WAV at 44 100 Hz; the
// build encodes them as MP3.
#include "Artgen.h"
#include "audio.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace artgen {

namespace {

using namespace audio;

// Every sample index, note length and the WAV header use this rate.
constexpr int kRate = 44100;

enum Instrument { Pluck, Bell, Flute, Square, Accordion };

struct Style {
  int root; // MIDI note of the key's tonic (melody octave)
  bool minor;
  // Render derives one beat as 60/bpm seconds, and a bar as beat times beats.
  double bpm;
  int beats;                 // per bar
  double seconds;            // wanted length of the music before the tail
  std::array<int, 8> chords; // scale degrees, one per bar, repeating
  Instrument lead;
  int pad;   // 0 none, 1 soft strings, 2 organ
  int drums; // 0 none, 1 light, 2 full
  int bass;  // 0 held roots, 1 bouncing eighths, 2 waltz
  // Mixed into each phrase seed, so tracks that share a rhythm table still pick different rhythms
  // and melodic steps.
  unsigned seed;
};

// Indexed by track-1 in MakeMusicTrack. chords[bar % 8] gives each bar's chord as a scale degree.
const Style kStyles[6] = {
    // Harbour morning.
    {72, false, 92, 4, 78, {0, 4, 5, 3, 0, 4, 3, 4}, Pluck, 1, 1, 0, 11},
    // Market square.
    {67, false, 118, 4, 80, {0, 3, 4, 0, 5, 3, 4, 4}, Bell, 2, 2, 1, 23},
    // Winter lake.
    {69, true, 76, 4, 84, {0, 5, 2, 6, 0, 5, 3, 4}, Flute, 1, 0, 0, 37},
    // Building boom.
    {74, false, 126, 4, 82, {0, 5, 3, 4, 0, 5, 1, 4}, Square, 1, 2, 1, 41},
    // Evening waltz.
    {65, false, 138, 3, 80, {0, 3, 4, 0, 1, 4, 0, 0}, Accordion, 0, 0, 2, 53},
    // Old Jokva.
    {64, true, 100, 4, 80, {0, 3, 6, 2, 0, 5, 3, 4}, Pluck, 2, 1, 1, 67},
};

// Equal temperament: MIDI 69 is 440 Hz and each semitone is a factor of 2^(1/12), so 72 gives
// about 523.25 Hz.
double Freq(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Single-cycle tables, band-limited: saw, square, organ.
struct Tables {
  // The saw sums harmonics 1 to 16 at 1/h, and the square keeps only the odd ones. Stopping at 16
  // keeps the upper partials bounded.
  static constexpr int kSize = 2048;
  std::vector<float> saw, square, organ;
  Tables() : saw(kSize), square(kSize), organ(kSize) {
    for (int i = 0; i < kSize; ++i) {
      const double x = 2 * kPi * i / kSize;
      double s = 0, q = 0;
      for (int h = 1; h <= 16; ++h) {
        s += std::sin(h * x) / h;
        if (h % 2) q += std::sin(h * x) / h;
      }
      saw[i] = float(s * 0.55);
      square[i] = float(q * 0.8);
      organ[i] = float(0.6 * std::sin(x) + 0.3 * std::sin(2 * x) + 0.2 * std::sin(3 * x) +
                       0.1 * std::sin(4 * x));
    }
  }
  // The phase wraps with floor, so any phase, even a negative one, maps into one cycle. The result
  // blends two neighbouring samples linearly, and the index after the last sample wraps to 0.
  static double Look(const std::vector<float> &t, double phase) { // phase in cycles
    const double p = (phase - std::floor(phase)) * kSize;
    const int i = int(p);
    const double f = p - i;
    return t[i] * (1 - f) + t[(i + 1) % kSize] * f;
  }
};

// Built once, on the first call, as a function-local static, and shared by every note and pad.
const Tables &TheTables() {
  static const Tables t;
  return t;
}

struct Mix {
  std::vector<double> left, right;
  explicit Mix(size_t n) : left(n, 0.0), right(n, 0.0) {}
  // Samples past the end of the buffer are dropped, so notes ringing past the track are cut off.
  // At pan 0 each channel gets 0.705 of v; at pan 1 the right channel gets 1.41 v and the left
  // gets none.
  void Add(size_t i, double v, double pan) { // pan -1 left .. 1 right
    if (i >= left.size()) return;
    left[i] += v * (1 - pan) * 0.5 * 1.41;
    right[i] += v * (1 + pan) * 0.5 * 1.41;
  }
};

// A linear rise from 0 to 1 over attack seconds, a hold until length, then a linear fall to 0 over
// release seconds; zero outside that span. For example, attack 0.05 at t=0.025 gives 0.5.
double Envelope(double t, double length, double attack, double release) {
  if (t < 0 || t > length + release) return 0;
  double e = std::min(1.0, t / attack);
  if (t > length) e *= 1 - (t - length) / release;
  return e;
}

// One note of an instrument into the mix.
void Note(Mix &m, Instrument inst, double start, double length, double midi, double gain,
          double pan, unsigned seed) {
  const Tables &tb = TheTables();
  const double f = Freq(midi);
  const size_t s0 = size_t(start * kRate);
  switch (inst) {
  case Pluck: { // plucked string (Karplus-Strong)
    // The length of the delay line sets the pitch: at 440 Hz it is lround(100.2)=100 samples. It
    // is never shorter than 2.
    const int period = std::max(2, int(std::lround(kRate / f)));
    std::vector<double> line(static_cast<size_t>(period), 0.0);
    Noise n(seed * 7919u + 1);
    for (double &v : line)
      v = n.Next();
    const int total = int((length + 1.2) * kRate);
    double last = 0;
    for (int i = 0; i < total; ++i) {
      const size_t k = size_t(i % period);
      const double out = line[k];
      // Averaging each sample with the previous output low-passes the loop, and the 0.996 factor
      // makes the string decay a little on every pass.
      line[k] = 0.996 * 0.5 * (out + last);
      last = out;
      const double damp =
          i > int(length * kRate) ? std::exp(-(i - length * kRate) / (0.15 * kRate)) : 1.0;
      m.Add(s0 + size_t(i), gain * out * damp, pan);
    }
    break;
  }
  case Bell: { // FM bell
    const int total = int((length + 1.5) * kRate);
    for (int i = 0; i < total; ++i) {
      const double t = double(i) / kRate;
      // The modulation index falls from 2.2 with time constant 1/3 s, so the tone starts bright
      // and turns purer. A modulator at 3.5 times the carrier gives inharmonic, bell-like
      // partials.
      const double index = 2.2 * std::exp(-t * 3);
      const double v = std::sin(2 * kPi * f * t + index * std::sin(2 * kPi * f * 3.5 * t));
      // A 4 ms ramp at the start avoids a click, and exp(-2.2 t) sets the decay.
      m.Add(s0 + size_t(i), gain * v * std::exp(-t * 2.2) * std::min(1.0, t / 0.004), pan);
    }
    break;
  }
  case Flute: {
    const int total = int((length + 0.12) * kRate);
    double phase = 0;
    Noise n(seed + 5);
    for (int i = 0; i < total; ++i) {
      const double t = double(i) / kRate;
      const double vib =
          1 + 0.006 * std::sin(2 * kPi * 5 * t) * std::min(1.0, std::max(0.0, t - 0.15) * 4);
      // The phase is summed sample by sample, not computed as f*t, so the pitch stays continuous
      // while the vibrato changes the frequency.
      phase += f * vib / kRate;
      const double v =
          std::sin(2 * kPi * phase) + 0.18 * std::sin(4 * kPi * phase) + 0.03 * n.Next();
      m.Add(s0 + size_t(i), gain * v * Envelope(t, length, 0.05, 0.12), pan);
    }
    break;
  }
  case Square: {
    const int total = int((length + 0.08) * kRate);
    double phase = 0;
    Biquad lp;
    // The cutoff is six times the note frequency, never above 4 kHz.
    lp.Set(Biquad::LowPass, std::min(4000.0, f * 6), 0.8, kRate);
    for (int i = 0; i < total; ++i) {
      const double t = double(i) / kRate;
      phase += f / kRate;
      const double v = lp.Run(Tables::Look(tb.square, phase));
      m.Add(s0 + size_t(i),
            gain * v * Envelope(t, length, 0.01, 0.08) * (0.75 + 0.25 * std::exp(-t * 6)), pan);
    }
    break;
  }
  case Accordion: {
    const int total = int((length + 0.1) * kRate);
    double p1 = 0, p2 = 0;
    for (int i = 0; i < total; ++i) {
      const double t = double(i) / kRate;
      // Two saw voices detuned by +0.3% and -0.3% beat against each other.
      p1 += f * 1.003 / kRate;
      p2 += f * 0.997 / kRate;
      const double v = 0.5 * (Tables::Look(tb.saw, p1) + Tables::Look(tb.saw, p2));
      // A 6 Hz tremolo of plus or minus 12%.
      const double trem = 1 + 0.12 * std::sin(2 * kPi * 6 * t);
      m.Add(s0 + size_t(i), gain * v * trem * Envelope(t, length, 0.04, 0.1), pan);
    }
    break;
  }
  }
}

// A held chord on the pad.
void Pad(Mix &m, int kind, double start, double length, const std::vector<int> &notes,
         double gain) {
  const Tables &tb = TheTables();
  const size_t s0 = size_t(start * kRate);
  // Every voice keeps sounding 0.8 s past length for its release.
  const int total = int((length + 0.8) * kRate);
  for (size_t v = 0; v < notes.size(); ++v) {
    const double f = Freq(notes[v]);
    // The starting phases differ, so the three detuned saws don't start in step. The organ uses
    // only p[0], offset by 0.1 for each voice.
    double p[3] = {0.1 * v, 0.37, 0.71};
    Biquad lp;
    lp.Set(Biquad::LowPass, 1400, 0.7, kRate);
    // Voices spread evenly around the centre: a three-note chord gets pans -0.5, 0 and 0.5.
    const double pan = (double(v) - (notes.size() - 1) / 2.0) * 0.5;
    for (int i = 0; i < total; ++i) {
      const double t = double(i) / kRate;
      double x;
      if (kind == 2) {
        p[0] += f / kRate;
        x = Tables::Look(tb.organ, p[0]);
      } else {
        p[0] += f * 0.997 / kRate, p[1] += f / kRate, p[2] += f * 1.004 / kRate;
        x = lp.Run(
            (Tables::Look(tb.saw, p[0]) + Tables::Look(tb.saw, p[1]) + Tables::Look(tb.saw, p[2])) /
            3);
      }
      // The organ speaks after 0.05 s; the soft strings swell in over 0.4 s.
      m.Add(s0 + size_t(i), gain * x * Envelope(t, length, kind == 2 ? 0.05 : 0.4, 0.8), pan);
    }
  }
}

void Bass(Mix &m, double start, double length, int midi, double gain) {
  const size_t s0 = size_t(start * kRate);
  const int total = int((length + 0.05) * kRate);
  const double f = Freq(midi);
  double phase = 0;
  for (int i = 0; i < total; ++i) {
    const double t = double(i) / kRate;
    phase += f / kRate;
    // Three harmonics pass through tanh(1.5 x), which soft-clips the wave into a rounder, fuller
    // tone.
    const double x = std::sin(2 * kPi * phase) + 0.25 * std::sin(4 * kPi * phase) +
                     0.1 * std::sin(6 * kPi * phase);
    m.Add(s0 + size_t(i),
          gain * std::tanh(1.5 * x) * Envelope(t, length, 0.008, 0.05) *
              (0.7 + 0.3 * std::exp(-t * 4)),
          0);
  }
}

// kind 0 is a kick, 1 a snare and 2 a hat; the kick leaves the filter unset and unused. The seed
// makes each hit's noise repeatable.
void Drum(Mix &m, int kind, double start, double gain, unsigned seed) {
  const size_t s0 = size_t(start * kRate);
  Noise n(seed);
  Biquad filter;
  if (kind == 1) filter.Set(Biquad::BandPass, 1800, 0.8, kRate);
  if (kind == 2) filter.Set(Biquad::HighPass, 7000, 0.7, kRate);
  const double length = kind == 0 ? 0.3 : kind == 1 ? 0.18 : 0.05;
  double phase = 0;
  for (int i = 0; i < int(length * kRate); ++i) {
    const double t = double(i) / kRate;
    double v;
    if (kind == 0) { // kick
      // The kick's pitch sweeps from 135 Hz down toward 45 Hz with time constant 1/30 s.
      phase += (45 + 90 * std::exp(-t * 30)) / kRate;
      v = std::sin(2 * kPi * phase) * std::exp(-t * 9);
    } else if (kind == 1) { // snare
      phase += 185.0 / kRate;
      v = (0.8 * filter.Run(n.Next()) + 0.4 * std::sin(2 * kPi * phase)) * std::exp(-t * 22);
    } else { // hat
      v = filter.Run(n.Next()) * std::exp(-t * 70);
    }
    // Hats sit slightly right of centre; kick and snare stay in the middle.
    m.Add(s0 + size_t(i), gain * v, kind == 2 ? 0.3 : 0.0);
  }
}

// Floor division splits the degree into an octave and a step from 0 to 6, so negative degrees
// work. Degree -1 gives octave -1 and step 6: in major with root 60 that is 60-12+11=59.
int ScaleNote(const Style &st, int degree) { // degree may be negative or beyond 7
  static const int major[7] = {0, 2, 4, 5, 7, 9, 11}, minor[7] = {0, 2, 3, 5, 7, 8, 10};
  const int octave = (degree >= 0 ? degree / 7 : -((-degree + 6) / 7));
  const int d = degree - octave * 7;
  return st.root + 12 * octave + (st.minor ? minor[d] : major[d]);
}

// The track is built bar by bar into a Mix, then gets an echo, a fade-out, a soft clip and
// normalisation. Returns interleaved stereo samples and reports the total length through seconds.
std::vector<double> Render(const Style &st, double &seconds) {
  const double beat = 60.0 / st.bpm, barLen = beat * st.beats;
  // The bar count is rounded to a multiple of four, with at least 16 bars. Track 1: a bar at 92
  // bpm lasts 2.609 s, and 78/2.609/4 = 7.47 rounds to 7, giving 28 bars, 73.04 s plus a 3 s tail.
  int bars = int(std::lround(st.seconds / barLen / 4)) * 4;
  bars = std::max(bars, 16);
  const double tail = 3.0;
  seconds = bars * barLen + tail;
  // One extra sample so that the index seconds*kRate still fits.
  Mix m(size_t(seconds * kRate) + 1);

  // Rhythms of a melody bar, in beats.
  static const std::vector<std::vector<double>> rhythms4 = {
      {1, 1, 1, 1}, {1.5, 0.5, 1, 1}, {0.5, 0.5, 1, 2},
      {2, 1, 1},    {1, 0.5, 0.5, 2}, {0.5, 0.5, 0.5, 0.5, 1, 1}};
  static const std::vector<std::vector<double>> rhythms3 = {
      {1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}};
  // Each rhythm adds up to exactly one bar: 4 beats in rhythms4, 3 in rhythms3.
  const auto &rhythms = st.beats == 3 ? rhythms3 : rhythms4;

  const int intro = 4, outro = 4;
  int melodyPos = 2; // scale degree of the melody, relative to the tonic
  for (int bar = 0; bar < bars; ++bar) {
    const double t0 = bar * barLen;
    const int chord = st.chords[size_t(bar % 8)];
    // The first four bars are intro (0) and the last four outro (3); the bars between alternate
    // eight-bar A (1) and B (2). With 28 bars: A is 4-11, B 12-19, A 20-23, outro 24-27.
    const int section = bar < intro           ? 0
                        : bar >= bars - outro ? 3
                                              : 1 + ((bar - intro) / 8) % 2; // 1 A, 2 B
    const bool last = bar == bars - 1;
    // Chord tones.
    std::vector<int> triad = {ScaleNote(st, chord - 7), ScaleNote(st, chord + 2 - 7),
                              ScaleNote(st, chord + 4 - 7)};
    // The triad (degrees chord, chord+2, chord+4, one octave below the melody) is held on the pad,
    // 1.5 s longer on the final bar.
    if (st.pad) Pad(m, st.pad, t0, last ? barLen + 1.5 : barLen, triad, st.pad == 2 ? 0.05 : 0.07);
    // Bass.
    const int root = ScaleNote(st, chord - 14);
    // The bass root is two octaves below the melody's chord degree.
    if (st.bass == 0) {
      Bass(m, t0, barLen * 0.9, root, 0.32);
    } else if (st.bass == 1) {
      // On odd eighths the root moves up an octave, and on every fourth eighth up a fifth: eighths
      // 0 to 3 play root, root+12, root, root+19.
      for (int e = 0; e < st.beats * 2; ++e)
        Bass(m, t0 + e * beat / 2, beat * 0.42, root + (e % 4 == 3 ? 7 : 0) + (e % 2 ? 12 : 0),
             0.26);
    } else {
      // Waltz: the bass takes beat 1, and the accordion plays the upper two triad notes on the
      // other beats, split left and right.
      Bass(m, t0, beat * 0.8, root, 0.34);
      for (int b = 1; b < st.beats; ++b)
        for (int k = 1; k < 3; ++k)
          Note(m, Accordion, t0 + b * beat, beat * 0.45, triad[size_t(k)], 0.06,
               k == 1 ? -0.4 : 0.4, 0);
    }
    // Drums.
    if (st.drums && section != 3) {
      // There are no drums in the outro. The kick falls on beat 1; the full kit adds a kick on
      // beat 3 in 4/4.
      for (int b = 0; b < st.beats; ++b) {
        const double tb = t0 + b * beat;
        if (b == 0 || (st.beats == 4 && b == 2 && st.drums == 2)) Drum(m, 0, tb, 0.5, 0);
        // The full kit's snare comes on beats 2 and 4, and only after the intro.
        if (st.drums == 2 && section > 0 && (b == 1 || b == 3))
          Drum(m, 1, tb, 0.28, unsigned(bar * 8 + b));
        // A hat on every off-beat, plus a quieter one on the beat with the full kit.
        Drum(m, 2, tb + beat / 2, 0.12, unsigned(bar * 16 + b));
        if (st.drums == 2) Drum(m, 2, tb, 0.08, unsigned(bar * 16 + b + 100));
      }
    }
    // Melody: A and B sections repeat their own phrases over the chords.
    if (section == 1 || section == 2) {
      // The seed depends on the section and on the bar's place in the eight-bar phrase, not on
      // which repeat it is. Every A phrase therefore repeats the same rhythms and step choices,
      // though melodyPos carries over from earlier bars.
      const unsigned phraseSeed =
          st.seed * 131u + unsigned(section) * 17u + unsigned((bar - intro) % 8);
      const auto &rhythm = rhythms[Hash(phraseSeed, 1) % rhythms.size()];
      const bool phraseEnd = (bar - intro) % 8 == 7;
      double at = 0;
      for (size_t k = 0; k < rhythm.size(); ++k) {
        const unsigned h = Hash(phraseSeed, unsigned(k) + 2);
        // The note starts on a whole beat.
        const bool strong = std::fmod(at, 1.0) < 1e-9;
        if (strong) {
          // The nearest chord tone (degrees chord, chord+2, chord+4 in any octave).
          int best = melodyPos, bestDist = 99;
          for (int d = -14; d <= 14; ++d) {
            const int deg = melodyPos + d, rel = ((deg - chord) % 7 + 7) % 7;
            // Searches plus or minus 14 degrees for the nearest chord tone. When h%3 is 0 the
            // current degree itself is excluded, forcing a move. On a tie the lower degree wins,
            // because d runs upward and the test is strict.
            if ((rel == 0 || rel == 2 || rel == 4) && std::abs(d) < bestDist && (h % 3 || d != 0))
              best = deg, bestDist = std::abs(d);
          }
          melodyPos = best;
        } else {
          // A weak-beat note steps one degree up or down, or two degrees when h%5 is 0.
          melodyPos += (h % 2 ? 1 : -1) * (1 + int(h % 5 == 0));
        }
        // Pulling back by two degrees keeps the melody roughly between degrees -2 and 9.
        if (melodyPos > 9) melodyPos -= 2;
        if (melodyPos < -2) melodyPos += 2;
        double length = rhythm[k] * beat;
        int degree = melodyPos;
        // The last note of a phrase lands on the tonic at or below melodyPos: 5 gives 0 and -1
        // gives -7.
        if (phraseEnd && k + 1 == rhythm.size())
          degree = 7 * int(std::floor(melodyPos / 7.0)), melodyPos = degree;
        const int lift = section == 2 ? 12 : 0;
        const double gain = st.lead == Pluck    ? 0.5
                            : st.lead == Bell   ? 0.22
                            : st.lead == Square ? 0.16
                                                : 0.2;
        // Each note sounds for 92% of its slot. The kantele (Pluck) plays an octave lower, and the
        // B section an octave higher.
        Note(m, st.lead, t0 + at * beat, length * 0.92,
             ScaleNote(st, degree) + lift - (st.lead == Pluck ? 12 : 0), gain, 0.15,
             phraseSeed * 31u + unsigned(k));
        // A bell answers the kantele in the old town's B part.
        if (st.lead == Pluck && section == 2 && k == 0)
          Note(m, Bell, t0 + at * beat, length, ScaleNote(st, degree + 2), 0.08, -0.3, 0);
        at += rhythm[k];
      }
    }
  }
  // Echo: a stereo feedback delay of three eighths.
  const size_t delay = size_t(beat * 0.75 * kRate);
  // Each channel adds 0.28 of the other channel's signal from three eighths earlier. Those earlier
  // samples already carry echo, so the echo feeds back and bounces between left and right.
  for (size_t i = delay; i < m.left.size(); ++i) {
    m.left[i] += 0.28 * m.right[i - delay];
    m.right[i] += 0.28 * m.left[i - delay];
  }
  // Fade out over the last seconds.
  const size_t n = m.left.size(), fade = size_t(4.0 * kRate);
  // The last 4 s fall linearly to silence. The tail is 3 s, so the fade starts one second before
  // the last bar ends.
  for (size_t i = 0; i < fade && i < n; ++i) {
    const double g = double(i) / fade;
    m.left[n - 1 - i] *= g;
    m.right[n - 1 - i] *= g;
  }
  std::vector<double> out(n * 2);
  double peak = 0;
  for (size_t i = 0; i < n; ++i) {
    // tanh soft-clips both channels; afterwards everything is scaled so that the loudest sample is
    // 0.89.
    out[2 * i] = std::tanh(m.left[i]);
    out[2 * i + 1] = std::tanh(m.right[i]);
    peak = std::max({peak, std::abs(out[2 * i]), std::abs(out[2 * i + 1])});
  }
  if (peak > 0)
    for (double &v : out)
      v *= 0.89 / peak;
  return out;
}

} // namespace

// A track number outside 1 to 6 gives an empty array. Otherwise the result is a two-channel WAV of
// that track's style.
QByteArray MakeMusicTrack(int track) {
  if (track < 1 || track > 6) return {};
  double seconds = 0;
  return Wav(Render(kStyles[track - 1], seconds), 2, kRate);
}

bool WriteMusic(const QString &outDir) {
  QDir dir(outDir);
  if (!dir.mkpath(".")) {
    std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(outDir));
    return false;
  }
  bool ok = true;
  for (int track = 1; track <= 6; ++track) {
    // The files are named track01.wav to track06.wav.
    const QString path = dir.filePath(QString("track%1.wav").arg(track, 2, 10, QChar('0')));
    const QByteArray bytes = MakeMusicTrack(track);
    // Unchanged tracks keep their time stamps, so they are not encoded again.
    QFile in(path);
    // An existing file is skipped only when it matches the new bytes exactly.
    if (in.open(QIODevice::ReadOnly) && in.size() == bytes.size() && in.readAll() == bytes)
      continue;
    in.close();
    QFile out(path);
    // A failed write is reported and marks the result false, but the remaining tracks are still
    // written.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
      std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
      ok = false;
    }
  }
  return ok;
}

} // namespace artgen
