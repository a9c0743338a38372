// Synthesises one short sound per request name: 22 050 Hz, mono, 16-bit PCM, under a second.
// Names of one character share a recipe and differ by pitch and timing taken from their place in
// the table, so no two names sound alike.

#include "media/sound_names.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0); }

void mix(Samples& out, const Samples& in, double at)
{
    const auto start = static_cast<std::size_t>(at * kRate);
    if (out.size() < start + in.size())
        out.resize(start + in.size(), 0.0);
    for (std::size_t i = 0; i < in.size(); ++i)
        out[start + i] += in[i];
}

// A tone with harmonics and an attack-decay envelope; the pitch glides from f0 to f1.
Samples tone(double f0, double f1, double seconds, double decay, double harmonics = 0.3, double amp = 0.5)
{
    Samples s(static_cast<std::size_t>(seconds * kRate));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / seconds);
        phase += 2 * kPi * f / kRate;
        const double env = std::min(1.0, t / 0.005) * std::exp(-t * decay);
        s[i] = amp * env * (std::sin(phase) + harmonics * std::sin(2 * phase) + harmonics * 0.5 * std::sin(3 * phase));
    }
    return s;
}

// A voiced sound: a buzzy source shaped by a vowel-like resonance, for the call voices.
Samples voice(double f0, double f1, double seconds, double formant, double amp = 0.45)
{
    Samples s(static_cast<std::size_t>(seconds * kRate));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = f0 + (f1 - f0) * (t / seconds);
        phase += 2 * kPi * f / kRate;
        double v = 0;
        for (int h = 1; h <= 12; ++h) {
            const double hf = h * f;
            const double gain = 1.0 / (1.0 + std::pow((hf - formant) / 300.0, 2));
            v += gain * std::sin(h * phase) / h;
        }
        const double env = std::min(1.0, t / 0.02) * std::min(1.0, (seconds - t) / 0.05);
        s[i] = amp * env * v;
    }
    return s;
}

// A noise burst through a one-pole band, for clicks, knocks and rattles.
Samples knock(std::mt19937& rng, double seconds, double decay, double brightness, double amp = 0.8)
{
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    Samples s(static_cast<std::size_t>(seconds * kRate));
    double low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += brightness * (noise(rng) - low);
        s[i] = amp * low * std::exp(-t * decay);
    }
    return s;
}

