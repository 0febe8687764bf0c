#pragma once
// Writes generated sound to files the player opens: Windows Media Audio (wmav2 in ASF), as the
// game's content ships, or 16-bit PCM WAV. Used by the tests and by the tool that makes the demo
// edition's sounds. Depends only on FFmpeg and the standard library.
#include <string>
#include <vector>

// samples: interleaved, `channels` per frame, in -1 .. 1 (values beyond are clipped).
// channels 1 or 2. False (with *error set when given) when the file could not be written.
// wmaVersion 2 (wmav2, what current content uses) or 1 (wmav1, older content).
bool EncodeWma(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels,
               std::string* error = nullptr, int bitRate = 128000, int wmaVersion = 2);
bool EncodeWav(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels,
               std::string* error = nullptr);
