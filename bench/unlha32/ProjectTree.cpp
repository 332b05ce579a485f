/*
 * Builds each file of a synthetic project in memory as a byte vector, writes it below the root and
 * adds its size to a running total, which is the result. One random state passes by reference
 * through all generators, so a file's content depends on every draw made before it: adding,
 * removing or moving a draw changes the files that follow. The generators mix runs, repeats and
 * noise in different proportions to give a compressor varied work. Numbers are stored low byte
 * first, except in the MIDI files, whose format wants the high byte first.
 */
#include "ProjectTree.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace zevbench {

namespace {

using Bytes = std::vector<uint8_t>;

// A xorshift generator. X must start non-zero, because zero only ever produces zero; from any
// other value it never reaches zero.
struct TRandom {
    uint32_t X;
    uint32_t Next() {
        X ^= X << 13;
        X ^= X >> 17;
        X ^= X << 5;
        return X;
    }
    // Gives 0 to n - 1; n must not be zero.
    uint32_t Below(uint32_t n) { return Next() % n; }
};

// Low byte first, higher bits dropped: 0x1234 is stored as 34 12.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// An 8-bit BMP: palette, then rows filled by `pixel`.
template <class F>
Bytes Bitmap(int w, int h, TRandom& r, F&& pixel) {
    Bytes b = {'B', 'M'};
    // BMP rows are padded to a multiple of 4 bytes: a width of 30 would take 32. Pixels start
    // after the 14-byte file header, the 40-byte info header and 256 palette entries of 4 bytes,
    // at 1078.
    const uint32_t rowSize = (w + 3) & ~3u, dataOffset = 14 + 40 + 1024;
    Put32(b, dataOffset + rowSize * h);
    Put32(b, 0);
    Put32(b, dataOffset);
    // A positive height means that rows are stored from the bottom up, so y = 0 is the lowest row
    // of the picture.
    Put32(b, 40), Put32(b, w), Put32(b, h), Put16(b, 1), Put16(b, 8), Put32(b, 0), Put32(b, rowSize * h);
    Put32(b, 2835), Put32(b, 2835), Put32(b, 256), Put32(b, 0);
    for (int i = 0; i < 256; ++i) {
        b.push_back(uint8_t(r.Next())), b.push_back(uint8_t(r.Next())), b.push_back(uint8_t(r.Next())), b.push_back(0);
    }
    for (int y = 0; y < h; ++y) {
        // Pixels are asked for in storage order, exactly once each; Panorama draws a random number
        // per pixel and so depends on that.
        for (int x = 0; x < w; ++x) b.push_back(pixel(x, y));
        for (uint32_t x = w; x < rowSize; ++x) b.push_back(0);
    }
    return b;
}

void Save(const fs::path& p, const Bytes& b, uint64_t& total) {
    // For files directly in the root this finds the folder already there and does nothing.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    total += b.size();
}

// Tiles: 16 x 16 cells, each a small pattern with a few noisy pixels.
Bytes ChipSet(TRandom& r) {
    std::vector<Bytes> tiles(64, Bytes(256));
    for (auto& t : tiles) {
        // base is at most 199 and accent lies 1 to 40 above it, so the two always differ and never
        // wrap past 255.
        const uint8_t base = uint8_t(r.Below(200)), accent = uint8_t(base + 1 + r.Below(40));
        const int stripe = 2 + int(r.Below(6));
        // Draws diagonal stripes: with stripe = 3, row 0 has the accent in columns 0, 3, 6 and so
        // on, and row 1 in columns 2, 5, 8.
        for (int i = 0; i < 256; ++i) t[i] = ((i / 16 + i % 16) % stripe == 0) ? accent : base;
        for (int k = 0; k < 12; ++k) t[r.Below(256)] = uint8_t(r.Next());
    }
    // 480 cells share 64 tiles, so the same pixel rows come back at many distances.
    std::vector<int> layout(30 * 16);
    for (int& l : layout) l = int(r.Below(64));
    // Finds the cell, then the pixel inside its tile: x = 35, y = 20 is cell 1 * 30 + 2 = 32 and
    // tile byte 4 * 16 + 3 = 67.
    return Bitmap(480, 256, r,
                  [&](int x, int y) { return tiles[layout[(y / 16) * 30 + x / 16]][(y % 16) * 16 + x % 16]; });
}

// Sprites: a background colour with filled shapes.
Bytes CharSet(TRandom& r) {
    const int cx = int(r.Below(24)), cy = int(r.Below(32));
    return Bitmap(288, 256, r, [&](int x, int y) {
        // Each 24 x 32 frame holds a disc of radius just under 8, its centre moved by up to 4
        // pixels per axis; the shift is the same for all frames of a sheet.
        const int dx = x % 24 - 12 + cx % 5, dy = y % 32 - 16 + cy % 5;
        // Colours run from 40 to 54, apart from background 0. The mask gives 0 to 3 for negative
        // sums too, where % could turn negative.
        if (dx * dx + dy * dy < 60) return uint8_t(40 + (x / 24 + y / 32) % 12 + ((dx + dy) & 3));
        return uint8_t(0);
    });
}

// A gradient backdrop with dithering noise.
Bytes Panorama(TRandom& r) {
    // The largest value is 119 + 9 + 1 = 129, so it fits a byte. The random lowest bit breaks up
    // what would otherwise be long runs.
    return Bitmap(640, 480, r, [&](int x, int y) { return uint8_t((y / 4 + x / 64) + (r.Next() & 1)); });
}

// A MIDI file: tracks of note events with repeated phrases.
Bytes Midi(TRandom& r) {
    // Format 1 with 4 tracks and 0x01E0 = 480 ticks per quarter; the track count must match the
    // loop below.
    Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 4, 1, 0xE0};
    for (int track = 0; track < 4; ++track) {
        Bytes t;
        std::vector<uint8_t> phrase(16);
        for (auto& n : phrase) n = uint8_t(48 + r.Below(24));
        for (int bar = 0; bar < 400; ++bar) {
            for (int i = 0; i < 16; ++i) {
                // Every eighth bar is raised by 5, which gives at most 71 + 5 = 76, well inside
                // the 0 to 127 of a MIDI note.
                const uint8_t note = uint8_t(phrase[i] + (bar % 8 == 7 ? 5 : 0));
                t.insert(t.end(), {0x00, uint8_t(0x90 | track), note, uint8_t(80 + r.Below(8))});
                // The note ends 0x60 = 96 ticks later; a delta below 0x80 needs just one byte.
                t.insert(t.end(), {0x60, uint8_t(0x80 | track), note, 0x40});
            }
            // About one bar in ten changes a single note, so most bars repeat the phrase before
            // them.
            if (r.Below(10) == 0) phrase[r.Below(16)] = uint8_t(48 + r.Below(24));
        }
        t.insert(t.end(), {0x00, 0xFF, 0x2F, 0x00});
        b.insert(b.end(), {'M', 'T', 'r', 'k'});
        // The length precedes the data, which is why the track is built in its own buffer: 400 *
        // 16 * 8 + 4 = 51204 bytes gives 00 00 C8 04.
        for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(t.size() >> s));
        b.insert(b.end(), t.begin(), t.end());
    }
    return b;
}

