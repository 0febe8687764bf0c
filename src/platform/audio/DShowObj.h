#pragma once
// A media player for one file at a time, one voice of the audio output. Positions and durations
// are in seconds; volume in hundredths of a decibel (-10000 silent .. 0 full); balance -10000
// (left) .. 10000 (right). Every operation does nothing while no file is open (getters answer 0,
// StillPlaying false).
#include <memory>
#include <string>

class AudioOutput;
class MessageBoxes;

class DShowObj {
public:
    // output may be null: the player then keeps no time and plays nothing.
    DShowObj(AudioOutput* output, MessageBoxes* boxes);
    ~DShowObj();
    DShowObj(const DShowObj&) = delete;
    DShowObj& operator=(const DShowObj&) = delete;

    void Remove();
    // Opens a file; the same name as the open file does nothing. A failure shows the error text
    // in a message box titled "Mediko"; the name is remembered so it is not tried again.
    void Initialize(const std::string& fileName);
    void Play();
    void Pause();
    void StopSound();
    void SeekSound(double amount);
    // False only when the file was played to its end and nothing stopped, paused or restarted it since.
    bool StillPlaying(int msTimeout = 0);
    double GetRate() const;
    void SetRate(double newRate);
    double GetDuration() const;
    double GetPosition() const;
    void SetPosition(double newPosition);
    long GetVolume() const;
    void SetVolume(long newVolume);
    long GetBalance() const;
    void SetBalance(long newBalance);

    const std::string& FileName() const { return m_fileName; }
    bool HasFile() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_fileName;
};
