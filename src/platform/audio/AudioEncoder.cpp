/*
 * Encodes an interleaved float buffer into one audio file with FFmpeg. EncodeWma and EncodeWav
 * choose a container and codec, then pass the work to Encode. Encode builds the muxer, the encoder
 * and the stream, and writes the header. It then cuts the input into encoder-sized frames,
 * converts each one with FillFrame and hands it to SendAndWrite, which writes every ready packet
 * to the file. A final null frame flushes the encoder before the trailer. All FFmpeg objects live
 * in an Encoding, so any early return frees whatever had been allocated up to that point.
 */
#include "platform/audio/AudioEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cstdint>

namespace {

// Message text for a negative FFmpeg result code; every failing step of Encode reports through it.
std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Everything one encoding needs, released in one place whatever step fails.
struct Encoding {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    AVStream* stream = nullptr;
    // The free functions take the member's address and accept null members, so a partly built
    // Encoding is released correctly; pb is closed only once avio_open has set it.
    ~Encoding() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

// Indices past the input read as silence, so a padded last frame needs no special case. Values
// inside are clipped to -1 .. 1 before any integer conversion.
float Sample(const std::vector<float>& samples, std::size_t index) {
    return index < samples.size() ? std::clamp(samples[index], -1.0f, 1.0f) : 0.0f;
}

// Copies `count` frames starting at frame `first` into the encoder's frame, in its sample format;
// frames past the end of the input are silence.
bool FillFrame(AVFrame* frame, const std::vector<float>& samples, int channels, std::size_t first, int count) {
    for (int c = 0; c < channels; ++c) {
        for (int i = 0; i < count; ++i) {
            float v = Sample(samples, (first + i) * channels + c);
            // Planar formats get one plane per channel (data[c]); packed formats interleave all
            // channels in data[0]. For 16-bit output the clipped value is scaled by 32767, so 1.0
            // gives 32767 and -1.0 gives -32767.
            switch (frame->format) {
                case AV_SAMPLE_FMT_FLTP: reinterpret_cast<float*>(frame->data[c])[i] = v; break;
                case AV_SAMPLE_FMT_FLT: reinterpret_cast<float*>(frame->data[0])[i * channels + c] = v; break;
                case AV_SAMPLE_FMT_S16P:
                    reinterpret_cast<std::int16_t*>(frame->data[c])[i] = static_cast<std::int16_t>(v * 32767.0f);
                    break;
                case AV_SAMPLE_FMT_S16:
                    reinterpret_cast<std::int16_t*>(frame->data[0])[i * channels + c] =
                        static_cast<std::int16_t>(v * 32767.0f);
                    break;
                // Any other sample format stops the copy, and Encode reports it as unsupported.
                default: return false;
            }
        }
    }
    return true;
}

// Sends one frame (null: the end) and writes every packet the encoder has ready.
int SendAndWrite(Encoding& e, AVFrame* frame) {
    int r = avcodec_send_frame(e.codec, frame);
    if (r < 0) return r;
    for (;;) {
        r = avcodec_receive_packet(e.codec, e.packet);
        // EAGAIN means the encoder wants more input and EOF means it is fully drained; neither is
        // an error.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
        if (r < 0) return r;
        // Packets carry timestamps in the encoder's time base. The muxer may have replaced the
        // stream's time base while writing the header, so the timestamps are rescaled before
        // writing.
        av_packet_rescale_ts(e.packet, e.codec->time_base, e.stream->time_base);
        e.packet->stream_index = e.stream->index;
        r = av_interleaved_write_frame(e.format, e.packet);
        if (r < 0) return r;
    }
}

bool Encode(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels,
            const char* container, AVCodecID codecId, int bitRate, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // Only mono and stereo with a positive rate get as far as FFmpeg.
    if (channels < 1 || channels > 2 || sampleRate <= 0) return fail("unsupported channel count or sample rate");
    Encoding e;
    int r = avformat_alloc_output_context2(&e.format, nullptr, container, path.c_str());
    if (r < 0) return fail(ErrorText(r));
    const AVCodec* codec = avcodec_find_encoder(codecId);
    if (!codec) return fail(ErrorText(AVERROR_ENCODER_NOT_FOUND));
    e.stream = avformat_new_stream(e.format, nullptr);
    e.codec = avcodec_alloc_context3(codec);
    if (!e.stream || !e.codec) return fail(ErrorText(AVERROR(ENOMEM)));
    e.codec->sample_rate = sampleRate;
    av_channel_layout_default(&e.codec->ch_layout, channels);
    // The encoder's first listed sample format is used. FillFrame handles only float and 16-bit,
    // packed or planar, so any other format fails at the first frame.
    e.codec->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    e.codec->bit_rate = bitRate;
    // One tick per sample, so a frame's pts is simply the index of its first frame.
    e.codec->time_base = AVRational{1, sampleRate};
    // Containers that store codec setup once, in the header, need the encoder to put it in
    // extradata.
    if (e.format->oformat->flags & AVFMT_GLOBALHEADER) e.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    r = avcodec_open2(e.codec, codec, nullptr);
    if (r < 0) return fail(ErrorText(r));
    r = avcodec_parameters_from_context(e.stream->codecpar, e.codec);
    if (r < 0) return fail(ErrorText(r));
    e.stream->time_base = e.codec->time_base;
    r = avio_open(&e.format->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (r < 0) return fail(ErrorText(r));
    r = avformat_write_header(e.format, nullptr);
    if (r < 0) return fail(ErrorText(r));

    const bool anySize = codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE;
    const bool smallLast = codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
    // A fixed-size encoder dictates the frame size; variable-size or unspecified encoders get
    // pieces of 1024 frames.
    const int frameSize = e.codec->frame_size > 0 && !anySize ? e.codec->frame_size : 1024;
    e.frame = av_frame_alloc();
    e.packet = av_packet_alloc();
    if (!e.frame || !e.packet) return fail(ErrorText(AVERROR(ENOMEM)));
    e.frame->format = e.codec->sample_fmt;
    e.frame->sample_rate = sampleRate;
    r = av_channel_layout_copy(&e.frame->ch_layout, &e.codec->ch_layout);
    if (r < 0) return fail(ErrorText(r));
    e.frame->nb_samples = frameSize;
    r = av_frame_get_buffer(e.frame, 0);
    if (r < 0) return fail(ErrorText(r));

    // Only whole frames count: 5 samples in stereo make 2 frames.
    const std::size_t total = samples.size() / channels;
    for (std::size_t first = 0; first < total; first += frameSize) {
        // The encoder may still reference the previous frame's buffers, so they are made private
        // before being overwritten.
        r = av_frame_make_writable(e.frame);
        if (r < 0) return fail(ErrorText(r));
        // Example: 2500 frames with frameSize 1024 give pieces at 0, 1024 and 2048. The last holds
        // 452 frames and is sent as 452 when the encoder allows a short last frame; otherwise it
        // is sent as 1024, with 572 silent frames from Sample.
        int count = static_cast<int>(std::min<std::size_t>(frameSize, total - first));
        // A short last frame where the encoder takes one; otherwise it is padded with silence.
        e.frame->nb_samples = (count < frameSize && (anySize || smallLast)) ? count : frameSize;
        if (!FillFrame(e.frame, samples, channels, first, e.frame->nb_samples))
            return fail("unsupported sample format of the encoder");
        e.frame->pts = static_cast<std::int64_t>(first);
        r = SendAndWrite(e, e.frame);
        if (r < 0) return fail(ErrorText(r));
    }
    // A null frame drains the packets the encoder delayed, before the trailer is written.
    r = SendAndWrite(e, nullptr);
    if (r < 0) return fail(ErrorText(r));
    r = av_write_trailer(e.format);
    if (r < 0) return fail(ErrorText(r));
    return true;
}

}  // namespace

bool EncodeWma(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels,
               std::string* error, int bitRate, int wmaVersion) {
    // Any version other than 1 selects wmav2.
    return Encode(path, samples, sampleRate, channels, "asf", wmaVersion == 1 ? AV_CODEC_ID_WMAV1 : AV_CODEC_ID_WMAV2,
                  bitRate, error);
}

bool EncodeWav(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels,
               std::string* error) {
    // PCM takes no bit rate, so 0 is passed.
    return Encode(path, samples, sampleRate, channels, "wav", AV_CODEC_ID_PCM_S16LE, 0, error);
}
