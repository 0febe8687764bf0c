#pragma once
// The media player's level units: volume and balance in hundredths of a decibel.
#include <algorithm>
#include <cmath>

inline constexpr long kSilentVolume = -10000;  // -100 dB: nothing is heard
inline constexpr long kFullVolume = 0;
inline constexpr long kBalanceLimit = 10000;

inline long ClampVolume(long volume) { return std::clamp(volume, kSilentVolume, kFullVolume); }
inline long ClampBalance(long balance) { return std::clamp(balance, -kBalanceLimit, kBalanceLimit); }

// Linear gain of an attenuation in hundredths of a dB; the bottom of the range is true silence.
inline float AttenuationToGain(long hundredthsDb) {
    if (hundredthsDb <= kSilentVolume) return 0.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(hundredthsDb) / 2000.0));
}

struct ChannelGains {
    float left;
    float right;
};

// Balance attenuates one side only: a positive balance turns the left channel down by that many
// hundredths of a dB, a negative one the right channel; the volume applies to both.
inline ChannelGains GainsFor(long volume, long balance) {
    float gain = AttenuationToGain(ClampVolume(volume));
    balance = ClampBalance(balance);
    float left = balance > 0 ? AttenuationToGain(-balance) : 1.0f;
    float right = balance < 0 ? AttenuationToGain(balance) : 1.0f;
    return {gain * left, gain * right};
}
