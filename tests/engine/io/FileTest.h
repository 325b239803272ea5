#pragma once

#include <gmock/gmock.h>

#include "engine/core/Monitor.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "support/Folders.h"

namespace glim {

/// The services on an empty pack and an empty writable folder, without a window.
class FileTest : public testing::Test, private Monitor {
protected:
    FileTest() {
        Monitor::install(this);
        restart();
    }
    ~FileTest() override {
        shutDownServices();
        Monitor::install(nullptr);
    }

    void restart() {
        shutDownServices();
        files().configure(m_pack.path(), m_data.path());
    }
    static FileSystem& files() { return service<FileSystem>(); }

    TemporaryFolder m_pack;
    TemporaryFolder m_data;
    std::vector<std::string> m_log;

private:
    void onLog(std::string_view /*tag*/, std::string_view message) override { m_log.emplace_back(message); }
};

}  // namespace glim
