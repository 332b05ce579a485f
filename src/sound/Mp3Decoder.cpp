#include "sound/Mp3Decoder.h"

#include "sound/DirectShow.h"

#include <mpg123.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

namespace zev {

namespace {

// True when the file starts as an MP3 stream does: an ID3v2 tag or an MPEG audio
// frame header. Other containers (a RIFF wave among them) are not MP3 music,
// even where the decoder could find something frame-like inside them.
bool StartsLikeMp3(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[10] = {};
    if (!in.read(reinterpret_cast<char*>(h), 10)) return false;
    if (h[0] == 'I' && h[1] == 'D' && h[2] == '3') return true;
    return h[0] == 0xFF && (h[1] & 0xE0) == 0xE0 && (h[1] & 0x06) != 0 && (h[2] & 0xF0) != 0xF0;
}

struct TMpg123Handle {
    mpg123_handle* H = nullptr;
    bool Open = false;
    ~TMpg123Handle() {
        if (Open) mpg123_close(H);
        if (H) mpg123_delete(H);
    }
};

} // namespace

TPcmDataPtr TMpg123Decoder::DecodeFile(const std::string& path) {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) CheckDirectShow(VFW_E_NOT_FOUND);
    if (!StartsLikeMp3(path)) CheckDirectShow(VFW_E_UNSUPPORTED_STREAM);

    TMpg123Handle m;
    int err = MPG123_OK;
    m.H = mpg123_new(nullptr, &err);
    if (!m.H) CheckDirectShow(VFW_E_UNSUPPORTED_STREAM);
    mpg123_param(m.H, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Only a stream that starts like MP3 counts: no hunting through other data for
    // something that looks like a frame header.
    mpg123_param(m.H, MPG123_RESYNC_LIMIT, 0, 0);
    mpg123_format_none(m.H);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(m.H, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(m.H, path.c_str()) != MPG123_OK) CheckDirectShow(VFW_E_UNSUPPORTED_STREAM);
    m.Open = true;

    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(m.H, &rate, &channels, &encoding) != MPG123_OK || channels < 1 || rate <= 0)
        CheckDirectShow(VFW_E_UNSUPPORTED_STREAM);
    mpg123_format_none(m.H);
    mpg123_format(m.H, rate, channels, MPG123_ENC_SIGNED_16);

    auto pcm = std::make_shared<TPcmData>();
    pcm->Channels = channels;
    pcm->Rate = uint32_t(rate);
    std::vector<unsigned char> block(65536);
    for (;;) {
        size_t done = 0;
        int rc = mpg123_read(m.H, block.data(), block.size(), &done);
        const auto* s = reinterpret_cast<const int16_t*>(block.data());
        pcm->Samples.insert(pcm->Samples.end(), s, s + done / sizeof(int16_t));
        if (rc == MPG123_DONE) break;
        if (rc == MPG123_NEW_FORMAT) continue;
        if (rc != MPG123_OK) CheckDirectShow(VFW_E_UNSUPPORTED_STREAM);
    }
    if (pcm->Frames() == 0) CheckDirectShow(VFW_E_UNSUPPORTED_STREAM);
    return pcm;
}

} // namespace zev