// 16-bit mono wave: a decaying tone with noise (compresses poorly, as real sounds do).
Bytes Wave(TRandom& r, int samples) {
    Bytes b = {'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8, plus 2 per
    // sample.
    Put32(b, 36 + samples * 2);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16), Put16(b, 1), Put16(b, 1), Put32(b, 22050), Put32(b, 44100), Put16(b, 2), Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, samples * 2);
    const double f = 200 + r.Below(800);
    for (int i = 0; i < samples; ++i) {
        // Tone and noise together stay within about 12300 either way, so the cast to 16 bits can't
        // overflow. The tone falls to 1/e every 8000 samples.
        const double v = 12000 * std::exp(-i / 8000.0) * std::sin(i * f / 22050 * 6.283) + int(r.Below(600)) - 300;
        Put16(b, uint16_t(int16_t(v)));
    }
    return b;
}

// A map: header, then two layers of 16-bit tile numbers in regions, and events.
Bytes Map(TRandom& r) {
    const int w = 20 + int(r.Below(100)), h = 15 + int(r.Below(100));
    Bytes b = {'N', 'M', 'U', '1'};
    Put32(b, w), Put32(b, h);
    for (int layer = 0; layer < 2; ++layer) {
        uint16_t tile = uint16_t(r.Below(300));
        for (int i = 0; i < w * h; ++i) {
            // The tile number is kept until a redraw, so runs average about 12 cells in the first
            // layer and 40 in the second.
            if (r.Below(layer == 0 ? 12 : 40) == 0) tile = uint16_t(r.Below(300) + layer * 1000);
            // About two in three cells of the second layer are 0. The first layer makes no draw
            // here, as the test stops at the layer number.
            Put16(b, (layer == 1 && r.Below(3) != 0) ? 0 : tile);
        }
    }
    const int events = int(r.Below(40));
    for (int e = 0; e < events; ++e) {
        Put32(b, e), Put16(b, uint16_t(r.Below(w))), Put16(b, uint16_t(r.Below(h)));
        const char* text = "\xC4\xE3\xBA\xC3\xA3\xAC\xD3\xC2\xD5\xDF\xA1\xA3"; // a greeting in code page 936
        const int lines = 1 + int(r.Below(6));
        for (int l = 0; l < lines; ++l) b.insert(b.end(), text, text + 12), b.push_back(0x0D), b.push_back(0x0A);
    }
    return b;
}

