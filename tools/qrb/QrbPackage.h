#pragma once
// The shared resource package "QRB": the materials every project can use without
// copying them, one folder per material kind. Every file is drawn or composed by
// the art library and written the same way on every build, byte for byte.
#include <cstdint>
#include <string>
#include <vector>

namespace zev::qrb {

// The names the first database gives its chip set and system graphic.
inline constexpr const char* kChipSetName = "Field";
inline constexpr const char* kSystemName = "Blue";

struct TPackageFile {
    std::string Folder; // a material folder ("ChipSet")
    std::string Name;   // the file name with its extension ("Field.png")
    std::vector<uint8_t> Bytes;
};

// Every file of the package, in a fixed order; pictures are PNG files.
std::vector<TPackageFile> PackageFiles();

// Writes the package under Root: the nineteen material folders (created when
// missing, empty ones too) and every file of PackageFiles(). Raises on failure.
void WritePackage(const std::string& root);

} // namespace zev::qrb
