// The test run: gives the run a private folder and points every setting store,
// temporary folder and XDG folder (the runtime folder too) at it, so that no test
// reads or writes the user's home or the real registry store.
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
fs::path gRunFolder;
}

namespace zevtest {
fs::path RunFolder() { return gRunFolder; }
} // namespace zevtest

namespace zevtest {

int RunZevTests(int argc, char** argv) {
    std::string tmpl = (fs::temp_directory_path() / "zevtest-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return 2;
    gRunFolder = tmpl;
    auto sub = [](const char* name) {
        fs::path p = gRunFolder / name;
        fs::create_directories(p);
        return p.string();
    };
    setenv("ZEV_REGISTRY_DIR", sub("registry").c_str(), 1);
    setenv("XDG_CONFIG_HOME", sub("config").c_str(), 1);
    setenv("XDG_DATA_HOME", sub("data").c_str(), 1);
    setenv("XDG_CACHE_HOME", sub("cache").c_str(), 1);
    setenv("ZEV_WINDOWS_DIR", sub("windows").c_str(), 1);
    setenv("TMPDIR", sub("tmp").c_str(), 1);
    setenv("HOME", sub("home").c_str(), 1);
    // The instance lock and the activation channel of the editor; private to the user.
    fs::permissions(sub("runtime"), fs::perms::owner_all, fs::perm_options::replace);
    setenv("XDG_RUNTIME_DIR", (gRunFolder / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    testing::InitGoogleMock(&argc, argv);
    int rc = RUN_ALL_TESTS();

    std::error_code ec;
    fs::remove_all(gRunFolder, ec);
    return rc;
}

} // namespace zevtest
