#pragma once
// A media player for one file at a time, one voice of the audio output. Positions and durations
// are in seconds; volume in hundredths of a decibel (-10000 silent .. 0 full); balance -10000
// (left) .. 10000 (right). Every operation does nothing while no file is open (getters answer 0,
// StillPlaying false).
//
// Any file FFmpeg opens plays (Windows Media Audio, WAV, ...). Short files are decoded whole when
// opened and shared between players; long ones (the music) are decoded as they play, ahead of the
// mixer, so Play never waits for decoding.
#include <memory>
#include <string>

class AudioOutput;
class FileSystem;
class MessageBoxes;

class DShowObj {
public:
    // output may be null: the player then opens files (their duration is known) but keeps no time
    // and plays nothing. With fs, file names are the program's (app folder + content path, any
    // case) and are found through it; without, they are real paths. The player may outlive the
    // output: it then goes silent.
    DShowObj(AudioOutput* output, MessageBoxes* boxes, const FileSystem* fs = nullptr);
    ~DShowObj();  // Remove
    DShowObj(const DShowObj&) = delete;
    DShowObj& operator=(const DShowObj&) = delete;

    // Stops and closes the file; the player then has none (and forgets its name).
    void Remove();
    // Opens a file, stopped at 0, full volume, centred, rate 1. The name of the open file (or the
    // same file spelt otherwise) does nothing. A failure shows the file name and the decoder's
    // error text in a message box titled "Mediko" and leaves the player without a file; the name
    // is remembered so the same name is not tried again until another file has been opened.
    void Initialize(const std::string& fileName);
    // From position 0, whatever the player did before.
    void Play();
    // Holds the position; the next Play starts from 0 again.
    void Pause();
    // Stops, position 0.
    void StopSound();
    // Position := position + amount, kept within 0 and the duration.
    void SeekSound(double amount);
    // False only when the file was played to its end and nothing stopped, paused or restarted it
    // since (a move to another position while it is ended plays on from there). True before the
    // first Play and after StopSound or Pause. A positive msTimeout waits up to that many real
    // milliseconds for the end.
    bool StillPlaying(int msTimeout = 0);
    // Rate 1 is normal speed (and pitch); 0 or below becomes 0.1, above 16 becomes 16.
    double GetRate() const;
    void SetRate(double newRate);
    double GetDuration() const;
    double GetPosition() const;
    // Kept within 0 and the duration.
    void SetPosition(double newPosition);
    long GetVolume() const;
    // Kept within -10000 (silent) and 0 (full).
    void SetVolume(long newVolume);
    long GetBalance() const;
    // Kept within -10000 (left only) and 10000 (right only): the other side is turned down by
    // that many hundredths of a decibel.
    void SetBalance(long newBalance);

    const std::string& FileName() const { return m_fileName; }
    bool HasFile() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_fileName;
};
