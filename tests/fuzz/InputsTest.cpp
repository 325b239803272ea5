#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "fuzz/Readers.h"

namespace glim {
namespace {

// The fuzzer starts from the files in inputs/, and leaves there whatever finds a fault. Each begins with its reader's
// name.
TEST(KeptInputs, DoNoHarm) {
    Readers readers;
    const std::string folder = testsFolder() + "fuzz/inputs/";
    const auto names = FileSystem::listFiles(folder);
    ASSERT_TRUE(names);
    for (const std::string& name : *names) {
        EXPECT_TRUE(readers.feed(name.substr(0, name.find('-')), *service<FileSystem>().read(folder + name))) << name;
    }
}

}  // namespace
}  // namespace glim