Samples make(const velmor::SoundName& n, int index)
{
    std::mt19937 rng(static_cast<unsigned>(1000 + index));
    // A per-name variation in [0, 1): the golden-ratio sequence never repeats a value.
    const double v = std::fmod(index * 0.6180339887498949, 1.0);
    const double setShift = (n.sets == velmor::kSoundSet1) ? 1.15 : (n.sets == velmor::kSoundSet2) ? 1.32 : 1.0;
    Samples out;
    using C = velmor::SoundCharacter;
    switch (n.character) {
    case C::TileClick:
        mix(out, knock(rng, 0.06, 90 + 40 * v, 0.9), 0);
        mix(out, tone(1800 + 600 * v, 1700 + 600 * v, 0.04, 120, 0.1, 0.25), 0);
        break;
    case C::TileHit:
        for (int k = 0; k < 2 + index % 3; ++k)
            mix(out, knock(rng, 0.05, 110, 0.8, 0.6 - 0.12 * k), 0.045 * k * (1 + v));
        break;
    case C::Click:
        mix(out, tone(2600 + 900 * v, 2500 + 900 * v, 0.03, 160, 0.05, 0.35), 0);
        break;
    case C::Call:
        mix(out, voice((180 + 60 * v) * setShift, (210 + 60 * v) * setShift, 0.14, 700 + 400 * v), 0);
        mix(out, voice((260 + 60 * v) * setShift, (230 + 60 * v) * setShift, 0.16, 900 + 300 * v), 0.13);
        break;
    case C::Riichi:
        mix(out, voice(170 * setShift, 200 * setShift, 0.16, 650), 0);
        mix(out, voice((230 + 30 * v) * setShift, (300 + 30 * v) * setShift, 0.3, 1000), 0.15);
        break;
    case C::WinVoice:
        mix(out, voice((220 + 40 * v) * setShift, 240 * setShift, 0.12, 800), 0);
        mix(out, voice((280 + 40 * v) * setShift, 300 * setShift, 0.12, 1100), 0.11);
        mix(out, voice((340 + 40 * v) * setShift, 380 * setShift, 0.22, 1300), 0.22);
        break;
    case C::Win: {
        const double root = 392 * (1 + 0.5 * v);
        const double steps[] = {1.0, 1.26, 1.5, 2.0};
        for (int k = 0; k < 4; ++k)
            mix(out, tone(root * steps[k], root * steps[k], 0.35, 6, 0.25, 0.3), 0.09 * k);
        break;
    }
    case C::Good:
        for (int k = 0; k < 10; ++k)
            mix(out, tone(1200 + 600 * std::fmod(v + k * 0.37, 1.0), 1300 + 600 * std::fmod(v + k * 0.53, 1.0), 0.08, 30, 0.1, 0.12),
                0.04 * k);
        break;
    case C::Sticks:
        for (int k = 0; k < 4 + index % 4; ++k)
            mix(out, knock(rng, 0.03, 150, 0.6 + 0.05 * k, 0.5), 0.035 * k + 0.004 * (k % 2) + 0.01 * v);
        break;
    case C::Dora:
        mix(out, tone(1320 + 220 * v, 1320 + 220 * v, 0.6, 5, 0.15, 0.35), 0);
        mix(out, tone(1980 + 330 * v, 1980 + 330 * v, 0.5, 7, 0.1, 0.2), 0.05);
        break;
    case C::Tick:
        mix(out, tone(880 + 440 * v, 880 + 440 * v, 0.06, 40, 0.0, 0.35), 0);
        break;
    case C::Warning:
        mix(out, tone(220 - 40 * v, 200 - 40 * v, 0.4, 3, 0.9, 0.35), 0);
        mix(out, tone(233 - 40 * v, 210 - 40 * v, 0.4, 3, 0.9, 0.25), 0.0);
        break;
    case C::Fanfare: {
        const bool gong = n.name.find("gong") != std::string_view::npos;
        if (gong) {
            mix(out, tone(110 * setShift, 105 * setShift, 0.9, 3, 0.6, 0.4), 0);
            mix(out, tone(277 * setShift, 270 * setShift, 0.9, 4, 0.3, 0.2), 0);
        } else {
            mix(out, tone(523 * setShift, 523 * setShift, 0.15, 8, 0.3, 0.3), 0);
            mix(out, tone(659 * setShift, 659 * setShift, 0.15, 8, 0.3, 0.3), 0.12);
            mix(out, tone(784 * setShift, 784 * setShift, 0.45, 5, 0.3, 0.3), 0.24);
        }
        break;
    }
    case C::Falling: {
        const double start = 520 - 160 * v;
        for (int k = 0; k < 3; ++k)
            mix(out, tone(start * std::pow(0.84, k), start * std::pow(0.84, k + 1), 0.22, 5, 0.35, 0.3), 0.18 * k);
        break;
    }
    case C::Shuffle:
        for (int k = 0; k < 14; ++k)
            mix(out, knock(rng, 0.05, 70, 0.5 + 0.03 * (k % 5), 0.35), 0.05 * k + 0.01 * ((k * 3) % 4));
        break;
    case C::Message:
        mix(out, tone(988 * setShift, 988 * setShift, 0.3, 6, 0.1, 0.3), 0);
        mix(out, tone(784 * setShift, 784 * setShift, 0.4, 5, 0.1, 0.3), 0.15);
        break;
    case C::Volume:
        break;
    }
    mix(out, silence(0.01), static_cast<double>(out.size()) / kRate);
    if (out.size() > static_cast<std::size_t>(0.95 * kRate))
        out.resize(static_cast<std::size_t>(0.95 * kRate));
    return out;
}

void put16(std::ofstream& f, std::uint16_t v) { f.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void put32(std::ofstream& f, std::uint32_t v)
{
    put16(f, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(f, static_cast<std::uint16_t>(v >> 16));
}

bool write_wav(const std::filesystem::path& path, const Samples& s)
{
    double peak = 0;
    for (double x : s)
        peak = std::max(peak, std::abs(x));
    const double gain = peak > 0 ? 0.8 / peak : 0;
    std::ofstream f(path, std::ios::binary);
    const auto bytes = static_cast<std::uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1); // PCM
    put16(f, 1); // mono
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    for (double x : s)
        put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::clamp(x * gain, -1.0, 1.0) * 32767))));
    return static_cast<bool>(f);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: generate_sounds OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    int index = 0;
    for (const velmor::SoundName& n : velmor::sound_names()) {
        ++index;
        if (n.character == velmor::SoundCharacter::Volume)
            continue;
        if (!write_wav(folder / (std::string(n.name) + ".wav"), make(n, index))) {
            std::cerr << "cannot write " << n.name << "\n";
            return 1;
        }
    }
    return 0;
}
