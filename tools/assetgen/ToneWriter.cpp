/*
 * Derives a sound from nothing but its name, length and kind, then compresses it in memory. A hash
 * of the name picks the pitch and the stream's serial number, so the samples repeat from run to
 * run. The samples go to libvorbis in chunks, the packets it returns are gathered into Ogg pages,
 * and the pages are appended to the result. The encoder's objects build on one another, so they
 * are set up in order and cleared in reverse.
 */
#include "ToneWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSampleRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

// FNV-1a over the bytes; the multiplication wraps at 32 bits by design. Changing it would change
// the pitch of every placeholder.
std::uint32_t hashName(const std::string& name)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

std::vector<float> synthesise(const std::string& name, float seconds, ToneWriter::Kind kind)
{
    const std::uint32_t hash = hashName(name);
    const std::size_t count = std::size_t(seconds * kSampleRate);
    std::vector<float> samples(count);
    if (kind == ToneWriter::Kind::Effect) {
        // One tone between 220 and 880 Hz, chosen by the name, fading out.
        const double frequency = 220.0 * std::pow(2.0, double(hash % 24) / 12.0);
        for (std::size_t i = 0; i < count; ++i) {
            const double t = double(i) / kSampleRate;
            // The decay is scaled by the length, so any effect has fallen to about 2% (e^-4) at
            // its end. The second factor ramps up over the first 5 ms to avoid a click.
            const double envelope = std::exp(-4.0 * t / seconds) * std::min(1.0, t * 200.0);
            samples[i] = float(0.4 * envelope * std::sin(kTwoPi * frequency * t));
        }
        return samples;
    }
    // Four notes of a major chord, a quarter second each, repeating: the
    // track loops without a click because every note starts and ends at zero.
    static const int kSteps[] = {0, 4, 7, 12};
    // One of seven roots, from 196 Hz up to about 277 Hz.
    const double root = 196.0 * std::pow(2.0, double(hash % 7) / 12.0);
    const double noteSeconds = 0.25;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        const int note = int(t / noteSeconds);
        const double local = t - note * noteSeconds;
        // The hash's upper bits choose where in the chord the run begins: a shifted value of 5
        // starts on index 1, four semitones above the root. The shift also keeps the int from
        // going negative.
        const double frequency = root * std::pow(2.0, kSteps[(note + int(hash >> 8)) % 4] / 12.0);
        // Half a sine wave per note: zero at both ends, full at 0.125 s. Only a length in whole
        // quarter seconds ends on a finished note.
        const double envelope = std::sin(kTwoPi * 0.5 * local / noteSeconds);
        samples[i] = float(0.3 * envelope * std::sin(kTwoPi * frequency * local));
    }
    return samples;
}

// The page merely points into the stream's own memory, so its bytes are copied before the stream
// is used again.
void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page)
{
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::uint8_t> ToneWriter::encode(const std::string& name, float seconds, Kind kind)
{
    const std::vector<float> samples = synthesise(name, seconds, kind);

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", name.c_str());
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number only has to be stable, so the output is repeatable.
    ogg_stream_init(&stream, int(hashName(name) & 0x7fffffff));

    std::vector<std::uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    // Vorbis requires these three packets first and in this order, since a decoder can't read
    // audio without them.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces out a page that isn't full, so the audio begins on a fresh page as the
    // format demands.
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    constexpr std::size_t kChunk = 4096;
    std::size_t written = 0;
    bool endOfStream = false;
    while (!endOfStream) {
        // 10,000 samples go in as 4096, 4096, 1808 and then 0, the last being the end signal.
        const std::size_t chunk = std::min(kChunk, samples.size() - written);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(chunk));
            std::copy(samples.begin() + long(written), samples.begin() + long(written + chunk), buffer[0]);
            written += chunk;
        }
        // A zero count tells the encoder the input is finished.
        vorbis_analysis_wrote(&dsp, int(chunk));
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is asked for here because the bitrate manager hands them out below.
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
        // Once the input is finished no later round can bring more, so whatever remains is flushed
        // and the loop ends even if no page carried the end mark.
        if (chunk == 0 && !endOfStream) {
            while (ogg_stream_flush(&stream, &page) != 0)
                appendPage(out, page);
            endOfStream = true;
        }
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}
