#pragma once
// Decodes one audio file (anything FFmpeg opens: Windows Media Audio, WAV, ...) into the output
// format, in pieces of any size, and can start again at any frame.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioFormat.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVPacket;
struct AVFrame;
struct SwrContext;

class AudioDecoder {
public:
    // Null when the file cannot be opened or holds no decodable audio stream; *error then says why
    // in the decoding library's words.
    static std::unique_ptr<AudioDecoder> Open(const std::filesystem::path& path, std::string* error);
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // The length the file announces, in seconds; negative when it announces none.
    double AnnouncedDuration() const { return m_announcedSeconds; }

    // Decodes up to maxFrames frames into out (interleaved output format). Returns how many were
    // written; 0 only when the file is exhausted (a damaged packet is skipped, not an end).
    int Read(float* out, int maxFrames);
    bool AtEnd() const { return m_end && m_pendingFrames == 0; }

    // Starts again so that the next Read returns frame `frame` (output rate) of the file.
    void SeekToFrame(std::int64_t frame);

private:
    AudioDecoder() = default;
    bool OpenFile(const std::filesystem::path& path, std::string* error);
    void Close();
    // Decodes the next piece of the file into the pending buffer; false at the end.
    bool DecodeMore();
    bool ConvertFrame();
    bool EnsureResampler();
    void Flush();
    void AppendConverted(int frames);
    void DropPending();
    // The output frame where a decoded piece with this timestamp starts; -1 when unknown.
    std::int64_t FrameAt(std::int64_t timestamp) const;

    std::filesystem::path m_path;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_codec = nullptr;
    AVPacket* m_packet = nullptr;
    AVFrame* m_frame = nullptr;
    SwrContext* m_resampler = nullptr;
    int m_streamIndex = -1;
    double m_announcedSeconds = -1;

    std::vector<float> m_pending;  // converted frames not handed out yet
    std::int64_t m_pendingFrames = 0;
    std::int64_t m_pendingStart = 0;  // first frame of m_pending not handed out
    bool m_inputDone = false;         // no more packets; the codec is being drained
    bool m_end = false;               // the codec and the resampler are drained
    // After a seek: the frame the caller asked for; the first decoded piece tells how much to drop.
    std::int64_t m_seekTarget = -1;
    std::int64_t m_framesToDrop = 0;
    std::int64_t m_firstTimestamp = 0;  // of the file's first decoded piece (unknown: AV_NOPTS_VALUE)
};

// Error text of a decoding library result code.
std::string AudioErrorText(int code);
