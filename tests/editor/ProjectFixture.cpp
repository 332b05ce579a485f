/*
 * Makes a folder the project list accepts: an empty ZEV_RT.exe is enough, and a title is optional.
 */
#include "ProjectFixture.h"

#include "ZEV_RT/EditorUtils.h"

namespace zevtest {

void TProjectSurroundings::AddProject(const std::string& folder, const char* title) const {
    std::filesystem::create_directories(Base / folder);
    WriteText(Base / folder / "ZEV_RT.exe", "");
    if (title) zev::WriteGameTitle(Base.Dir() + folder + "/", title);
}

} // namespace zevtest
