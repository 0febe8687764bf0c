#include "platform/audio/AudioDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>

std::string AudioErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    if (av_strerror(code, text, sizeof text) < 0) return "Unknown error " + std::to_string(code);
    return text;
}

std::unique_ptr<AudioDecoder> AudioDecoder::Open(const std::filesystem::path& path, std::string* error) {
    // The library's own complaints (a damaged packet, an imprecise seek) would go to stderr; what
    // matters reaches the player as an error code and is shown there.
    static const bool quiet = (av_log_set_level(AV_LOG_FATAL), true);
    (void)quiet;
    std::unique_ptr<AudioDecoder> decoder(new AudioDecoder);
    if (!decoder->OpenFile(path, error)) return nullptr;
    return decoder;
}

AudioDecoder::~AudioDecoder() { Close(); }

bool AudioDecoder::OpenFile(const std::filesystem::path& path, std::string* error) {
    m_path = path;
    auto fail = [&](int code) {
        if (error) *error = AudioErrorText(code);
        Close();
        return false;
    };
    int r = avformat_open_input(&m_format, path.c_str(), nullptr, nullptr);
    if (r < 0) return fail(r);
    r = avformat_find_stream_info(m_format, nullptr);
    if (r < 0) return fail(r);
    const AVCodec* codec = nullptr;
    r = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    if (r < 0) return fail(r);
    if (!codec) return fail(AVERROR_DECODER_NOT_FOUND);
    m_streamIndex = r;
    AVStream* stream = m_format->streams[m_streamIndex];
    m_codec = avcodec_alloc_context3(codec);
    if (!m_codec) return fail(AVERROR(ENOMEM));
    r = avcodec_parameters_to_context(m_codec, stream->codecpar);
    if (r < 0) return fail(r);
    m_codec->pkt_timebase = stream->time_base;
    r = avcodec_open2(m_codec, codec, nullptr);
    if (r < 0) return fail(r);
    m_packet = av_packet_alloc();
    m_frame = av_frame_alloc();
    if (!m_packet || !m_frame) return fail(AVERROR(ENOMEM));

    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        m_announcedSeconds = stream->duration * av_q2d(stream->time_base);
    else if (m_format->duration != AV_NOPTS_VALUE && m_format->duration > 0)
        m_announcedSeconds = static_cast<double>(m_format->duration) / AV_TIME_BASE;
    // The first piece is decoded now: its timestamp is where frame 0 of the file sits, which
    // later seeks measure from (ASF's first packets do not start at time 0).
    m_firstTimestamp = AV_NOPTS_VALUE;
    DecodeMore();
    return true;
}

void AudioDecoder::Close() {
    swr_free(&m_resampler);
    av_frame_free(&m_frame);
    av_packet_free(&m_packet);
    avcodec_free_context(&m_codec);
    avformat_close_input(&m_format);
    m_streamIndex = -1;
}

bool AudioDecoder::EnsureResampler() {
    if (m_resampler) return true;
    AVChannelLayout in{};
    if (m_frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || m_frame->ch_layout.nb_channels == 0)
        av_channel_layout_default(&in, std::max(1, m_frame->ch_layout.nb_channels));
    else if (av_channel_layout_copy(&in, &m_frame->ch_layout) < 0)
        return false;
    AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
    int r = swr_alloc_set_opts2(&m_resampler, &out, AV_SAMPLE_FMT_FLT, kOutputRate, &in,
                                static_cast<AVSampleFormat>(m_frame->format), m_frame->sample_rate, 0, nullptr);
    // A mono file sounds at full level from both speakers, as a media player plays it, instead of
    // being split between them at -3 dB.
    if (r >= 0 && in.nb_channels == 1) {
        const double toBoth[2] = {1.0, 1.0};
        r = swr_set_matrix(m_resampler, toBoth, 1);
    }
    av_channel_layout_uninit(&in);
    if (r < 0 || swr_init(m_resampler) < 0) {
        swr_free(&m_resampler);
        return false;
    }
    return true;
}

void AudioDecoder::AppendConverted(int frames) {
    m_pendingFrames += frames;
    DropPending();
}

void AudioDecoder::DropPending() {
    if (m_framesToDrop > 0) {
        std::int64_t drop = std::min(m_framesToDrop, m_pendingFrames);
        m_pendingStart += drop;
        m_pendingFrames -= drop;
        m_framesToDrop -= drop;
    }
}

// Makes room for `frames` more converted frames after the pending ones; returns where they go.
static float* RoomFor(std::vector<float>& pending, std::int64_t& start, std::int64_t count, int frames) {
    if (count == 0) start = 0;
    if (start > 0 && static_cast<std::size_t>((start + count + frames) * kOutputChannels) > pending.size()) {
        std::memmove(pending.data(), pending.data() + start * kOutputChannels, count * kOutputChannels * sizeof(float));
        start = 0;
    }
    std::size_t need = (start + count + frames) * kOutputChannels;
    if (pending.size() < need) pending.resize(need);
    return pending.data() + (start + count) * kOutputChannels;
}

