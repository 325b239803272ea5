#include <gtest/gtest.h>

#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "fuzz/Readers.h"

namespace glim {
namespace {

// Each file in findings/ once crashed or hung the reader whose name it begins with.
TEST(Findings, NoLongerDoHarm) {
    Readers readers;
    const std::string folder = testsFolder() + "fuzz/findings/";
    const auto names = FileSystem::listFiles(folder);
    ASSERT_TRUE(names);
    for (const std::string& name : *names) {
        EXPECT_TRUE(readers.feed(name.substr(0, name.find('-')), *service<FileSystem>().read(folder + name))) << name;
    }
}

}  // namespace
}  // namespace glim
