/*
 * Encodes mono float samples into an Ogg Vorbis file held in memory, and decodes such a file again
 * to measure how loud it really comes out. The level-limited variant joins the two in a loop:
 * encode, measure, turn the samples down, repeat. An empty vector stands for failure in the
 * encoding methods and a negative peak in the measuring one.
 */
#include "OggEncoder.h"

#include "Synthesizer.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Vorbis's quality scale runs from -0.1 to 1; 0.3 keeps the transients of
// shots and drums crisp at a small size.
constexpr float kQuality = 0.3f;

void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page)
{
    // The page points into memory owned by the ogg stream, which later calls on it may reuse, so
    // the bytes are copied out at once.
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Reads an encoded file from memory for the decoder.
struct MemoryReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;

    // Follows the contract of fread: returns the number of items read, and 0 at the end. With 10
    // bytes left and 4096 one-byte items wanted it copies 10, and the next call returns 0.
    static std::size_t read(void* out, std::size_t size, std::size_t count, void* source)
    {
        auto* self = static_cast<MemoryReader*>(source);
        const std::size_t wanted = size * count;
        const std::size_t n = std::min(wanted, self->bytes->size() - self->at);
        std::memcpy(out, self->bytes->data() + self->at, n);
        self->at += n;
        return size ? n / size : 0;
    }
};

} // namespace

std::vector<std::uint8_t> OggEncoder::encode(const std::vector<float>& samples, const std::string& title,
                                             std::uint32_t serial)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, Synthesizer::kSampleRate, kQuality) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number only has to be stable, so the output is repeatable.
    ogg_stream_init(&stream, int(serial & 0x7fffffff));

    std::vector<std::uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    // A Vorbis stream must begin with these three packets, in this order.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing, rather than waiting for full pages, closes the header pages here so that the audio
    // begins on a fresh page, as the format requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    constexpr std::size_t kChunk = 4096;
    std::size_t written = 0;
    bool endOfStream = false;
    while (!endOfStream) {
        // For 10000 samples the passes take 4096, 4096, 1808 and finally 0. Empty input goes
        // straight to the zero pass.
        const std::size_t chunk = std::min(kChunk, samples.size() - written);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(chunk));
            std::copy(samples.begin() + long(written), samples.begin() + long(written + chunk), buffer[0]);
            written += chunk;
        }
        // A zero count tells the encoder the input is finished.
        vorbis_analysis_wrote(&dsp, int(chunk));
        // One chunk can complete several blocks or none, and a block can likewise yield any number
        // of packets and pages, hence the nested draining loops.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page))
                        endOfStream = true;
                }
            }
        }
        // If the final pass produced no end-of-stream page, what is left is flushed and the loop
        // ended, so it cannot spin on zero chunks.
        if (chunk == 0 && !endOfStream) {
            while (ogg_stream_flush(&stream, &page) != 0)
                appendPage(out, page);
            endOfStream = true;
        }
    }

    // Torn down in the reverse order of setup, because the block refers to the dsp state and that
    // to the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

float OggEncoder::decodedPeak(const std::vector<std::uint8_t>& file)
{
    MemoryReader reader{&file};
    // Without a seek callback the decoder treats the data as a plain stream and reads it once from
    // front to back. No close callback is needed, as the bytes belong to the caller.
    ov_callbacks callbacks{&MemoryReader::read, nullptr, nullptr, nullptr};
    OggVorbis_File decoder;
    if (ov_open_callbacks(&reader, &decoder, nullptr, 0, callbacks) != 0)
        return -1;
    float peak = 0;
    for (int section = 0;;) {
        float** pcm = nullptr;
        const long count = ov_read_float(&decoder, &pcm, 4096, &section);
        // Zero is the normal end and keeps the peak found so far; a negative count is a decoding
        // error and replaces it with -1.
        if (count < 0)
            peak = -1;
        if (count <= 0)
            break;
        for (long i = 0; i < count; ++i)
            peak = std::max(peak, std::fabs(pcm[0][i]));
    }
    ov_clear(&decoder);
    return peak;
}

// Takes the samples by value because it scales them in place; the reductions add up from one
// attempt to the next. Returns empty if encoding or decoding fails, or if four attempts all stay
// above the ceiling.
std::vector<std::uint8_t> OggEncoder::encodeUnder(std::vector<float> samples, float ceiling, const std::string& title,
                                                  std::uint32_t serial)
{
    constexpr int kAttempts = 4;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::vector<std::uint8_t> file = encode(samples, title, serial);
        const float peak = file.empty() ? -1 : decodedPeak(file);
        if (peak < 0)
            return {};
        if (peak <= ceiling)
            return file;
        // A little more than the overshoot, so one more pass usually does.
        const float gain = 0.97f * ceiling / peak;
        for (float& sample : samples)
            sample *= gain;
    }
    return {};
}
