/*
 * Turns the base reader's numeric code, where zero is success, into a bool and a text; error is
 * untouched on success.
 */
#include "unlha32/FileIo.h"

#include "base/FileIo.h"

namespace zev::unlha {

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    const int code = base::ReadRegularFile(path, out);
    if (code) error = base::ErrorText(code);
    return code == 0;
}

} // namespace zev::unlha
