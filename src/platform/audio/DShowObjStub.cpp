// Placeholder player until the decoding player lands: opens nothing and plays nothing.
#include "platform/audio/DShowObj.h"

// Holds no state; every method answers as the header says for a player without a file.
struct DShowObj::Impl {};

DShowObj::DShowObj(AudioOutput*, MessageBoxes*) {}
DShowObj::~DShowObj() = default;
void DShowObj::Remove() {}
// Only the name is kept, so FileName answers it while HasFile stays false.
void DShowObj::Initialize(const std::string& fileName) { m_fileName = fileName; }
void DShowObj::Play() {}
void DShowObj::Pause() {}
void DShowObj::StopSound() {}
void DShowObj::SeekSound(double) {}
// Always false, as for a player with no file open.
bool DShowObj::StillPlaying(int) { return false; }
double DShowObj::GetRate() const { return 0; }
void DShowObj::SetRate(double) {}
double DShowObj::GetDuration() const { return 0; }
double DShowObj::GetPosition() const { return 0; }
void DShowObj::SetPosition(double) {}
long DShowObj::GetVolume() const { return 0; }
void DShowObj::SetVolume(long) {}
long DShowObj::GetBalance() const { return 0; }
void DShowObj::SetBalance(long) {}
bool DShowObj::HasFile() const { return false; }
