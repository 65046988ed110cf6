#pragma once
// Where a sound's energy lies: the share of its power above a frequency, from the power spectra of
// Hann-windowed stretches of it (a plain radix-2 FFT; tests look at clips of a second or so).

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace testing_support {

inline void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

/// The share (0..1) of the power of mono `samples` at `rate` that lies above `hz`.
inline double PowerShareAbove(const std::vector<float>& samples, int rate, double hz) {
    constexpr std::size_t kWindow = 2048;
    double above = 0, total = 0;
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow / 2) {
        std::vector<std::complex<double>> frame(kWindow);
        for (std::size_t i = 0; i < kWindow; ++i) {
            const double hann =
                0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kWindow);
            frame[i] = hann * samples[at + i];
        }
        Fft(frame);
        for (std::size_t k = 1; k < kWindow / 2; ++k) {
            const double power = std::norm(frame[k]);
            total += power;
            if (static_cast<double>(k) * rate / kWindow > hz) above += power;
        }
    }
    return total > 0 ? above / total : 0.0;
}

} // namespace testing_support