bool AudioDecoder::ConvertFrame() {
    if (!EnsureResampler()) return false;
    std::int64_t ts = m_frame->best_effort_timestamp;
    if (m_firstTimestamp == AV_NOPTS_VALUE && m_seekTarget < 0) m_firstTimestamp = ts;
    if (m_seekTarget >= 0) {
        // The demuxer lands on a packet at or before the frame asked for: drop the difference.
        std::int64_t first = FrameAt(ts);
        if (first >= 0) m_framesToDrop = std::max<std::int64_t>(0, m_seekTarget - first);
        m_seekTarget = -1;
    }
    int room = swr_get_out_samples(m_resampler, m_frame->nb_samples);
    if (room <= 0) return true;
    auto* out = reinterpret_cast<std::uint8_t*>(RoomFor(m_pending, m_pendingStart, m_pendingFrames, room));
    int got = swr_convert(m_resampler, &out, room, const_cast<const std::uint8_t**>(m_frame->extended_data),
                          m_frame->nb_samples);
    if (got > 0) AppendConverted(got);
    return got >= 0;
}

std::int64_t AudioDecoder::FrameAt(std::int64_t timestamp) const {
    if (timestamp == AV_NOPTS_VALUE || m_firstTimestamp == AV_NOPTS_VALUE || m_frame->sample_rate <= 0) return -1;
    AVRational timeBase = m_format->streams[m_streamIndex]->time_base;
    double seconds = static_cast<double>(timestamp - m_firstTimestamp) * av_q2d(timeBase);
    auto sample = static_cast<std::int64_t>(std::llround(seconds * m_frame->sample_rate));
    // Timestamps coarser than a sample (ASF counts milliseconds) are rounded; the codec's pieces
    // all have one length, so the piece boundary nearest to that is exact.
    if (av_q2d(timeBase) * m_frame->sample_rate > 1.0 && m_frame->nb_samples > 0)
        sample = std::llround(static_cast<double>(sample) / m_frame->nb_samples) * m_frame->nb_samples;
    return av_rescale(sample, kOutputRate, m_frame->sample_rate);
}

void AudioDecoder::Flush() {
    if (!m_resampler) return;
    int room = swr_get_out_samples(m_resampler, 0);
    if (room <= 0) return;
    auto* out = reinterpret_cast<std::uint8_t*>(RoomFor(m_pending, m_pendingStart, m_pendingFrames, room));
    int got = swr_convert(m_resampler, &out, room, nullptr, 0);
    if (got > 0) AppendConverted(got);
}

bool AudioDecoder::DecodeMore() {
    if (!m_codec) {
        m_end = true;
        return false;
    }
    while (!m_end) {
        int r = avcodec_receive_frame(m_codec, m_frame);
        if (r == 0) {
            ConvertFrame();
            av_frame_unref(m_frame);
            if (m_pendingFrames > 0) return true;
            continue;
        }
        if (r != AVERROR(EAGAIN) || m_inputDone) {
            // Drained (or the decoder gave up): what the resampler still holds is the last of it.
            Flush();
            m_end = true;
            break;
        }
        r = av_read_frame(m_format, m_packet);
        if (r < 0) {
            m_inputDone = true;
            avcodec_send_packet(m_codec, nullptr);
            continue;
        }
        // A damaged packet is skipped: the rest of the file still plays.
        if (m_packet->stream_index == m_streamIndex) avcodec_send_packet(m_codec, m_packet);
        av_packet_unref(m_packet);
    }
    return m_pendingFrames > 0;
}

int AudioDecoder::Read(float* out, int maxFrames) {
    int written = 0;
    while (written < maxFrames) {
        if (m_pendingFrames == 0 && !DecodeMore()) break;
        int n = static_cast<int>(std::min<std::int64_t>(maxFrames - written, m_pendingFrames));
        std::memcpy(out + written * kOutputChannels, m_pending.data() + m_pendingStart * kOutputChannels,
                    n * kOutputChannels * sizeof(float));
        written += n;
        m_pendingStart += n;
        m_pendingFrames -= n;
    }
    return written;
}

void AudioDecoder::SeekToFrame(std::int64_t frame) {
    frame = std::max<std::int64_t>(0, frame);
    m_pendingFrames = m_pendingStart = 0;
    m_inputDone = m_end = false;
    m_seekTarget = -1;
    m_framesToDrop = 0;
    swr_free(&m_resampler);  // forgets the resampler's delay line with the old position
    int r = -1;
    if (m_format) {
        AVStream* stream = m_format->streams[m_streamIndex];
        std::int64_t start = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        std::int64_t ts = av_rescale_q(frame, AVRational{1, kOutputRate}, stream->time_base) + start;
        r = avformat_seek_file(m_format, m_streamIndex, INT64_MIN, ts, ts, 0);
        if (r < 0) r = av_seek_frame(m_format, m_streamIndex, ts, AVSEEK_FLAG_BACKWARD);
    }
    if (r >= 0) {
        avcodec_flush_buffers(m_codec);
        m_seekTarget = frame;
        return;
    }
    // A file that cannot seek is read again from the start, dropping what comes before the frame.
    Close();
    std::string ignored;
    if (!OpenFile(m_path, &ignored)) {
        m_end = true;
        return;
    }
    m_framesToDrop = frame;
    DropPending();
}
