#pragma once

#include "engine/storage/FileSystem.h"

#include <cerrno>

namespace Torv::Testing {

/// The real file system, with one step of every write going wrong. Link torv_storage to use it.
class FailingFileSystem : public FileSystem {
public:
    enum class Step { None, Open, ShortWrite, LostWrite, Sync, Rename };

    Step failing = Step::None;

protected:
    int Open(const char* path) override {
        m_hasWritten = false;
        return failing == Step::Open ? Fail() : FileSystem::Open(path);
    }

    ssize_t Write(int descriptor, const char* data, std::size_t size) override {
        if (failing == Step::LostWrite)
            return static_cast<ssize_t>(size);
        if (failing == Step::ShortWrite && m_hasWritten)
            return Fail();
        // Always in pieces, as the system may.
        m_hasWritten = true;
        return FileSystem::Write(descriptor, data, (size + 1) / 2);
    }

    int Sync(int descriptor) override { return failing == Step::Sync ? Fail() : FileSystem::Sync(descriptor); }

    int Rename(const char* from, const char* to) override {
        return failing == Step::Rename ? Fail() : FileSystem::Rename(from, to);
    }

private:
    static int Fail() {
        errno = ENOSPC;
        return -1;
    }

    bool m_hasWritten = false;
};

} // namespace Torv::Testing