// Database: fixed-layout records with names, descriptions and numbers.
Bytes Database(TRandom& r) {
    static const char* names[] = {"Aldo",  "Brina",  "Cato", "Dara", "Slime",   "Goblin", "Potion", "Ether",
                                  "Sword", "Shield", "Fire", "Ice",  "Thunder", "Heal",   "Castle", "Forest"};
    Bytes b = {'N', 'D', 'B', '1'};
    for (int rec = 0; rec < 60000; ++rec) {
        Put32(b, rec);
        const std::string name = std::string(names[r.Below(16)]) + " " + std::to_string(rec % 97);
        // One length byte is enough: the longest name has 10 characters and the longest
        // description 25.
        b.push_back(uint8_t(name.size()));
        b.insert(b.end(), name.begin(), name.end());
        // Four values up to 999, then four single digits, whose high bytes are all zero.
        for (int k = 0; k < 8; ++k) Put16(b, uint16_t(r.Below(k < 4 ? 1000 : 10)));
        const std::string desc = "A " + std::string(names[r.Below(16)]) + " of the " + names[r.Below(16)] + ".";
        b.push_back(uint8_t(desc.size()));
        b.insert(b.end(), desc.begin(), desc.end());
    }
    return b;
}

// Already-compressed content (the PNG pictures and MP3 music of a real project).
Bytes Opaque(TRandom& r, size_t n) {
    Bytes b(n);
    // A fresh draw for every byte leaves no repeats worth finding for a compressor.
    for (auto& c : b) c = uint8_t(r.Next() >> 7);
    return b;
}

} // namespace

uint64_t WriteProjectTree(const std::string& rootPath) {
    const fs::path root = rootPath;
    TRandom r{20240601};
    uint64_t total = 0;
    char name[64];
    for (int i = 0; i < 24; ++i) {
        std::snprintf(name, sizeof name, "ChipSet/Chip%02d.bmp", i);
        Save(root / name, ChipSet(r), total);
    }
    for (int i = 0; i < 40; ++i) {
        std::snprintf(name, sizeof name, "CharSet/Char%02d.bmp", i);
        Save(root / name, CharSet(r), total);
    }
    for (int i = 0; i < 12; ++i) {
        std::snprintf(name, sizeof name, "Panorama/Back%02d.bmp", i);
        Save(root / name, Panorama(r), total);
    }
    for (int i = 0; i < 20; ++i) {
        std::snprintf(name, sizeof name, "Picture/Pic%02d.png", i);
        // The size is drawn before Opaque starts, so it too shifts the random sequence for later
        // files.
        Save(root / name, Opaque(r, 60000 + r.Below(60000)), total);
    }
    for (int i = 0; i < 30; ++i) {
        std::snprintf(name, sizeof name, "Music/Song%02d.mid", i);
        Save(root / name, Midi(r), total);
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "Music/Theme%02d.mp3", i);
        Save(root / name, Opaque(r, 900000), total);
    }
    for (int i = 0; i < 40; ++i) {
        std::snprintf(name, sizeof name, "Sound/Se%02d.wav", i);
        Save(root / name, Wave(r, 8000 + int(r.Below(30000))), total);
    }
    for (int i = 1; i <= 300; ++i) {
        std::snprintf(name, sizeof name, "Map%04d.nmu", i);
        Save(root / name, Map(r), total);
    }
    Save(root / "ZEV_RT.ndb", Database(r), total);
    Save(root / "ZEV_RT.exe", Opaque(r, 700000), total);
    // These folders stay empty and add nothing to the total.
    for (const char* empty : {"Movie", "Battle2", "Frame"}) fs::create_directories(root / empty);
    return total;
}

} // namespace zevbench
