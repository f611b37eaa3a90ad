// The data folder is the game's own folder under the user's data home, made ready to hold the save.
#include "platform/store/data_folder.h"

#include <cstdlib>

#include "store_fixture.h"

namespace {

using DataFolder = store_test::StoreFolder;

TEST_F(DataFolder, IsTheGamesFolderUnderTheDataHomeOrHomeAndExists) {
    setenv("XDG_DATA_HOME", (folder() / "data").c_str(), 1);
    EXPECT_EQ(pf::DefaultDataFolder(), folder() / "data" / "FourRentedYears");
    EXPECT_TRUE(std::filesystem::is_directory(folder() / "data" / "FourRentedYears"));

    unsetenv("XDG_DATA_HOME");
    setenv("HOME", (folder() / "home").c_str(), 1);
    EXPECT_EQ(pf::DefaultDataFolder(), folder() / "home" / ".local" / "share" / "FourRentedYears");
}

}  // namespace
