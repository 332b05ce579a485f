/*
 * Decodes a RIFF wave held in memory into 16-bit PCM plus a format record. DecodeWave checks the
 * header, finds the "fmt " chunk and a "data" chunk after it, then splits by format tag. PCM
 * samples are converted straight from the data chunk, while ADPCM goes to libsndfile, which reads
 * the whole file again through TVirtualFile. Malformed structure raises EInvalidWaveFile; formats
 * that parse but are not supported go to CheckDirectSound or CheckAcm.
 */
#include "sound/WaveFile.h"

#include "sound/DirectSound.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zev {

namespace {

// Assembled byte by byte, so neither the alignment of p nor the host's byte order matters; the
// caller must ensure four readable bytes.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

struct TChunk {
    uint64_t Pos; // first data byte
    uint64_t Size;
};

// Walks chunks from pos (advanced past the found chunk's header) to the chunk
// named id; 64-bit positions so that a size near 4 GB cannot wrap.
TChunk FindChunk(const TBytes& file, uint64_t& pos, std::string_view id) {
    for (;;) {
        if (pos + 8 > file.size()) throw EInvalidWaveFile();
        const uint8_t* h = file.data() + pos;
        const uint64_t size = Le32(h + 4);
        if (std::string_view(reinterpret_cast<const char*>(h), 4) == id) {
            pos += 8;
            if (size > file.size() - pos) throw EInvalidWaveFile();
            return {pos, size};
        }
        // Chunks are padded to even length and the size leaves the pad byte out: size 5 at pos 12
        // leads to 12 + 8 + 5 + 1 = 26.
        pos += 8 + size + (size & 1);
    }
}

// An in-memory file for libsndfile.
struct TVirtualFile {
    const TBytes* Data;
    sf_count_t Pos = 0;
    static sf_count_t Length(void* u) { return sf_count_t(static_cast<TVirtualFile*>(u)->Data->size()); }
    static sf_count_t Seek(sf_count_t offset, int whence, void* u) {
        auto* f = static_cast<TVirtualFile*>(u);
        sf_count_t base = whence == SEEK_CUR ? f->Pos : whence == SEEK_END ? Length(u) : 0;
        // The clamp keeps Pos within the file, so the count in Read cannot go negative at the end.
        f->Pos = std::clamp<sf_count_t>(base + offset, 0, Length(u));
        return f->Pos;
    }
    static sf_count_t Read(void* ptr, sf_count_t count, void* u) {
        auto* f = static_cast<TVirtualFile*>(u);
        sf_count_t n = std::min(count, Length(u) - f->Pos);
        std::memcpy(ptr, f->Data->data() + f->Pos, size_t(n));
        f->Pos += n;
        return n;
    }
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* u) { return static_cast<TVirtualFile*>(u)->Pos; }
};

void DecodeAdpcm(const TBytes& file, uint16_t channels, TPcmData& pcm) {
    TVirtualFile vf{&file};
    SF_VIRTUAL_IO io{&TVirtualFile::Length, &TVirtualFile::Seek, &TVirtualFile::Read, &TVirtualFile::Write,
                     &TVirtualFile::Tell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &vf);
    if (!sf) CheckAcm(ACMERR_NOTPOSSIBLE);
    // libsndfile parsed the header on its own, so its channel count must agree with the caller's,
    // which sizes the buffer.
    if ((info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_MS_ADPCM || info.channels != channels || info.frames < 0) {
        // Closed before reporting, since no destructor would close sf if CheckAcm throws.
        sf_close(sf);
        CheckAcm(ACMERR_NOTPOSSIBLE);
    }
    pcm.Samples.resize(size_t(info.frames) * channels);
    sf_count_t got = sf_readf_short(sf, pcm.Samples.data(), info.frames);
    sf_close(sf);
    // Fewer frames than announced may decode; the unfilled tail is cut off rather than left as
    // silence.
    pcm.Samples.resize(size_t(std::max<sf_count_t>(got, 0)) * channels);
}

} // namespace

TWaveSound DecodeWave(const TBytes& file) {
    if (file.size() < 12 || std::memcmp(file.data(), "RIFF", 4) != 0 || std::memcmp(file.data() + 8, "WAVE", 4) != 0)
        throw EInvalidWaveFile();
    uint64_t pos = 12;
    const TChunk fmt = FindChunk(file, pos, "fmt ");
    if (fmt.Size < 16) throw EInvalidWaveFile();
    const uint8_t* f = file.data() + fmt.Pos;
    TWaveFormat src;
    src.FormatTag = Le16(f);
    src.Channels = Le16(f + 2);
    src.SamplesPerSec = Le32(f + 4);
    src.AvgBytesPerSec = Le32(f + 8);
    src.BlockAlign = Le16(f + 12);
    src.BitsPerSample = Le16(f + 14);
    if (src.FormatTag != WAVE_FORMAT_PCM && src.FormatTag != WAVE_FORMAT_ADPCM) throw EInvalidWaveFile();
    if (src.Channels == 0 || src.BlockAlign == 0 || src.SamplesPerSec == 0) throw EInvalidWaveFile();
    pos = fmt.Pos + fmt.Size + (fmt.Size & 1);
    // Required for ADPCM too, though only the PCM branch uses the chunk's position.
    const TChunk data = FindChunk(file, pos, "data");

    auto pcm = std::make_shared<TPcmData>();
    pcm->Channels = src.Channels;
    pcm->Rate = src.SamplesPerSec;
    TWaveSound out;
    if (src.FormatTag == WAVE_FORMAT_PCM) {
        // The mixer plays what a sound buffer plays: 8 or 16 bits, one or two channels.
        const bool bits8 = src.BitsPerSample == 8, bits16 = src.BitsPerSample == 16;
        // A matching BlockAlign, 4 for 16-bit stereo, keeps the conversion loop inside the data
        // chunk.
        if ((!bits8 && !bits16) || src.Channels > 2 || src.BlockAlign != src.Channels * src.BitsPerSample / 8)
            CheckDirectSound(DSERR_BADFORMAT);
        // The division drops an incomplete last frame: 10 bytes at BlockAlign 4 give 2 frames.
        const size_t frames = size_t(data.Size / src.BlockAlign);
        const uint8_t* d = file.data() + data.Pos;
        pcm->Samples.resize(frames * src.Channels);
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        for (size_t i = 0; i < pcm->Samples.size(); ++i)
            pcm->Samples[i] = bits8 ? int16_t((int(d[i]) - 128) << 8) : int16_t(Le16(d + 2 * i));
        // Stays the file's format, so 8-bit input reports 8 bits although Pcm holds widened
        // samples.
        out.Format = src;
    } else {
        if (src.Channels > 2) CheckAcm(MMSYSERR_INVALPARAM);
        DecodeAdpcm(file, src.Channels, *pcm);
        // Describes the decoded samples, not the compressed input: mono at 22050 Hz gets
        // BlockAlign 2 and 44100 bytes per second.
        out.Format.Channels = src.Channels;
        out.Format.SamplesPerSec = src.SamplesPerSec;
        out.Format.BitsPerSample = 16;
        out.Format.BlockAlign = uint16_t(src.Channels * 2);
        out.Format.AvgBytesPerSec = src.SamplesPerSec * out.Format.BlockAlign;
    }
    out.Pcm = std::move(pcm);
    return out;
}

} // namespace zev
